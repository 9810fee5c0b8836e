#include "clipboard/SnippetEditor.hpp"
#include "clipboard/SnippetStore.hpp"
#include "SavedFiles.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString snippetsPath()
{
    return App::supportDirectory() + QStringLiteral("/Clipboard/snippets.json");
}

// The saves run in the background: what landed once they have.
QByteArray readSnippets()
{
    PersistWriter::flush();
    QFile file(snippetsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeSnippets(const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(snippetsPath()).absolutePath());
    QFile file(snippetsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString repeated(const QString& piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

TEST(SnippetStore, NameRule)
{
    const QString emoji = QStringLiteral("👍🏽"); // one character of two code points
    const struct {
        const char* label;
        QString name;
        QString text;
        QString expected;
    } cases[] = {
        {"a name is trimmed", QStringLiteral("  word \n"), QStringLiteral("text"), QStringLiteral("word")},
        {"blank name: the first non-empty line", QStringLiteral(" \t"), QStringLiteral("\n\nfirst line\nsecond line"),
         QStringLiteral("first line")},
        {"CR LF is one break", QString(), QStringLiteral("\r\n\r\nafter"), QStringLiteral("after")},
        {"other breaks count", QString(), QStringLiteral("\u2028\u0085\vline"), QStringLiteral("line")},
        {"a line of spaces is taken whole", QString(), QStringLiteral("   a\nb"), QStringLiteral("   a")},
        {"60 characters give 40", QString(), repeated(QStringLiteral("x"), 60), repeated(QStringLiteral("x"), 40)},
        {"45 emoji give 40", QString(), repeated(emoji, 45) + QStringLiteral("\nmore"), repeated(emoji, 40)},
        {"a cut line is not trimmed again", QString(), repeated(QStringLiteral("a"), 39) + QStringLiteral("  b"),
         repeated(QStringLiteral("a"), 39) + u' '},
        {"blank text gives nothing", QString(), QString(), QString()},
        {"line breaks only give nothing", QString(), QStringLiteral("\r\n\n\u2029"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SnippetStore::normalizedName(c.name, c.text), c.expected) << c.label;
}

TEST(SnippetStore, AddsNewestFirstAndWritesAPrivateCompactArray)
{
    TemporaryHome home;
    SnippetStore store;
    QSignalSpy changed(&store, &SnippetStore::itemsChanged);
    const Snippet first = *store.add(QStringLiteral("Greeting"), QStringLiteral("Hello there"));
    const Snippet second = *store.add(QString(), QStringLiteral("\n\nSign-off\nBest"));
    EXPECT_EQ(changed.count(), 2);
    ASSERT_EQ(store.items().size(), 2);
    EXPECT_EQ(store.items()[0], second);
    EXPECT_EQ(second.name, QStringLiteral("Sign-off"));
    EXPECT_EQ(second.text, QStringLiteral("\n\nSign-off\nBest"));

    const QByteArray file = readSnippets();
    EXPECT_FALSE(file.contains('\n') || file.contains(": ")) << "compact";
    EXPECT_TRUE(file.startsWith("[{")) << file.toStdString();
    EXPECT_TRUE(file.contains(second.id.toString(QUuid::WithoutBraces).toUpper().toUtf8()));
    EXPECT_EQ(TestFiles::mode(snippetsPath()), 0600);
    EXPECT_EQ(TestFiles::mode(QFileInfo(snippetsPath()).absolutePath()), 0700);

    SnippetStore reloaded;
    EXPECT_EQ(reloaded.items(), (QList<Snippet>{second, first}));
}

TEST(SnippetStore, UpdateOfAnUnknownIdWritesNothingButDeleteAlwaysWrites)
{
    TemporaryHome home;
    SnippetStore store;
    const Snippet kept = *store.add(QStringLiteral("Name"), QStringLiteral("text"));
    SavedFiles::remove(snippetsPath());

    QSignalSpy changed(&store, &SnippetStore::itemsChanged);
    store.update(QUuid::createUuid(), QStringLiteral("Other"), QStringLiteral("other"));
    EXPECT_FALSE(SavedFiles::exists(snippetsPath()));
    EXPECT_EQ(changed.count(), 0);

    store.deleteSnippet(QUuid::createUuid());
    EXPECT_TRUE(SavedFiles::exists(snippetsPath())) << "deleting an unknown id still writes the list";
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(store.items(), QList<Snippet>{kept});

    store.update(kept.id, QStringLiteral("  "), QStringLiteral("New first line\nrest"));
    ASSERT_EQ(store.items().size(), 1);
    EXPECT_EQ(store.items()[0].id, kept.id);
    EXPECT_EQ(store.items()[0].name, QStringLiteral("New first line")) << "a blank name comes from the new text";
    EXPECT_EQ(changed.count(), 1);

    store.deleteSnippet(kept.id);
    EXPECT_TRUE(store.items().isEmpty());
    EXPECT_EQ(readSnippets(), QByteArray("[]"));
}

TEST(SnippetStore, FilterMatchesNameOrTextIgnoringCaseAndSurroundingSpace)
{
    TemporaryHome home;
    SnippetStore store;
    store.add(QStringLiteral("Address"), QStringLiteral("12 Rue de la Paix"));
    store.add(QStringLiteral("Signature"), QStringLiteral("kind regards"));
    store.add(QStringLiteral("Café"), QStringLiteral("espresso"));

    auto names = [&](const QString& query) {
        QStringList found;
        for (const Snippet& snippet : store.filtered(query))
            found << snippet.name;
        return found;
    };
    EXPECT_EQ(names(QStringLiteral("  REGARDS ")), QStringList{QStringLiteral("Signature")});
    EXPECT_EQ(names(QStringLiteral("addr")), QStringList{QStringLiteral("Address")});
    EXPECT_EQ(names(QStringLiteral("cafe")), QStringList()) << "accents count";
    EXPECT_EQ(names(QStringLiteral("   ")), (QStringList{"Café", "Signature", "Address"}));
}

TEST(SnippetStore, ReadsLowerCaseIdsIgnoresExtraKeysAndRewritesUpperCase)
{
    TemporaryHome home;
    writeSnippets(R"([{"id":"e621e1f8-c36c-495a-93fc-0c247a3e6e5f","name":"n","text":"t","colour":"red"}])");
    SnippetStore store;
    ASSERT_EQ(store.items().size(), 1);
    EXPECT_EQ(store.items()[0].name, QStringLiteral("n"));
    store.add(QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_TRUE(readSnippets().contains("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    EXPECT_FALSE(readSnippets().contains("colour"));
}

TEST(SnippetStore, AnUndecodableFileIsMovedAsideBeforeTheNextSave)
{
    const QByteArray cases[] = {
        R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","text":"no name"}])",
        R"([{"id":"not a uuid","name":"n","text":"t"}])",
        "[{\"id\":\"E621E1F8-C36C-495A-93FC-0C247A3E6E5F\",\"name\":\"n\",\"text\":\"t\"}\x01",
    };
    for (const QByteArray& bad : cases) {
        TemporaryHome home;
        writeSnippets(bad);
        SnippetStore store;
        EXPECT_TRUE(store.items().isEmpty()) << bad.toStdString();
        store.add(QStringLiteral("new"), QStringLiteral("snippet"));
        QFile aside(snippetsPath() + QStringLiteral(".corrupt"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << bad.toStdString();
        EXPECT_EQ(aside.readAll(), bad) << "the user's file is kept, byte for byte";
    }
}

// A snippet that would make the list too large to save (and so to read back) is refused, and the
// list stays as it was: every later change still lands on disk.
TEST(SnippetStore, ASnippetThatWouldOutgrowTheFileIsRefusedAndLaterChangesStillLand)
{
    TemporaryHome home;
    SnippetStore store;
    const Snippet address = *store.add(QStringLiteral("Address"), QStringLiteral("12 Rue de la Paix"));
    const QString huge(17 << 20, u'x');
    QSignalSpy changed(&store, &SnippetStore::itemsChanged);
    EXPECT_EQ(store.add(QStringLiteral("Huge"), huge), std::nullopt);
    EXPECT_FALSE(store.update(address.id, QStringLiteral("Address"), huge));
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(store.items().size(), 1);
    EXPECT_EQ(store.items()[0].text, QStringLiteral("12 Rue de la Paix"));

    // The editor keeps its card open with the draft, and says why.
    SnippetEditor editor;
    editor.setStore(&store);
    editor.startEditing(QString());
    editor.setDraftText(huge);
    editor.saveDraft();
    EXPECT_TRUE(editor.creating());
    EXPECT_EQ(editor.draftText().size(), huge.size());
    EXPECT_EQ(editor.refusal(), QStringLiteral("Too large to save as a snippet"));
    editor.setDraftText(QStringLiteral("+44 20 7946 0000"));
    EXPECT_EQ(editor.refusal(), QString());

    ASSERT_TRUE(store.add(QStringLiteral("Phone"), QStringLiteral("+44 20 7946 0000")));
    store.flush();
    const SnippetStore reread;
    ASSERT_EQ(reread.items().size(), 2);
    EXPECT_EQ(reread.items()[0].name, QStringLiteral("Phone"));
}
