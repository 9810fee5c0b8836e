// A name from outside set into one of the program's texts keeps its direction to itself: the
// program's own words around it read in their order, whatever script the name is written in and
// whatever controls of direction it holds.
#include "Bidi.hpp"
#include "clipboard/ClipboardRowText.hpp"
#include "storage/FileCopy.hpp"
#include "tools/planning/CalendarEvent.hpp"
#include "tools/planning/ShortcutsService.hpp"

#include <QGuiApplication>
#include <QTextLayout>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// Lays `text` out on one line as a text item does (the line's direction from its first letter)
// and tells whether the characters of `ours`, the program's own part of it, stand left to right
// in their order.
bool readsInOrder(const QString& text, const QString& ours)
{
    const qsizetype at = text.indexOf(ours);
    if (at < 0)
        return false;
    QTextLayout layout(text, QGuiApplication::font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    for (qsizetype i = at; i + 1 < at + ours.size(); ++i) {
        if (!(line.cursorToX(int(i)) < line.cursorToX(int(i + 1))))
            return false;
    }
    return true;
}

const QString arabic = QString::fromUtf16(u"\u0646\u0633\u062E 2");
const QString hebrew = QString::fromUtf16(u"\u05D7\u05D3\u05E8 \u05D9\u05E9\u05D9\u05D1\u05D5\u05EA");
const QString override = QString::fromUtf16(u"invoice\u202Efdp.exe");

} // namespace

TEST(Bidi, OnlyATextThatTurnsDirectionIsIsolated)
{
    const QChar first(0x2068), pop(0x2069);
    const QString kept[] = {QString(), QStringLiteral("Meeting room 2"), QStringLiteral("caf\u00e9 \u65e5\u672c"),
                            QString::fromUtf16(u"\U0001F469\u200D\U0001F467 \u0416")};
    for (const QString& text : kept)
        EXPECT_EQ(Bidi::isolated(text), text) << text.toStdString();
    const QString turned[] = {arabic, hebrew, override, QString::fromUtf16(u"a\u2067b"),
                              QString::fromUtf16(u"x\u200F"), QString::fromUtf16(u"\U00010900")};
    for (const QString& text : turned)
        EXPECT_EQ(Bidi::isolated(text), first + text + pop) << text.toStdString();
}

TEST(Bidi, OurWordsAroundANameReadInTheirOrder)
{
    const auto fileTitle = [](const QString& firstName) {
        const ClipboardItem clip(QUuid::createUuid(), ClipboardItem::Kind::file, std::nullopt,
                                 {QStringLiteral("/tmp/") + firstName, QStringLiteral("/tmp/b.txt"), QStringLiteral("/tmp/c.txt")},
                                 std::nullopt, QStringLiteral("hash"), Date{0}, std::nullopt, std::nullopt);
        return ClipboardRowText::title(clip);
    };
    const auto subtitle = [](const QString& location) {
        CalendarEvent event;
        event.start = Date::fromDateTime(QDateTime(QDate(2026, 12, 17), QTime(14, 30), QTimeZone::utc()));
        event.end = event.start;
        event.location = location;
        return event.subtitle(QLocale::c(), QTimeZone::utc());
    };
    for (const QString& name : {arabic, hebrew, override}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(readsInOrder(ShortcutsService::failureMessage(name), QStringLiteral("\u201d failed to run.")));
        EXPECT_TRUE(readsInOrder(fileTitle(name), QStringLiteral(" and 2 more")));
        EXPECT_TRUE(readsInOrder(FileCopy::failure(QStringLiteral("/tmp/") + name, QStringLiteral("No such file")),
                                 QStringLiteral("\u201d could not be copied: No such file")));
        EXPECT_TRUE(readsInOrder(subtitle(name), QStringLiteral("14:30 \u00b7 ")));
    }
}
