#include "tools/planning/LocaleDates.hpp"

#include <QDateTime>

#include <vector>

namespace LocaleDates {

namespace {

struct Token {
    bool isField = false;
    QString text; // the field's letters, or the literal text (unquoted)
};

bool isFieldLetter(QChar c)
{
    return c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y');
}

std::vector<Token> tokenize(const QString& format)
{
    std::vector<Token> tokens;
    const auto literal = [&](const QString& text) {
        if (!tokens.empty() && !tokens.back().isField)
            tokens.back().text += text;
        else
            tokens.push_back({false, text});
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (isFieldLetter(c)) {
            qsizetype j = i;
            while (j < format.size() && format.at(j) == c)
                ++j;
            tokens.push_back({true, format.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            QString text;
            while (j < format.size()) {
                if (format.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < format.size() && format.at(j + 1) == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += format.at(j++);
            }
            literal(i + 1 == j && j < format.size() ? QStringLiteral("'") : text);
            i = j + 1;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return tokens;
}

Field fieldOf(const QString& letters)
{
    switch (letters.at(0).unicode()) {
    case 'd':
        return letters.size() >= 3 ? weekday : day;
    case 'M':
        return month;
    default:
        return year;
    }
}

// A literal that only separates (spaces and punctuation), as opposed to a unit such as "年".
bool separates(const QString& text)
{
    for (QChar c : text) {
        if (c.isLetterOrNumber())
            return false;
    }
    return true;
}

// A literal that joins what stands before it to what follows (", ", " de "), as opposed to a
// unit that belongs to the field before it ("日", "월 ").
bool joins(const QString& text)
{
    return !text.isEmpty() && !text.at(0).isLetterOrNumber();
}

QString quoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QDate dateIn(Date date, const QTimeZone& zone)
{
    return date.toDateTime().toTimeZone(zone).date();
}

} // namespace

namespace {

// The locale's long date format reduced to `fields`; with a `monthName`, the month is that text.
QString reduced(const QLocale& locale, int fields, bool abbreviatedMonth, const QString& monthName = {})
{
    std::vector<Token> tokens = tokenize(locale.dateFormat(QLocale::LongFormat));
    for (size_t i = 0; i < tokens.size();) {
        if (!tokens[i].isField || (fieldOf(tokens[i].text) & fields)) {
            ++i;
            continue;
        }
        // A dropped field takes its literal along: the one after it, or the joint before it.
        if (i + 1 < tokens.size() && !tokens[i + 1].isField) {
            tokens.erase(tokens.begin() + qsizetype(i), tokens.begin() + qsizetype(i) + 2);
        } else if (i > 0 && !tokens[i - 1].isField && joins(tokens[i - 1].text)) {
            tokens.erase(tokens.begin() + qsizetype(i) - 1, tokens.begin() + qsizetype(i) + 1);
            --i;
        } else {
            tokens.erase(tokens.begin() + qsizetype(i));
        }
    }
    while (!tokens.empty() && !tokens.front().isField && separates(tokens.front().text))
        tokens.erase(tokens.begin());
    while (!tokens.empty() && !tokens.back().isField && separates(tokens.back().text))
        tokens.pop_back();

    QString result;
    QString literal;
    const auto flush = [&] {
        if (!literal.isEmpty())
            result += quoted(literal);
        literal.clear();
    };
    for (const Token& token : tokens) {
        const Field field = token.isField ? fieldOf(token.text) : Field{};
        if (!token.isField) {
            literal += token.text;
        } else if (field == month && token.text.size() >= 3 && !monthName.isEmpty()) {
            literal += monthName;
        } else {
            flush();
            if (field == month && token.text.size() == 4 && abbreviatedMonth)
                result += QStringLiteral("MMM");
            else if (field == weekday)
                result += QStringLiteral("dddd");
            else
                result += token.text;
        }
    }
    flush();
    return result;
}

} // namespace

QString format(const QLocale& locale, int fields, bool abbreviatedMonth)
{
    return reduced(locale, fields, abbreviatedMonth);
}

QString monthAndYear(Date date, const QLocale& locale, const QTimeZone& zone)
{
    // Without a day the month is named on its own: the stand-alone name ("март", not "марта").
    const QDate day = dateIn(date, zone);
    const QString name = locale.standaloneMonthName(day.month(), QLocale::LongFormat);
    return locale.toString(day, reduced(locale, month | year, false, name)).trimmed();
}

QString weekdayMonthDay(Date date, const QLocale& locale, const QTimeZone& zone)
{
    return locale.toString(dateIn(date, zone), format(locale, weekday | month | day, true)).trimmed();
}

QString monthDay(Date date, const QLocale& locale, const QTimeZone& zone)
{
    return locale.toString(dateIn(date, zone), format(locale, month | day, true)).trimmed();
}

QString weekdayName(Date date, const QLocale& locale, const QTimeZone& zone)
{
    return locale.standaloneDayName(dateIn(date, zone).dayOfWeek(), QLocale::LongFormat);
}

} // namespace LocaleDates
