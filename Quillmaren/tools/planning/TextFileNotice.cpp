#include "tools/planning/TextFileNotice.hpp"

#include <QLocale>

bool TextFileNotice::edited(bool holdsText)
{
    return holdsText && set({}, m_save);
}

bool TextFileNotice::saved(const DebouncedTextFile::Outcome& outcome, qint64 maximumBytes, const QString& tooLarge,
                           const QString& failed)
{
    using Kind = DebouncedTextFile::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::written:
        return set(m_read, {});
    case Kind::tooLarge:
        return set(m_read, tooLarge.arg(QLocale().formattedDataSize(maximumBytes, 0, QLocale::DataSizeTraditionalFormat)));
    case Kind::failed:
        return set(m_read, failed.arg(outcome.error));
    }
    return false;
}

bool TextFileNotice::set(QString read, QString save)
{
    const QString before = text();
    m_read = std::move(read);
    m_save = std::move(save);
    return text() != before;
}
