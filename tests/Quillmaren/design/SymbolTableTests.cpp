#include "design/SymbolTable.hpp"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

TEST(SymbolTable, EveryEntryNamesItsMaterialGlyph)
{
    QFile codePoints(QStringLiteral("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"));
    if (!codePoints.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the icon font's code point list is not installed";
    QHash<QString, char32_t> byName;
    const QRegularExpression line(QStringLiteral("^\\s*\"([a-z0-9_]+)\":\\s*([0-9a-f]+)"));
    while (!codePoints.atEnd()) {
        const auto match = line.match(QString::fromUtf8(codePoints.readLine()));
        if (match.hasMatch())
            byName.insert(match.captured(1), char32_t(match.captured(2).toUInt(nullptr, 16)));
    }
    ASSERT_FALSE(byName.isEmpty());

    QSet<QString> symbols;
    for (const auto& entry : SymbolTable::entries()) {
        const QString symbol = QString::fromLatin1(entry.symbol);
        EXPECT_FALSE(symbols.contains(symbol)) << "listed twice: " << entry.symbol;
        symbols.insert(symbol);
        const QString glyph = QString::fromLatin1(entry.glyphName);
        ASSERT_TRUE(byName.contains(glyph)) << entry.symbol << " → " << entry.glyphName;
        EXPECT_EQ(byName.value(glyph), entry.codePoint) << entry.symbol << " → " << entry.glyphName;
    }
}

TEST(SymbolTable, LookupWithFilledVariantsAndUnknownNames)
{
    auto glyphOf = [](const char* name) {
        const char32_t codePoint = SymbolTable::find(QString::fromLatin1(name))->codePoint;
        return QString::fromUcs4(&codePoint, 1);
    };
    EXPECT_EQ(SymbolTable::glyph(QStringLiteral("bookmark"), true), glyphOf("bookmark.fill"));
    EXPECT_EQ(SymbolTable::glyph(QStringLiteral("bookmark"), false), glyphOf("bookmark"));
    EXPECT_NE(glyphOf("bookmark"), glyphOf("bookmark.fill"));
    // Without a filled variant the plain symbol stands in; a name already filled stays.
    EXPECT_EQ(SymbolTable::glyph(QStringLiteral("timer"), true), glyphOf("timer"));
    EXPECT_EQ(SymbolTable::glyph(QStringLiteral("pin.fill"), true), glyphOf("pin.fill"));

    EXPECT_EQ(SymbolTable::find(QStringLiteral("no.such.symbol")), nullptr);
    EXPECT_EQ(SymbolTable::glyph(QStringLiteral("no.such.symbol")).size(), 1);
    EXPECT_FALSE(SymbolTable::fontFamily().isEmpty());
}

// Every name draws a picture of its own: two names look the same only where the table says so
// (a plain and a filled form the font cannot tell apart).
TEST(SymbolTable, NoTwoNamesLookTheSameUnlessTheTableSaysSo)
{
    struct Look {
        char32_t codePoint;
        SymbolTable::Drawing drawing;
        char32_t behind;
        bool operator==(const Look&) const = default;
    };
    const auto entries = SymbolTable::entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const auto& a = entries[i];
            const auto& b = entries[j];
            if (Look{a.codePoint, a.drawing, a.behind} != Look{b.codePoint, b.drawing, b.behind})
                continue;
            const bool declared = (a.sameAs && QLatin1String(a.sameAs) == QLatin1String(b.symbol))
                || (b.sameAs && QLatin1String(b.sameAs) == QLatin1String(a.symbol));
            EXPECT_TRUE(declared) << a.symbol << " and " << b.symbol << " look the same";
        }
        if (entries[i].sameAs) {
            EXPECT_NE(SymbolTable::find(QString::fromLatin1(entries[i].sameAs)), nullptr) << entries[i].symbol;
        }
    }
    // The pin the header shows while the panel is not pinned is not the pinned one.
    EXPECT_EQ(SymbolTable::drawing(QStringLiteral("pin")), SymbolTable::Drawing::outline);
    EXPECT_EQ(SymbolTable::drawing(QStringLiteral("pin"), true), SymbolTable::Drawing::glyph);
    EXPECT_FALSE(SymbolTable::behindGlyph(QStringLiteral("cloud.sun")).isEmpty());
}
