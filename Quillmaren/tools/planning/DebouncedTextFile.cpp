#include "tools/planning/DebouncedTextFile.hpp"

#include "platform/WorkQueue.hpp"

#include <QStringDecoder>

DebouncedTextFile::DebouncedTextFile(QString url, Scheduler& scheduler, WorkQueue& writer)
    : DebouncedTextFile(std::move(url), scheduler, writer, Options{})
{
}

DebouncedTextFile::DebouncedTextFile(QString url, Scheduler& scheduler, WorkQueue& writer, Options options)
    : m_url(std::move(url)), m_writer(writer), m_options(std::move(options)), m_save(scheduler, saveDelay, longestWait)
{
}

QString DebouncedTextFile::load(QString* setAside) const
{
    const std::optional<QByteArray> bytes = AtomicFile::readOrSetAside(m_url, m_options.maximumBytes, setAside);
    if (!bytes)
        return {};
    // The bytes as they are: a byte-order mark stays part of the text, so it is written back. The
    // whole file at once: a character cut short at its end is an error, not a wait for more.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*bytes);
    if (decoder.hasError()) {
        AtomicFile::moveAside(m_url, setAside);
        return {};
    }
    return text;
}

void DebouncedTextFile::schedule(const QString& text)
{
    m_scheduled = true;
    m_save.request([this, text] { hand(text); });
}

bool DebouncedTextFile::edit(QString& held, const QString& text)
{
    if (text == held)
        return false;
    held = text;
    schedule(held);
    return true;
}

void DebouncedTextFile::flush(const QString& text)
{
    if (!m_scheduled)
        return;
    m_scheduled = false;
    m_save.cancel();
    hand(text);
}

void DebouncedTextFile::hand(const QString& text)
{
    auto job = [text, url = m_url, cap = m_options.maximumBytes] { return write(text, url, cap); };
    if (m_options.written)
        m_writer.run(m_options.context, std::move(job), m_options.written);
    else
        m_writer.run([job = std::move(job)] { job(); });
}

DebouncedTextFile::Outcome DebouncedTextFile::write(const QString& text, const QString& url, qint64 maximumBytes)
{
    Outcome outcome;
    // Never what the next start would refuse to read: the file keeps its last readable text.
    const QByteArray bytes = text.toUtf8();
    if (!AtomicFile::fitsLimit(bytes.size(), maximumBytes, &outcome.error))
        outcome.kind = Outcome::Kind::tooLarge;
    else if (!AtomicFile::write(url, bytes, &outcome.error))
        outcome.kind = Outcome::Kind::failed;
    return outcome;
}
