#include "design/Design.hpp"
#include "design/DesignTokens.hpp"
#include "storage/UserDefaults.hpp"

#include "TemporaryHome.hpp"

#include <QFont>
#include <QSignalSpy>
#include <QTextOption>

#include <gtest/gtest.h>

TEST(Design, SurfaceFillsAreWhiteAtRisingOpacities)
{
    const QColor fills[] = {Design::surfaceFill(), Design::hoverFill(), Design::selectedFill(), Design::pressedFill()};
    const double opacities[] = {0.08, 0.14, 0.22, 0.28};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fills[i].rgb() & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_NEAR(fills[i].alphaF(), opacities[i], 0.003);
    }
}

TEST(Design, AccentsAndTheirParsing)
{
    const auto& accents = Design::allAccents();
    ASSERT_EQ(accents.size(), 13u);
    EXPECT_EQ(accents.front(), Design::Accent::system);
    EXPECT_EQ(accents.back(), Design::Accent::sand);

    struct Case {
        const char* text;
        std::optional<Design::Accent> accent;
    };
    const Case cases[] = {
        {"mint", Design::Accent::mint}, {"system", Design::Accent::system}, {"lavender", Design::Accent::lavender},
        {"Mint", std::nullopt},         {" mint", std::nullopt},            {"mint ", std::nullopt},
        {"", std::nullopt},             {"automatic", std::nullopt},
    };
    for (const auto& [text, accent] : cases)
        EXPECT_EQ(Design::accentFromRawValue(QString::fromLatin1(text)), accent) << text;

    for (const auto accent : accents) {
        const QString raw = Design::rawValue(accent);
        EXPECT_EQ(Design::accentFromRawValue(raw), accent);
        const QString expectedTitle =
            accent == Design::Accent::system ? QStringLiteral("Automatic") : raw.left(1).toUpper() + raw.mid(1);
        EXPECT_EQ(Design::title(accent), expectedTitle);
        EXPECT_TRUE(Design::color(accent).isValid()) << raw.toStdString();
    }
    EXPECT_EQ(Design::color(Design::Accent::graphite), QColor::fromRgbF(0.62f, 0.64f, 0.68f));
    EXPECT_EQ(Design::color(Design::Accent::sand), QColor::fromRgbF(0.84f, 0.74f, 0.58f));
}

TEST(Design, ChosenAccentFallsBackToMintAndIsFollowedLive)
{
    TemporaryHome home;
    UserDefaults defaults(home.configHome() + QStringLiteral("/test.conf"));
    EXPECT_EQ(Design::chosenAccent(defaults), Design::Accent::mint);
    defaults.setValue(QStringLiteral("accentColor"), QStringLiteral("Rose"));
    EXPECT_EQ(Design::chosenAccent(defaults), Design::Accent::mint);
    defaults.setValue(QStringLiteral("accentColor"), QStringLiteral("rose"));
    EXPECT_EQ(Design::chosenAccent(defaults), Design::Accent::rose);

    DesignTokens tokens(&defaults);
    QSignalSpy accentSpy(&tokens, &DesignTokens::accentChanged);
    QSignalSpy colourSpy(&tokens, &DesignTokens::accentColorChanged);
    EXPECT_EQ(tokens.accent(), QStringLiteral("rose"));
    tokens.setAccent(QStringLiteral("sky"));
    EXPECT_EQ(defaults.stringValue(QStringLiteral("accentColor")), QStringLiteral("sky"));
    EXPECT_EQ(tokens.accentColor(), Design::color(Design::Accent::sky));
    tokens.setAccent(QStringLiteral("sky"));     // no change
    tokens.setAccent(QStringLiteral("magenta")); // names no accent: ignored
    defaults.setValue(QStringLiteral("showNotchActivity"), true);
    EXPECT_EQ(accentSpy.count(), 1);
    EXPECT_EQ(colourSpy.count(), 1);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("accentColor")), QStringLiteral("sky"));
}

TEST(Design, SemiboldAsksForBoldWhereFontsHaveNoSemiboldFace)
{
    const struct {
        const char* text;
        int weight;
    } cases[] = {
        {"More Tools", QFont::DemiBold},
        {"Weitere Werkzeuge", QFont::DemiBold},
        {"", QFont::DemiBold},
        {"その他のツール", QFont::Bold},     // kana
        {"集中 Focus", QFont::Bold},         // Han among Latin
        {"更多工具", QFont::Bold},
        {"도구", QFont::Bold},                // Hangul
        {"Привет", QFont::DemiBold},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Design::semiboldWeight(QString::fromUtf8(c.text)), c.weight) << c.text;
}

TEST(Design, OneLineShowsEachRunOfLineBreaksAsOneSpace)
{
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"Buy milk", "Buy milk"},
        {"first\nsecond\nthird", "first second third"},
        {"Windows\r\nline ends\rand old Mac ones", "Windows line ends and old Mac ones"},
        {"blank lines\n\n\nbetween", "blank lines between"},
        {"separators\u2028and\u2029paragraphs", "separators and paragraphs"},
        {"vertical\vtab, form\ffeed and\u0085next line", "vertical tab, form feed and next line"},
        {"\nat both ends\n", " at both ends "},
        {"tabs\tand  spaces stay", "tabs\tand  spaces stay"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Design::oneLine(QString::fromUtf8(c.text)).toStdString(), std::string(c.line)) << c.text;
}

TEST(Design, OnlyALongRunWithNoPlaceToBreakIsBrokenAnywhereOrNotAtAll)
{
    const int betweenWords = QTextOption::WrapAtWordBoundaryOrAnywhere;
    const int anywhere = QTextOption::WrapAnywhere;
    const int unbroken = QTextOption::NoWrap;
    const QString blob(1001, u'x');
    const QString words = QStringLiteral("word ").repeated(400);
    // Chinese has a place to break between its characters, though no spaces.
    const QString chinese = QStringLiteral("\u5929\u6c14\u5f88\u597d").repeated(500);
    const struct {
        const char* name;
        QString text;
        int mode;
    } cases[] = {
        {"words", words, betweenWords},
        {"a run of exactly the limit", QString(1000, u'x'), betweenWords},
        {"a run over it", blob, anywhere},
        {"a run over it among words", words + blob + words, anywhere},
        {"a run over it on a line of its own", QStringLiteral("Title\n") + blob + QStringLiteral("\nend"), anywhere},
        {"long runs cut by spaces", (QString(900, u'x') + u' ').repeated(10), betweenWords},
        {"Chinese without spaces", chinese, betweenWords},
        {"a run of exactly the second limit", QString(200000, u'x'), anywhere},
        {"a run over it", QStringLiteral("Title\n") + QString(200001, u'x'), unbroken},
        {"nothing", QString(), betweenWords},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Design::wrapModeFor(c.text), c.mode) << c.name;
}
