#include "tools/planning/DebouncedTextFile.hpp"

#include "platform/WorkQueue.hpp"
#include "storage/AtomicFile.hpp"

#include <QStringDecoder>

DebouncedTextFile::DebouncedTextFile(QString url, Scheduler& scheduler, WorkQueue& writer,
                                     std::function<void(const QString&)> failed)
    : m_url(std::move(url)), m_writer(writer), m_failed(std::move(failed)), m_save(scheduler, saveDelay, longestWait)
{
}

QString DebouncedTextFile::load(QString* setAside) const
{
    const std::optional<QByteArray> bytes = AtomicFile::readOrSetAside(m_url, AtomicFile::storeLimit, setAside);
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
    m_writer.run([text, url = m_url, failed = m_failed] {
        QString error;
        if (!write(text, url, &error) && failed)
            failed(error);
    });
}

bool DebouncedTextFile::write(const QString& text, const QString& url, QString* error)
{
    // Never what the next start would refuse to read: the file keeps its last readable text.
    const QByteArray bytes = text.toUtf8();
    return AtomicFile::fitsLimit(bytes.size(), AtomicFile::storeLimit, error) && AtomicFile::write(url, bytes, error);
}
