#include "platform/linux/DesktopEntry.hpp"

#include <QStringDecoder>

namespace {

bool isKeyCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
}

bool isLocaleCharacter(QChar c)
{
    return isKeyCharacter(c) || c == u'_' || c == u'.' || c == u'@';
}

bool isValidGroupName(QStringView name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (c == u'[' || c == u']' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// "Name" or "Name[de_DE@euro]".
bool isValidKey(QStringView key)
{
    qsizetype base = 0;
    while (base < key.size() && isKeyCharacter(key[base]))
        ++base;
    if (base == 0)
        return false;
    if (base == key.size())
        return true;
    if (key[base] != u'[' || !key.endsWith(u']') || key.size() - base < 3)
        return false;
    for (QChar c : key.sliced(base + 1, key.size() - base - 2)) {
        if (!isLocaleCharacter(c))
            return false;
    }
    return true;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

std::optional<DesktopEntry> DesktopEntry::parse(QByteArrayView bytes, Error* error)
{
    const auto fail = [error](int line, const QString& message) -> std::optional<DesktopEntry> {
        if (error)
            *error = Error{line, message};
        return std::nullopt;
    };

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return fail(0, QStringLiteral("the file is not UTF-8 text"));

    DesktopEntry entry;
    std::map<QString, QString>* group = nullptr;
    const QStringList lines = text.split(u'\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index + 1);
        QStringView line = lines[index];
        if (line.endsWith(u'\r'))
            line.chop(1);
        while (!line.isEmpty() && isBlank(line.front()))
            line = line.sliced(1);
        if (line.isEmpty() || line.front() == u'#')
            continue;

        if (line.front() == u'[') {
            QStringView header = line;
            while (!header.isEmpty() && isBlank(header.back()))
                header.chop(1);
            if (!header.endsWith(u']'))
                return fail(lineNumber, QStringLiteral("a group header must end with \"]\""));
            const QString name = header.sliced(1, header.size() - 2).toString();
            if (!isValidGroupName(name))
                return fail(lineNumber, QStringLiteral("invalid group name"));
            if (entry.m_groups.contains(name))
                return fail(lineNumber, QStringLiteral("the group [%1] is given twice").arg(name));
            group = &entry.m_groups[name];
            continue;
        }

        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return fail(lineNumber, QStringLiteral("a line must be a comment, a group header or Key=Value"));
        if (!group)
            return fail(lineNumber, QStringLiteral("a key before the first group"));
        QStringView key = line.first(equals);
        while (!key.isEmpty() && isBlank(key.back()))
            key.chop(1);
        if (!isValidKey(key))
            return fail(lineNumber, QStringLiteral("invalid key \"%1\"").arg(key));
        QStringView value = line.sliced(equals + 1);
        while (!value.isEmpty() && isBlank(value.front()))
            value = value.sliced(1);
        if (!group->emplace(key.toString(), value.toString()).second)
            return fail(lineNumber, QStringLiteral("the key %1 is given twice").arg(key));
    }
    return entry;
}

bool DesktopEntry::hasGroup(const QString& group) const
{
    return m_groups.contains(group);
}

std::optional<QString> DesktopEntry::rawValue(const QString& group, const QString& key) const
{
    const auto g = m_groups.find(group);
    if (g == m_groups.end())
        return std::nullopt;
    const auto k = g->second.find(key);
    if (k == g->second.end())
        return std::nullopt;
    return k->second;
}

QString DesktopEntry::escapeString(const QString& text)
{
    QString escaped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else if (c == u' ' && i == 0)
            escaped += QStringLiteral("\\s");
        else
            escaped += c;
    }
    return escaped;
}

QString DesktopEntry::unescape(const QString& raw)
{
    QString result;
    result.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != u'\\' || i + 1 == raw.size()) {
            result.append(c);
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case u's': result.append(u' '); break;
        case u'n': result.append(u'\n'); break;
        case u't': result.append(u'\t'); break;
        case u'r': result.append(u'\r'); break;
        case u'\\': result.append(u'\\'); break;
        default:
            // Not an escape of string values; left as written.
            result.append(c);
            result.append(next);
        }
    }
    return result;
}

std::optional<QString> DesktopEntry::string(const QString& group, const QString& key) const
{
    if (auto raw = rawValue(group, key))
        return unescape(*raw);
    return std::nullopt;
}

std::optional<QString> DesktopEntry::localeString(const QString& group, const QString& key, const QString& locale) const
{
    // lang_COUNTRY.ENCODING@MODIFIER; the encoding plays no part in matching.
    QString name = locale;
    QString modifier;
    if (const qsizetype at = name.indexOf(u'@'); at >= 0) {
        modifier = name.sliced(at + 1);
        name.truncate(at);
    }
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    QString lang = name;
    QString country;
    if (const qsizetype underscore = name.indexOf(u'_'); underscore >= 0) {
        lang = name.first(underscore);
        country = name.sliced(underscore + 1);
    }

    QStringList candidates;
    if (!lang.isEmpty() && lang != QLatin1String("C") && lang != QLatin1String("POSIX")) {
        if (!country.isEmpty() && !modifier.isEmpty())
            candidates << lang + u'_' + country + u'@' + modifier;
        if (!country.isEmpty())
            candidates << lang + u'_' + country;
        if (!modifier.isEmpty())
            candidates << lang + u'@' + modifier;
        candidates << lang;
    }
    for (const QString& candidate : candidates) {
        if (auto value = string(group, key + u'[' + candidate + u']'))
            return value;
    }
    return string(group, key);
}

std::optional<bool> DesktopEntry::boolean(const QString& group, const QString& key) const
{
    const auto raw = rawValue(group, key);
    if (raw == QLatin1String("true"))
        return true;
    if (raw == QLatin1String("false"))
        return false;
    return std::nullopt;
}

QStringList DesktopEntry::stringList(const QString& group, const QString& key) const
{
    const auto raw = rawValue(group, key);
    if (!raw)
        return {};
    QStringList elements;
    QString element;
    bool pending = false;
    for (qsizetype i = 0; i < raw->size(); ++i) {
        const QChar c = (*raw)[i];
        if (c == u'\\' && i + 1 < raw->size()) {
            const QChar next = (*raw)[++i];
            if (next == u';') {
                element.append(u';');
            } else {
                element.append(c);
                element.append(next);
            }
            pending = true;
        } else if (c == u';') {
            elements.append(unescape(element));
            element.clear();
            pending = false;
        } else {
            element.append(c);
            pending = true;
        }
    }
    if (pending)
        elements.append(unescape(element));
    return elements;
}
