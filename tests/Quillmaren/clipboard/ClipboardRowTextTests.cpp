// What a clipboard row says about its clip: title, second line, age, icon and help texts.
#include "clipboard/ClipboardRowText.hpp"

#include <QUuid>

#include <gtest/gtest.h>

namespace {

using ClipKind = ClipboardItem::Kind;

ClipboardItem rowClip(ClipKind kind, std::optional<QString> text, QStringList paths = {},
                   std::optional<QString> ocrText = std::nullopt)
{
    return ClipboardItem(QUuid::createUuid(), kind, std::move(text), std::move(paths),
                         kind == ClipKind::image ? std::optional<QString>(QStringLiteral("A.png")) : std::nullopt,
                         QStringLiteral("hash"), Date{0}, std::nullopt, std::move(ocrText));
}

const QString rowBullets = QString(8, QChar(0x2022));
const QString rowToken = QStringLiteral("ghp_") + QString(32, u'a') + QStringLiteral("WXYZ");

struct RowTextCase {
    const char* name;
    ClipboardItem clip;
    QString title;
    std::optional<QString> subtitle;
};

void PrintTo(const RowTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class RowTexts : public ::testing::TestWithParam<RowTextCase> {};

TEST_P(RowTexts, TitleAndSubtitle)
{
    const RowTextCase& c = GetParam();
    EXPECT_EQ(ClipboardRowText::title(c.clip), c.title);
    EXPECT_EQ(ClipboardRowText::subtitle(c.clip, QStringLiteral("/home/al")), c.subtitle);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RowTexts,
    ::testing::Values(
        RowTextCase{"TextFlowsOnOneLine", rowClip(ClipKind::text, QStringLiteral("  hello\n\nworld  ")), "hello world", {}},
        RowTextCase{"TabsAndCarriageReturns", rowClip(ClipKind::text, QStringLiteral("a\t\tb\r\nc")), "a b c", {}},
        RowTextCase{"AbsentText", rowClip(ClipKind::text, std::nullopt), "", {}},
        RowTextCase{"ShortSecretIsAllBullets", rowClip(ClipKind::text, QStringLiteral("token=abcdef")), rowBullets,
                 QStringLiteral("Sensitive · hidden")},
        RowTextCase{"LongSecretKeepsItsEnds", rowClip(ClipKind::text, rowToken), QStringLiteral("ghp_") + rowBullets + "WXYZ",
                 QStringLiteral("Sensitive · hidden")},
        RowTextCase{"LinkShowsItsHost", rowClip(ClipKind::link, QStringLiteral(" https://example.org/a?b=c \n")),
                 " https://example.org/a?b=c ", QStringLiteral("example.org")},
        RowTextCase{"LinkWithoutHost", rowClip(ClipKind::link, QStringLiteral("mailto:al@example.org")),
                 "mailto:al@example.org", {}},
        RowTextCase{"LinkThatDoesNotParse", rowClip(ClipKind::link, QStringLiteral("\nhttp://exa mple.org\nmore")),
                 "http://exa mple.org", {}},
        RowTextCase{"ImageWithoutRecognisedText", rowClip(ClipKind::image, std::nullopt), "Image",
                 QStringLiteral("Image · original kept")},
        RowTextCase{"ImageWithBlankRecognisedText", rowClip(ClipKind::image, std::nullopt, {}, QStringLiteral("\n  \n")),
                 "Image", QStringLiteral("Image · original kept")},
        RowTextCase{"ImageShowsFirstRecognisedLine",
                 rowClip(ClipKind::image, std::nullopt, {}, QStringLiteral("\nInvoice 42\nTotal")), "Image",
                 QStringLiteral("Image · Invoice 42")},
        RowTextCase{"ImageLineCutTo80", rowClip(ClipKind::image, std::nullopt, {}, QString(120, u'x') + "\nnext"), "Image",
                 QStringLiteral("Image · ") + QString(80, u'x')},
        RowTextCase{"FileInHome", rowClip(ClipKind::file, std::nullopt, {"/home/al/Documents/a.txt"}), "a.txt",
                 QStringLiteral("~/Documents")},
        RowTextCase{"FileRightInHome", rowClip(ClipKind::file, std::nullopt, {"/home/al/a.txt"}), "a.txt", QStringLiteral("~")},
        RowTextCase{"FileInAnotherHomeWithTheSameStart",
                 rowClip(ClipKind::file, std::nullopt, {"/home/alice/docs/a.txt"}), "a.txt",
                 QStringLiteral("/home/alice/docs")},
        RowTextCase{"FolderClip", rowClip(ClipKind::file, std::nullopt, {"/srv/data/"}), "data", QStringLiteral("/srv")},
        RowTextCase{"ThreeFiles", rowClip(ClipKind::file, std::nullopt, {"/tmp/a.txt", "/tmp/b.txt", "/home/al/c.txt"}),
                 "a.txt and 2 more", QStringLiteral("3 files")},
        RowTextCase{"NoFiles", rowClip(ClipKind::file, std::nullopt), "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowText, TextTitleLooksAtTheFirst600CharactersOnly)
{
    const QString text = QString(599, u'a') + QStringLiteral("b") + QString(4400, u'c');
    const QString title = ClipboardRowText::title(rowClip(ClipKind::text, text));
    EXPECT_EQ(title.size(), 600);
    EXPECT_TRUE(title.endsWith(u'b'));
}

TEST(RowText, TitleLines)
{
    EXPECT_EQ(ClipboardRowText::titleLines(rowClip(ClipKind::text, QStringLiteral("a"))), 2);
    EXPECT_EQ(ClipboardRowText::titleLines(rowClip(ClipKind::text, rowToken)), 2);
    EXPECT_EQ(ClipboardRowText::titleLines(rowClip(ClipKind::link, QStringLiteral("https://a.b"))), 1);
    EXPECT_EQ(ClipboardRowText::titleLines(rowClip(ClipKind::file, std::nullopt, {"/a"})), 1);
}

TEST(RowText, HomeIsAbbreviatedOnlyAsAWholeLeadingFolder)
{
    struct Case {
        const char* path;
        const char* home;
        const char* shown;
    };
    for (const Case& c : {Case{"/home/al/docs", "/home/al", "~/docs"}, Case{"/home/al", "/home/al", "~"},
                          Case{"/home/al/docs", "/home/al/", "~/docs"}, Case{"/home/alice/docs", "/home/al", "/home/alice/docs"},
                          Case{"/srv/home/al/x", "/home/al", "/srv/home/al/x"}, Case{"/home/al/x", "", "/home/al/x"},
                          Case{"/etc", "/", "/etc"}}) {
        EXPECT_EQ(ClipboardRowText::abbreviatingHome(QString::fromUtf8(c.path), QString::fromUtf8(c.home)),
                  QString::fromUtf8(c.shown))
            << c.path << " under " << c.home;
    }
}

TEST(RowText, Ages)
{
    const Date now{1000000};
    struct Case {
        double secondsAgo;
        const char* text;
    };
    for (const Case& c : {Case{0, "now"}, Case{59, "now"}, Case{60, "1m"}, Case{59 * 60 + 59, "59m"},
                          Case{119 * 60, "1h"}, Case{1439 * 60, "23h"}, Case{1440 * 60, "1d"},
                          Case{40 * 1440 * 60, "40d"}, Case{-3600, "now"}}) {
        EXPECT_EQ(ClipboardRowText::ageText(now - c.secondsAgo, now), QString::fromUtf8(c.text)) << c.secondsAgo;
    }
}

TEST(RowText, AnAgeReadsDifferentlyAtItsNextWholeMinuteHourOrDay)
{
    const Date copied{1000000};
    struct Case {
        double secondsAgo;
        double changeAfterCopy; // seconds; negative: never
    };
    for (const Case& c : {Case{0, 60}, Case{59.5, 60}, Case{60, 120}, Case{61, 120}, Case{59 * 60 + 30, 3600},
                          Case{3600, 7200}, Case{23 * 3600 + 5, 86400}, Case{86400, 2 * 86400},
                          Case{40 * 86400 + 7, 41 * 86400}, Case{-3600, 60}}) {
        const std::optional<Date> change = ClipboardRowText::nextAgeChange(copied, copied + c.secondsAgo);
        ASSERT_TRUE(change) << c.secondsAgo;
        EXPECT_DOUBLE_EQ(*change - copied, c.changeAfterCopy) << c.secondsAgo;
        // The text does change there, and not before.
        EXPECT_NE(ClipboardRowText::ageText(copied, *change + 0.01), ClipboardRowText::ageText(copied, copied + c.secondsAgo))
            << c.secondsAgo;
        EXPECT_EQ(ClipboardRowText::ageText(copied, *change - 0.01), ClipboardRowText::ageText(copied, copied + c.secondsAgo))
            << c.secondsAgo;
    }
    EXPECT_FALSE(ClipboardRowText::nextAgeChange(Date{NAN}, copied));
}

TEST(RowText, HelpTexts)
{
    EXPECT_EQ(ClipboardRowText::shortcutHint(3), "Ctrl+3");
    EXPECT_EQ(ClipboardRowText::shortcutHelp(3, false), "Press Ctrl+3 to copy");
    EXPECT_EQ(ClipboardRowText::shortcutHelp(3, true), "Press Ctrl+3 to paste");
    EXPECT_EQ(ClipboardRowText::clickHelp(false), "Click to copy");
    EXPECT_EQ(ClipboardRowText::clickHelp(true), "Click to paste");
    EXPECT_EQ(ClipboardRowText::copiedMark(false), "Copied");
    EXPECT_EQ(ClipboardRowText::copiedMark(true), "Selected");
}

TEST(RowText, AgeHelpIsTheCopyTimeInTheLocale)
{
    const Date copied = Date::fromDateTime(QDateTime(QDate(2026, 3, 4), QTime(15, 7), QTimeZone::utc()));
    const QString english =
        ClipboardRowText::CopyTimeFormat(QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc()).text(copied);
    EXPECT_TRUE(english.contains(QLatin1String("Mar 4, 2026"))) << english.toStdString();
    EXPECT_TRUE(english.contains(QLatin1String("3:07"))) << english.toStdString();
    EXPECT_FALSE(english.contains(QLatin1String("Wednesday"))) << english.toStdString();
    // The day period of Traditional Chinese's style is not a letter Qt's formatter knows.
    const QLocale taiwan(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    const QString taiwanese = ClipboardRowText::CopyTimeFormat(taiwan, QTimeZone::utc()).text(copied);
    EXPECT_TRUE(taiwanese.endsWith(QStringLiteral("下午3:07"))) << taiwanese.toStdString();
}

TEST(RowText, Icons)
{
    using Icon = ClipboardRowText::Icon;
    EXPECT_EQ(ClipboardRowText::icon(rowClip(ClipKind::text, rowToken)), (Icon{"key.fill", "orange", false, std::nullopt}));
    EXPECT_EQ(ClipboardRowText::icon(rowClip(ClipKind::text, QStringLiteral("a"))), (Icon{"text.alignleft", "secondary", false, std::nullopt}));
    EXPECT_EQ(ClipboardRowText::icon(rowClip(ClipKind::link, QStringLiteral("https://a.b"))), (Icon{"link", "blue", false, std::nullopt}));
    EXPECT_EQ(ClipboardRowText::icon(rowClip(ClipKind::image, std::nullopt)), (Icon{"photo", "secondary", true, std::nullopt}));
    EXPECT_EQ(ClipboardRowText::icon(rowClip(ClipKind::file, std::nullopt, {"/a/b.pdf", "/c"})),
              (Icon{"doc", "orange", false, QStringLiteral("/a/b.pdf")}));
    EXPECT_EQ(ClipboardRowText::icon(rowClip(ClipKind::file, std::nullopt)), (Icon{"doc", "orange", false, std::nullopt}));
}

} // namespace
