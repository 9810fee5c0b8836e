#include "platform/linux/ICalendarText.hpp"

#include "Utf8.hpp"

#include <algorithm>

namespace ICalendarText {

namespace {

// One content line: its unfolded text and where its physical lines lie.
struct ContentLine {
    QByteArray text;
    qsizetype begin = 0;
    qsizetype end = 0; // after its last line break
};

QList<ContentLine> contentLines(const QByteArray& text)
{
    QList<ContentLine> lines;
    qsizetype position = byteOrderMarkLength(text);
    while (position < text.size()) {
        qsizetype lineEnd = text.indexOf('\n', position);
        const qsizetype next = lineEnd < 0 ? text.size() : lineEnd + 1;
        if (lineEnd < 0)
            lineEnd = text.size();
        QByteArray content = text.mid(position, lineEnd - position);
        if (content.endsWith('\r'))
            content.chop(1);
        // A line starting with a space or a tab continues the one before it.
        if (!lines.isEmpty() && (content.startsWith(' ') || content.startsWith('\t'))) {
            lines.back().text += content.mid(1);
            lines.back().end = next;
        } else {
            lines.append(ContentLine{content, position, next});
        }
        position = next;
    }
    return lines;
}

// "NAME;PARAM=x:value" -> NAME (upper case) and value.
std::pair<QByteArray, QByteArray> nameAndValue(const QByteArray& line)
{
    qsizetype colon = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon < 0)
        return {line.trimmed().toUpper(), {}};
    QByteArray name = line.left(colon);
    if (const qsizetype semicolon = name.indexOf(';'); semicolon >= 0)
        name.truncate(semicolon);
    return {name.trimmed().toUpper(), line.mid(colon + 1)};
}

QString unescaped(const QByteArray& value)
{
    QByteArray out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char escaped = value[++i];
            out += escaped == 'n' || escaped == 'N' ? '\n' : escaped;
        } else {
            out += value[i];
        }
    }
    return Utf8::text(out);
}

} // namespace

QList<Block> components(const QByteArray& text)
{
    QList<Block> blocks;
    int depth = 0;
    Block current;
    for (const ContentLine& line : contentLines(text)) {
        const auto [name, value] = nameAndValue(line.text);
        if (name == "BEGIN") {
            ++depth;
            if (depth == 2) {
                current = Block{};
                current.kind = value.trimmed().toUpper();
                current.begin = line.begin;
            }
        } else if (name == "END") {
            if (depth == 2) {
                current.end = line.end;
                blocks.append(current);
            }
            depth = std::max(0, depth - 1);
        } else if (depth == 2) {
            if (name == "UID")
                current.uid = unescaped(value);
            else if (name == "RECURRENCE-ID")
                current.hasRecurrenceId = true;
        }
    }
    return blocks;
}

QList<PropertyLine> propertiesOf(const QByteArray& text, const Block& block)
{
    QList<PropertyLine> properties;
    int depth = 0;
    for (const ContentLine& line : contentLines(text)) {
        if (line.begin < block.begin)
            continue;
        if (line.begin >= block.end)
            break;
        const QByteArray name = nameAndValue(line.text).first;
        if (name == "BEGIN")
            ++depth;
        else if (name == "END")
            --depth;
        else if (depth == 1)
            properties.append(PropertyLine{name, line.text, line.begin, line.end});
    }
    return properties;
}

qsizetype byteOrderMarkLength(QByteArrayView text)
{
    return text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

QByteArray withLineEndsOf(QByteArray inserted, const QByteArray& original)
{
    if (original.contains("\r\n") || !original.contains('\n'))
        return inserted;
    return inserted.replace("\r\n", "\n");
}

} // namespace ICalendarText
