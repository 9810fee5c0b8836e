#include "shell/SymbolTable.hpp"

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
