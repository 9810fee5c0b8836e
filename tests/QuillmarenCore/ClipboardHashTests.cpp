#include "ClipboardHash.hpp"

#include <gtest/gtest.h>

#include <QRegularExpression>

TEST(ClipboardHash, KnownDigestsInLowerCaseHex)
{
    // FIPS 180-4 test vectors.
    EXPECT_EQ(ClipboardHash::of(QString()), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ClipboardHash::of(QStringLiteral("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ClipboardHash::of(QByteArray("abc")), ClipboardHash::of(QStringLiteral("abc")));
    // Text is hashed as UTF-8.
    EXPECT_EQ(ClipboardHash::of(QStringLiteral("ü")), ClipboardHash::of(QByteArray("\xc3\xbc")));

    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{64}$"));
    for (const QString& hash : {ClipboardHash::of(QStringLiteral("Ünïcødé 🙂")), ClipboardHash::of(QByteArray(1, '\0')),
                                ClipboardHash::of(QStringList{QStringLiteral("/a"), QStringLiteral("/b")})})
        EXPECT_TRUE(form.match(hash).hasMatch()) << hash.toStdString();
}

TEST(ClipboardHash, TextIsHashedExactlyAsGiven)
{
    const QString text = QStringLiteral("hello");
    EXPECT_NE(ClipboardHash::of(text), ClipboardHash::of(text + u'\n'));
    EXPECT_NE(ClipboardHash::of(text), ClipboardHash::of(QStringLiteral(" hello")));
    // Composed and decomposed forms are different bytes, so different content.
    EXPECT_NE(ClipboardHash::of(QStringLiteral("\u00e9")), ClipboardHash::of(QStringLiteral("e\u0301")));
}

TEST(ClipboardHash, FilePathsAreJoinedWithLineFeeds)
{
    const QString a = QStringLiteral("/home/ann/a.txt");
    const QString b = QStringLiteral("/home/ann/b.txt");
    EXPECT_EQ(ClipboardHash::of(QStringList{a}), ClipboardHash::of(a));
    EXPECT_EQ(ClipboardHash::of(QStringList{a, b}), ClipboardHash::of(a + u'\n' + b));
    EXPECT_NE(ClipboardHash::of(QStringList{a, b}), ClipboardHash::of(QStringList{b, a}));
    EXPECT_EQ(ClipboardHash::of(QStringList{}), ClipboardHash::of(QString()));
}
