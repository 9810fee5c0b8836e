#include "TodoList.hpp"

#include <gtest/gtest.h>

namespace {

const Date tenOClock{800000000.0};
const Date elevenOClock = tenOClock + 3600;

TodoItem item(const char* title, bool isDone = false, bool isStarred = false,
              std::optional<Date> completedAt = std::nullopt)
{
    return TodoItem{QUuid::createUuid(), QString::fromUtf8(title), isDone, isStarred, Date{1000}, completedAt};
}

QStringList titles(const std::vector<TodoItem>& items)
{
    QStringList result;
    for (const auto& each : items)
        result.append(each.title);
    return result;
}

} // namespace

TEST(TodoList, EmptyListIgnoresEveryOperationByIdentifier)
{
    TodoList list;
    const QUuid nobody = QUuid::createUuid();
    list.toggleDone(nobody, tenOClock);
    list.toggleStar(nobody);
    list.rename(nobody, "x");
    list.remove(nobody);
    list.clearCompleted();
    EXPECT_EQ(list, TodoList{});
    EXPECT_TRUE(list.ordered().empty());
    EXPECT_EQ(list.openCount(), 0);
    EXPECT_EQ(list.doneCount(), 0);
}

TEST(TodoList, AddTrimsTitlesAndRefusesBlankOnes)
{
    TodoList list;
    for (const char* blank : {"", "   ", "\n\r\n", "\t\u2028\u3000\u00a0 "})
        EXPECT_EQ(list.add(QString::fromUtf8(blank), false, tenOClock), std::nullopt) << blank;
    EXPECT_TRUE(list.items.empty());

    const auto added = list.add("  buy  milk \n", true, tenOClock);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->title, "buy  milk");
    EXPECT_TRUE(added->isStarred);
    EXPECT_FALSE(added->isDone);
    EXPECT_EQ(added->createdAt, tenOClock);
    EXPECT_EQ(added->completedAt, std::nullopt);
    EXPECT_FALSE(added->id.isNull());

    const auto second = list.add("\u200Bcall", false, tenOClock); // a zero-width space is not white space
    ASSERT_TRUE(second);
    EXPECT_EQ(second->title, QString::fromUtf8("\u200Bcall"));
    EXPECT_NE(second->id, added->id);
    EXPECT_EQ(list.items, (std::vector<TodoItem>{*added, *second}));
}

TEST(TodoList, DisplayOrder)
{
    TodoList list{{item("A"), item("B"), item("C", false, true), item("D", true, false, tenOClock),
                   item("E", true, true, elevenOClock), item("F", true, false, tenOClock), item("G", true)}};
    // Starred open first; done ones newest first, equal times in stored order, no time last,
    // and a star does not lift a done task.
    EXPECT_EQ(titles(list.ordered()), QStringList({"C", "A", "B", "E", "D", "F", "G"}));
    EXPECT_EQ(list.openCount(), 3);
    EXPECT_EQ(list.doneCount(), 4);
    EXPECT_EQ(titles(list.items), QStringList({"A", "B", "C", "D", "E", "F", "G"}));
}

TEST(TodoList, OperationsByIdentifier)
{
    TodoList list{{item("A"), item("B"), item("C")}};
    const QUuid a = list.items[0].id, b = list.items[1].id, c = list.items[2].id;

    list.toggleDone(b, tenOClock);
    EXPECT_TRUE(list.items[1].isDone);
    EXPECT_EQ(list.items[1].completedAt, tenOClock);
    list.toggleDone(b, tenOClock);
    EXPECT_FALSE(list.items[1].isDone);
    EXPECT_FALSE(list.items[1].toJson().contains("completedAt"));
    list.toggleDone(b, elevenOClock);
    EXPECT_EQ(list.items[1].completedAt, elevenOClock);

    list.toggleStar(b);
    EXPECT_TRUE(list.items[1].isStarred);
    EXPECT_EQ(titles(list.ordered()), QStringList({"A", "C", "B"}));

    list.rename(a, "  Alpha ");
    list.rename(c, " \n ");
    list.rename(QUuid::createUuid(), "nobody");
    EXPECT_EQ(titles(list.items), QStringList({"Alpha", "B", "C"}));
    EXPECT_EQ(list.items[0].createdAt, Date{1000});

    list.clearCompleted();
    EXPECT_EQ(titles(list.items), QStringList({"Alpha", "C"}));
    list.remove(a);
    list.remove(QUuid::createUuid());
    EXPECT_EQ(titles(list.items), QStringList({"C"}));
    EXPECT_EQ(list.openCount() + list.doneCount(), 1);
}

TEST(TodoList, JSONForm)
{
    const TodoList list{{item("open"), item("done", true, true, Date{12.25})}};
    const QByteArray bytes = JSONCoding::encodeDocument(list);
    const auto json = JSONCoding::parse(bytes);
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json["items"][1]["completedAt"], 12.25);
    EXPECT_EQ(json["items"][1]["isStarred"], true);
    EXPECT_EQ(json["items"][0]["id"], JSONCoding::toStdString(JSONCoding::uuidText(list.items[0].id)));
    EXPECT_FALSE(json["items"][0].contains("completedAt"));
    EXPECT_EQ(JSONCoding::decodeDocument<TodoList>(bytes), list);

    // Lower-case identifiers, a null completion date and unknown keys are read.
    const auto read = JSONCoding::decodeDocument<TodoList>(
        R"({"items":[{"id":"e621e1f8-c36c-495a-93fc-0c247a3e6e5f","title":"t","isDone":true,"isStarred":false,)"
        R"("createdAt":5,"completedAt":null,"colour":"red"}],"version":2})");
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_EQ(JSONCoding::uuidText(read.items[0].id), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(read.items[0].completedAt, std::nullopt);

    const TodoList reversed{{list.items[1], list.items[0]}};
    EXPECT_NE(reversed, list);
}

TEST(TodoList, OneBadRecordFailsTheWholeFile)
{
    const char* good = R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":"t","isDone":false,"isStarred":false,"createdAt":5})";
    const std::string bad[] = {
        R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","isDone":false,"isStarred":false,"createdAt":5})",
        R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":"t","isDone":null,"isStarred":false,"createdAt":5})",
        R"({"id":"not-an-id","title":"t","isDone":false,"isStarred":false,"createdAt":5})",
        R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":"t","isDone":false,"isStarred":false,"createdAt":"5"})",
    };
    EXPECT_TRUE(JSONCoding::tryDecodeDocument<TodoList>(std::string(R"({"items":[)") + good + "]}"));
    for (const auto& record : bad) {
        const std::string file = std::string(R"({"items":[)") + good + "," + record + "]}";
        EXPECT_FALSE(JSONCoding::tryDecodeDocument<TodoList>(file)) << record;
    }
    EXPECT_FALSE(JSONCoding::tryDecodeDocument<TodoList>(R"({"entries":[]})"));
    EXPECT_FALSE(JSONCoding::tryDecodeDocument<TodoList>(R"({"items":null})"));
}
