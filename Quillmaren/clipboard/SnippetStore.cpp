#include "clipboard/SnippetStore.hpp"

#include "Graphemes.hpp"
#include "storage/PersistWriter.hpp"
#include "TextSearch.hpp"

#include <algorithm>

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// The first line of the text that is not empty; a CR LF pair is one break.
QStringView firstNonEmptyLine(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        if (end > start)
            return text.mid(start, end - start);
        // Empty line: step over its break (both characters of CR LF).
        start = end + ((text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
    }
    return {};
}

} // namespace

SnippetStore::SnippetStore(bool persists, QObject* parent)
    : QObject(parent), m_store(QString::fromLatin1(fileName)), m_persists(persists)
{
    if (m_persists)
        m_items = m_store.load(&m_setAside).value_or(QList<Snippet>{});
}

QString SnippetStore::normalizedName(const QString& name, const QString& text)
{
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    const QStringView line = firstNonEmptyLine(text);
    return line.left(Graphemes::prefixLength(line, derivedNameLength)).toString();
}

void SnippetStore::setItems(QList<Snippet> items)
{
    const bool differs = items != m_items;
    m_items = std::move(items);
    if (differs)
        emit itemsChanged();
    save();
}

std::optional<Snippet> SnippetStore::add(const QString& name, const QString& text)
{
    Snippet snippet{QUuid::createUuid(), normalizedName(name, text), text};
    QList<Snippet> items = m_items;
    items.prepend(snippet);
    if (!commit(std::move(items)))
        return std::nullopt;
    return snippet;
}

bool SnippetStore::update(const QUuid& id, const QString& name, const QString& text)
{
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(), [&id](const Snippet& snippet) { return snippet.id == id; });
    if (found == m_items.cend())
        return true;
    QList<Snippet> items = m_items;
    Snippet& changed = items[found - m_items.cbegin()];
    changed.name = normalizedName(name, text);
    changed.text = text;
    return commit(std::move(items));
}

bool SnippetStore::commit(QList<Snippet> items)
{
    // Encoded once: the check and the write are the same document.
    std::optional<QByteArray> document;
    if (m_persists) {
        document = m_store.encode(items);
        if (!document)
            return false;
    }
    const bool differs = items != m_items;
    m_items = std::move(items);
    if (differs)
        emit itemsChanged();
    if (document)
        m_store.writeInBackground(*document);
    return true;
}

void SnippetStore::deleteSnippet(const QUuid& id)
{
    if (m_items.removeIf([&](const Snippet& snippet) { return snippet.id == id; }) > 0)
        emit itemsChanged();
    save();
}

QList<Snippet> SnippetStore::filtered(const QString& query) const
{
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty())
        return m_items;
    const TextSearch search(trimmed);
    QList<Snippet> found;
    for (const Snippet& snippet : m_items) {
        if (search.isFoundIn(snippet.name) || search.isFoundIn(snippet.text))
            found.append(snippet);
    }
    return found;
}

bool SnippetStore::update(const QString& id, const QString& name, const QString& text)
{
    const auto uuid = JSONCoding::parseUuid(id);
    return !uuid || update(*uuid, name, text);
}

void SnippetStore::deleteSnippet(const QString& id)
{
    if (const auto uuid = JSONCoding::parseUuid(id))
        deleteSnippet(*uuid);
}

QVariantList SnippetStore::filteredValues(const QString& query) const
{
    QVariantList values;
    for (const Snippet& snippet : filtered(query))
        values.append(QVariant::fromValue(snippet));
    return values;
}

QVariantList SnippetStore::itemValues() const
{
    QVariantList values;
    values.reserve(m_items.size());
    for (const Snippet& snippet : m_items)
        values.append(QVariant::fromValue(snippet));
    return values;
}

void SnippetStore::save()
{
    if (m_persists)
        m_store.saveInBackground(m_items);
}

void SnippetStore::flush()
{
    if (m_persists)
        PersistWriter::flushRetryingFailedWrites();
}
