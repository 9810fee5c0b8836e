#include "ClipboardClassifier.hpp"

#include <gtest/gtest.h>

using Kind = ClipboardItem::Kind;

namespace {
struct ClassifierCase {
    const char16_t* text;
    Kind expected;
};

const ClassifierCase classifierCases[] = {
    {u"https://example.com", Kind::link},
    {u"http://example.com/path?q=1#top", Kind::link},
    {u"  HTTPS://Example.COM/a \n", Kind::link},
    {u"\u00a0\u2028https://example.com\t", Kind::link},
    {u"Http://user@example.com:8080/", Kind::link},
    {u"http://[::1]:8080/", Kind::link},
    {u"https://example.com/a b", Kind::text},
    {u"https://example.com/a\u00a0b", Kind::text},
    {u"https://example.com\nhttps://example.org", Kind::text},
    {u"example.com", Kind::text},
    {u"www.example.com/path", Kind::text},
    {u"mailto:ann@example.com", Kind::text},
    {u"ftp://example.com/file", Kind::text},
    {u"file:///etc/hosts", Kind::text},
    {u"https://", Kind::text},
    {u"https:", Kind::text},
    {u"https:///path", Kind::text},
    {u"", Kind::text},
    {u" \t\r\n\u2003", Kind::text},
    {u"just some words", Kind::text},
    {u"/home/ann/notes.txt", Kind::text},
};
} // namespace

TEST(ClipboardClassifier, KindOfText)
{
    for (const ClassifierCase& c : classifierCases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ClipboardClassifier::kind(text), c.expected) << text.toStdString();
    }
}
