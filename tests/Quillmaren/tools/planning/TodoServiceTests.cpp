#include "ManualScheduler.hpp"
#include "SavedFiles.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"
#include "TemporaryHome.hpp"
#include "TestFiles.hpp"
#include "tools/planning/TodoRows.hpp"
#include "tools/planning/TodoService.hpp"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

QString todosPath()
{
    return App::supportDirectory() + QStringLiteral("/Todos/todos.json");
}


// The titles of a list, in stored order.
QStringList titles(const std::vector<TodoItem>& items)
{
    QStringList result;
    for (const TodoItem& item : items)
        result << item.title;
    return result;
}

class TodoServiceTest : public ::testing::Test {
protected:
    // A service reading what the earlier ones saved (in the background) and what the test wrote.
    std::unique_ptr<TodoService> make()
    {
        PersistWriter::flush();
        return std::make_unique<TodoService>(TodoService::Parts{&scheduler, &scheduler});
    }

    // A service holding todos with these titles, in this order, saved.
    std::unique_ptr<TodoService> withTitles(const QStringList& names)
    {
        auto service = make();
        for (const QString& name : names) {
            service->add(name);
            scheduler.advance(1);
        }
        return service;
    }

    QUuid idOf(const TodoService& service, const QString& title)
    {
        for (const TodoItem& item : service.list().items)
            if (item.title == title)
                return item.id;
        ADD_FAILURE() << "no todo " << title.toStdString();
        return {};
    }

    // The list as it stands on disk.
    TodoList stored() { return JSONCoding::decodeDocument<TodoList>(SavedFiles::read(todosPath())); }

    TemporaryHome home;
    ManualScheduler scheduler;
};

} // namespace

TEST_F(TodoServiceTest, AddTrimsTheTitleAppendsAndSaves)
{
    auto service = withTitles({"first"});
    QSignalSpy changed(service.get(), &TodoService::listChanged);
    service->add(QStringLiteral("  Buy milk \n"));
    ASSERT_EQ(service->list().items.size(), 2u);
    const TodoItem& item = service->list().items.back();
    EXPECT_EQ(item.title, "Buy milk");
    EXPECT_FALSE(item.isDone);
    EXPECT_FALSE(item.isStarred);
    EXPECT_EQ(item.createdAt, scheduler.now());
    EXPECT_FALSE(item.completedAt);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stored(), service->list());
    EXPECT_EQ(TestFiles::mode(todosPath()), 0600);
    const JSONCoding::Json json = JSONCoding::Json::parse(SavedFiles::read(todosPath()).toStdString());
    EXPECT_EQ(json["items"][1]["id"], JSONCoding::uuidText(item.id).toStdString());
    EXPECT_TRUE(QString::fromStdString(json["items"][1]["id"]).toUpper() == QString::fromStdString(json["items"][1]["id"]));
}

TEST_F(TodoServiceTest, ABlankTitleAddsNothingAndWritesNothing)
{
    auto service = withTitles({"keep"});
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    PersistWriter::flush();
    {
        QFile file(todosPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QByteArray before = SavedFiles::read(todosPath());
    QSignalSpy changed(service.get(), &TodoService::listChanged);
    for (const char* blank : {"", "   ", "\n\t "})
        service->add(QString::fromLatin1(blank));
    EXPECT_EQ(service->list().items.size(), 1u);
    EXPECT_EQ(changed.count(), 3) << "the list was reached each time";
    PersistWriter::flush();
    EXPECT_EQ(QFileInfo(todosPath()).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    EXPECT_EQ(SavedFiles::read(todosPath()), before);
}

TEST_F(TodoServiceTest, TogglesStampAndClearTheCompletionAndAlwaysSave)
{
    auto service = withTitles({"a"});
    const QUuid id = idOf(*service, "a");
    service->toggleDone(id);
    EXPECT_EQ(service->list().items[0].completedAt, scheduler.now());
    EXPECT_TRUE(stored().items[0].isDone);
    service->toggleDone(id);
    EXPECT_FALSE(service->list().items[0].completedAt);
    const JSONCoding::Json json = JSONCoding::Json::parse(SavedFiles::read(todosPath()).toStdString());
    EXPECT_FALSE(json["items"][0].contains("completedAt"));
    service->toggleStar(id);
    EXPECT_TRUE(stored().items[0].isStarred);

    SavedFiles::remove(todosPath());
    service->toggleStar(QUuid::createUuid());
    EXPECT_TRUE(SavedFiles::exists(todosPath())) << "an unknown identifier still saves";
    SavedFiles::remove(todosPath());
    service->toggleDone(QStringLiteral("not a uuid"));
    EXPECT_TRUE(SavedFiles::exists(todosPath()));
}

TEST_F(TodoServiceTest, DeleteOffersUndoThatPutsTheTodoBackWhereItWas)
{
    auto service = withTitles({"a", "b", "c", "d", "e"});
    QSignalSpy countChanged(service.get(), &TodoService::deletedCountChanged);
    service->remove(idOf(*service, "c"));
    EXPECT_EQ(titles(service->list().items), (QStringList{"a", "b", "d", "e"}));
    EXPECT_EQ(titles(stored().items), (QStringList{"a", "b", "d", "e"}));
    EXPECT_EQ(service->deletedCount(), 1);

    scheduler.advance(7.9);
    service->undo();
    EXPECT_EQ(titles(service->list().items), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(titles(stored().items), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(service->deletedCount(), 0);
    EXPECT_EQ(countChanged.count(), 2);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "undo ends the offer's expiry";
}

TEST_F(TodoServiceTest, AfterEightSecondsTheDeletionStandsAndUndoOnlySaves)
{
    auto service = withTitles({"a", "b", "c", "d", "e"});
    service->remove(idOf(*service, "c"));
    EXPECT_EQ(scheduler.continuousWaits, 1) << "the eight seconds count while the computer sleeps";
    scheduler.advance(TodoService::undoWindow);
    EXPECT_EQ(service->deletedCount(), 0);
    EXPECT_TRUE(service->deletedItems().empty());
    SavedFiles::remove(todosPath());
    QSignalSpy changed(service.get(), &TodoService::listChanged);
    service->undo();
    EXPECT_EQ(titles(service->list().items), (QStringList{"a", "b", "d", "e"}));
    EXPECT_EQ(changed.count(), 0) << "an equal list is not announced";
    EXPECT_TRUE(SavedFiles::exists(todosPath())) << "undo always saves";
}

TEST_F(TodoServiceTest, ASecondDeletionReplacesTheOfferAndRestartsItsEightSeconds)
{
    auto service = withTitles({"A", "B", "C"});
    service->remove(idOf(*service, "A"));
    scheduler.advance(5);
    service->remove(idOf(*service, "B"));
    EXPECT_EQ(service->deletedCount(), 1);
    scheduler.advance(5);
    EXPECT_EQ(service->deletedCount(), 1) << "ten seconds after A, five after B";
    service->undo();
    EXPECT_EQ(titles(service->list().items), (QStringList{"B", "C"})) << "only B comes back";
}

TEST_F(TodoServiceTest, ClearDoneOffersUndoForEveryDoneTodoAtItsPosition)
{
    auto service = withTitles({"d0", "o1", "d2", "d3", "o4", "o5"});
    for (const char* done : {"d0", "d2", "d3"})
        service->toggleDone(idOf(*service, QString::fromLatin1(done)));
    service->clearDone();
    EXPECT_EQ(titles(service->list().items), (QStringList{"o1", "o4", "o5"}));
    EXPECT_EQ(service->deletedCount(), 3);
    ASSERT_EQ(service->deletedItems().size(), 3u);
    EXPECT_EQ(service->deletedItems()[0].index, 0);
    EXPECT_EQ(service->deletedItems()[1].index, 2);
    EXPECT_EQ(service->deletedItems()[2].index, 3);
    service->undo();
    EXPECT_EQ(titles(service->list().items), (QStringList{"d0", "o1", "d2", "d3", "o4", "o5"}));
    EXPECT_EQ(titles(stored().items), (QStringList{"d0", "o1", "d2", "d3", "o4", "o5"}));
}

TEST_F(TodoServiceTest, ClearDoneWithoutDoneTodosKeepsTheOfferAndWritesNothing)
{
    auto service = withTitles({"a", "b"});
    service->remove(idOf(*service, "a"));
    SavedFiles::remove(todosPath());
    QSignalSpy changed(service.get(), &TodoService::listChanged);
    service->clearDone();
    EXPECT_EQ(service->deletedCount(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(SavedFiles::exists(todosPath()));
    service->undo();
    EXPECT_EQ(titles(service->list().items), (QStringList{"a", "b"}));
}

TEST_F(TodoServiceTest, UndoAfterAddingPutsTheTodoBackAndKeepsTheNewOnesAtTheEnd)
{
    auto service = withTitles({"a", "b", "c", "d", "e"});
    service->remove(idOf(*service, "c"));
    service->add(QStringLiteral("x"));
    service->add(QStringLiteral("y"));
    service->undo();
    EXPECT_EQ(titles(service->list().items), (QStringList{"a", "b", "c", "d", "e", "x", "y"}));
}

TEST_F(TodoServiceTest, UnknownIdentifiersDeleteNothingAndOfferNothing)
{
    auto service = withTitles({"a"});
    SavedFiles::remove(todosPath());
    service->remove(QUuid::createUuid());
    service->remove(QStringLiteral("garbage"));
    EXPECT_EQ(service->deletedCount(), 0);
    EXPECT_FALSE(SavedFiles::exists(todosPath()));
}

TEST_F(TodoServiceTest, AFileThatDoesNotDecodeIsKeptAsideBeforeTheFirstSave)
{
    struct Row {
        const char* name;
        QByteArray json;
    };
    const Row rows[] = {
        {"a todo lacks isStarred",
         R"({"items":[{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":"t","isDone":false,"createdAt":1}]})"},
        {"broken JSON", R"({"items":[)"},
        {"no items", R"({})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PersistWriter::flush();
        ASSERT_TRUE(TestFiles::write(todosPath(), row.json));
        auto service = make();
        EXPECT_TRUE(service->list().items.empty());
        service->add(QStringLiteral("new"));
        EXPECT_EQ(TestFiles::read(todosPath() + QStringLiteral(".corrupt")), row.json) << "the unreadable file survives";
        EXPECT_EQ(titles(stored().items), QStringList{"new"});
        SavedFiles::remove(todosPath());
        QFile::remove(todosPath() + QStringLiteral(".corrupt"));
    }
}

// The page says once where a list that could not be read was kept: until the list holds a todo
// again. Nothing is said of a missing or a readable list.
TEST_F(TodoServiceTest, AListThatCouldNotBeReadIsNamedInTheNoticeUntilATodoIsAdded)
{
    struct Row {
        const char* name;
        std::optional<QByteArray> json; // none: no file
        QString notice;
    };
    const QString lost = QStringLiteral("The tasks could not be read. They were kept as todos.json.corrupt.");
    const Row rows[] = {
        {"no file", std::nullopt, QString()},
        {"an empty list", R"({"items":[]})", QString()},
        {"cut short", R"({"items":[{"id":"E6)", lost},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PersistWriter::flush();
        QDir(App::supportDirectory() + QStringLiteral("/Todos")).removeRecursively();
        if (row.json) {
            ASSERT_TRUE(TestFiles::write(todosPath(), *row.json));
        }
        auto service = make();
        EXPECT_EQ(service->notice(), row.notice);
        QSignalSpy noticeChanged(service.get(), &TodoService::noticeChanged);

        // Still nothing in the list: still said.
        service->add(QStringLiteral("   "));
        service->clearDone();
        EXPECT_EQ(service->notice(), row.notice);
        service->add(QStringLiteral("new"));
        EXPECT_EQ(service->notice(), QString());
        EXPECT_EQ(noticeChanged.count(), row.notice.isEmpty() ? 0 : 1);
        // Emptied again, the list has nothing more to say.
        service->remove(idOf(*service, QStringLiteral("new")));
        EXPECT_EQ(service->notice(), QString());
    }
}

TEST_F(TodoServiceTest, ATodoAddedIsThereAfterARestartWithoutAnOffer)
{
    {
        auto service = withTitles({"a", "b"});
        service->remove(idOf(*service, "a"));
    }
    auto service = make();
    EXPECT_EQ(titles(service->list().items), QStringList{"b"});
    EXPECT_EQ(service->deletedCount(), 0);
}

TEST_F(TodoServiceTest, RowsFollowTheDisplayOrder)
{
    // Stored A (open), B (open, starred), C (done at 10:00), D (open), E (done at 11:00), F (open, starred).
    auto service = withTitles({"A", "B", "C", "D", "E", "F"});
    TodoRows rows;
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Warning);
    rows.setTodos(service.get());
    service->toggleStar(idOf(*service, "B"));
    service->toggleStar(idOf(*service, "F"));
    service->toggleDone(idOf(*service, "C"));
    scheduler.advance(3600);
    service->toggleDone(idOf(*service, "E"));
    EXPECT_EQ(titles(rows.rows()), (QStringList{"B", "F", "A", "D", "E", "C"}));
    EXPECT_EQ(service->openCount(), 4);
    EXPECT_EQ(service->doneCount(), 2);
    EXPECT_EQ(rows.data(rows.index(0), TodoRows::todoIdRole).toString(), JSONCoding::uuidText(idOf(*service, "B")));
    EXPECT_EQ(rows.data(rows.index(4), TodoRows::isDoneRole).toBool(), true);
    EXPECT_EQ(rows.data(rows.index(1), TodoRows::isStarredRole).toBool(), true);
}

TEST(TodoRows, FollowKeepsEachTodosRowThroughMovesInsertionsAndRemovals)
{
    auto item = [](int n, bool done = false) {
        return TodoItem{QUuid(quint32(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), QString::number(n), done, false, Date{}, std::nullopt};
    };
    struct Row {
        const char* name;
        std::vector<int> from, to;
        int inserts, removes, moves;
    };
    const Row table[] = {
        {"nothing changes", {1, 2, 3}, {1, 2, 3}, 0, 0, 0},
        {"one to the end", {1, 2, 3}, {2, 3, 1}, 0, 0, 1},
        {"one of many down", {1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 1, 6, 7, 8}, 0, 0, 1},
        {"one of many to the end", {1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8, 1}, 0, 0, 1},
        {"two down", {1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 1, 5, 6, 7, 4, 8}, 0, 0, 2},
        {"last to the front", {1, 2, 3}, {3, 1, 2}, 0, 0, 1},
        {"insert in the middle", {1, 3}, {1, 2, 3}, 1, 0, 0},
        {"remove and append", {1, 2, 3}, {1, 3, 4}, 1, 1, 0},
        {"emptied", {1, 2}, {}, 0, 2, 0},
        {"from nothing", {}, {5, 6}, 2, 0, 0},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        TodoRows rows;
        std::vector<TodoItem> from, to;
        for (int n : row.from)
            from.push_back(item(n));
        for (int n : row.to)
            to.push_back(item(n));
        rows.follow(from);
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Warning);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&rows, &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        rows.follow(to);
        EXPECT_EQ(rows.rows(), to);
        EXPECT_EQ(inserted.count(), row.inserts);
        EXPECT_EQ(removed.count(), row.removes);
        EXPECT_LE(moved.count(), row.moves);
        EXPECT_EQ(reset.count(), 0);
    }
    // A changed todo in place is a change of its row's data, not a new row.
    TodoRows rows;
    rows.follow({item(1), item(2)});
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    rows.follow({item(1), item(2, true)});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
}
