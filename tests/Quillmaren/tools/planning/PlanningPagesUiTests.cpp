#include "design/Design.hpp"
#include "PlanningFixture.hpp"
#include "PlanningTesting.hpp"
#include "QtPrinters.hpp"
#include "shell/ToolSession.hpp"
#include "shell/ToolSettings.hpp"
#include "storage/PersistWriter.hpp"
#include "TestFiles.hpp"
#include "tools/planning/TimerService.hpp"
#include "tools/planning/TodoService.hpp"
#include "WheelNotches.hpp"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>


namespace {

// A window holding one planning page over the planning fixture (a whole test panel in a scratch
// home), found by objectName and clicked with the mouse as a user would.
class PlanningPageUi : public ::testing::Test {
protected:
    PlanningPageUi()
    {
        registerPlanningTestingTypes();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    // `page` is the page's element with its properties, over `fixture`.
    void load(const QByteArray& page, const QByteArray& before = {},
              const QByteArray& place = "x: 20; y: 20; width: 600; height: 210")
    {
        window.reset();
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Quillmaren\nimport QuillmarenTesting\n"
                          "Window {\n"
                          "  width: 640; height: 260; visible: true; color: 'black'\n"
                          "  property alias fixture: fixture\n"
                          "  PlanningFixture { id: fixture }\n" +
                              before + "\n  Item { " + place + "\n" + page + "\n  }\n}\n",
                          QUrl(QStringLiteral("file:///tests/PlanningPageUi.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        fixture = window->property("fixture").value<PlanningFixture*>();
        ASSERT_TRUE(fixture);
    }

    QList<QQuickItem*> items(QQuickItem* root = nullptr) const
    {
        QList<QQuickItem*> all;
        QList<QQuickItem*> pending{root ? root : window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* next = pending.takeFirst();
            all << next;
            pending << next->childItems();
        }
        return all;
    }

    QQuickItem* item(const QString& name, QQuickItem* inside = nullptr) const
    {
        window->grabWindow(); // lays out what the last change rebuilt
        for (QQuickItem* found : items(inside)) {
            if (found->objectName() == name)
                return found;
        }
        return nullptr;
    }

    bool shows(const QString& name) const
    {
        QQuickItem* found = item(name);
        if (!found)
            return false;
        for (QQuickItem* up = found; up; up = up->parentItem())
            if (!up->isVisible())
                return false;
        return true;
    }

    QString text(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    }

    // Moves the pointer onto the target, lets the page follow the hover (a row shows its trash
    // and moves its buttons), then clicks where the target is now.
    void click(QQuickItem* target)
    {
        ASSERT_TRUE(target);
        const auto centre = [&] {
            window->grabWindow();
            return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        };
        QTest::mouseMove(window.get(), centre());
        QCoreApplication::processEvents();
        QTest::mouseMove(window.get(), centre());
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre());
        QTest::mouseMove(window.get(), QPoint(1, window->height() - 1));
        QCoreApplication::processEvents();
    }
    void click(const QString& name) { click(item(name)); }

    // A todo's row once it has faded in (a row takes no clicks while it is invisible).
    QQuickItem* row(const QString& title)
    {
        QQuickItem* found = item(QStringLiteral("todoRow_") + title);
        if (found)
            static_cast<void>(QTest::qWaitFor([&] { return found->opacity() == 1.0; }, 5000));
        return found;
    }

    // One notch of the mouse wheel down over the item.
    void wheel(QQuickItem* over) { wheelNotches(window.get(), over, 1); }

    void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window.get(), *c);
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    PlanningFixture* fixture = nullptr;
};

const QByteArray timersPage = "TimersView { anchors.fill: parent; timers: fixture.timers }";
const QByteArray todosPage = "TodosView { anchors.fill: parent; todos: fixture.todos; timers: fixture.timers;"
                             " tools: fixture.tools; vm: fixture.vm; session: fixture.todosSession }";

} // namespace

TEST_F(PlanningPageUi, TimersIdleWithTheDefaults)
{
    load(timersPage);
    EXPECT_EQ(text("countdown"), "25:00");
    EXPECT_EQ(text("phaseTitle"), "Focus");
    EXPECT_EQ(item("primaryButton")->property("help").toString(), "Start");
    EXPECT_FALSE(shows("taskTitle"));
    EXPECT_FALSE(shows("volumeRow")) << "no volume while the sound is off";
    EXPECT_EQ(item("focusPicker")->property("currentText").toString(), "25 min");
    EXPECT_EQ(item("breakPicker")->property("currentText").toString(), "5 min");
    EXPECT_EQ(item("soundPicker")->property("currentText").toString(), "Off");
}

TEST_F(PlanningPageUi, TimersStartPauseAndSkipFromTheControls)
{
    load(timersPage);
    click("primaryButton");
    EXPECT_EQ(fixture->timers()->timer().status, PomodoroTimer::Status::running);
    EXPECT_EQ(item("primaryButton")->property("help").toString(), "Pause");
    fixture->advance(0.75);
    EXPECT_EQ(text("countdown"), "25:00") << "rounded up during the first second";
    fixture->advance(0.5);
    EXPECT_EQ(text("countdown"), "24:59");

    click("skipButton");
    EXPECT_EQ(text("phaseTitle"), "Short break");
    EXPECT_EQ(text("countdown"), "05:00") << "the break runs at once for its full length";
    EXPECT_EQ(fixture->timers()->timer().status, PomodoroTimer::Status::running);

    click("primaryButton");
    EXPECT_EQ(fixture->timers()->timer().status, PomodoroTimer::Status::paused);
    EXPECT_EQ(item("primaryButton")->property("help").toString(), "Start");
    click("resetButton");
    EXPECT_EQ(text("phaseTitle"), "Focus");
    EXPECT_EQ(text("countdown"), "25:00");
}

TEST_F(PlanningPageUi, TimersShowAStoredLengthOutsideTheOptions)
{
    load("TimersView { anchors.fill: parent; timers: stored }",
         "readonly property TimerService stored: fixture.makeTimers('{\"config\":{\"focus\":5400,\"shortBreak\":300,"
         "\"longBreak\":900,\"sessionsBeforeLongBreak\":4,\"autoStartNext\":false},\"sound\":\"off\",\"volume\":0.4}')");
    EXPECT_EQ(text("countdown"), "1:30:00");
    QQuickItem* picker = item("focusPicker");
    EXPECT_EQ(picker->property("currentText").toString(), "90 min");
    const QVariantList entries = picker->property("entries").toList();
    QStringList texts;
    for (const QVariant& entry : entries)
        texts << entry.toMap().value(QStringLiteral("text")).toString();
    EXPECT_EQ(texts, (QStringList{"15 min", "25 min", "30 min", "45 min", "50 min", "60 min", "90 min"}));

    // Choosing from the list sets the length and drops the extra entry.
    click(picker);
    click("pickerEntry1");
    EXPECT_EQ(text("countdown"), "25:00");
    EXPECT_EQ(item("focusPicker")->property("entries").toList().size(), 6);
}

// The countdown stays inside the ring's line for every length a stored setting may hold (up to
// seven days), shrinking only when it must.
TEST_F(PlanningPageUi, TimersCountdownStaysInsideTheRing)
{
    struct Case {
        int focusSeconds;
        const char* shown;
    };
    for (const Case& c : {Case{1500, "25:00"}, Case{5400, "1:30:00"}, Case{604800, "168:00:00"}}) {
        SCOPED_TRACE(c.shown);
        load("TimersView { anchors.fill: parent; timers: stored }",
             "readonly property TimerService stored: fixture.makeTimers('{\"config\":{\"focus\":"
                 + QByteArray::number(c.focusSeconds)
                 + ",\"shortBreak\":300,\"longBreak\":900,\"sessionsBeforeLongBreak\":4,\"autoStartNext\":false},"
                   "\"sound\":\"off\",\"volume\":0.4}')");
        EXPECT_EQ(text("countdown"), c.shown);
        QQuickItem* countdown = item("countdown");
        QQuickItem* ring = item("timerRing");
        const QRectF ink = countdown->mapRectToItem(
            ring, QRectF((countdown->width() - countdown->property("contentWidth").toReal()) / 2, 0,
                         countdown->property("contentWidth").toReal(), countdown->height()));
        const qreal line = 8;
        EXPECT_GE(ink.left(), line) << "left of the ring's line";
        EXPECT_LE(ink.right(), ring->width() - line) << "right of the ring's line";
    }
}

// In the panel only the page is drawn and takes clicks (the window around it is neither): each
// picker's list opens inside the page, and a click chooses every entry, the last one too. A list
// taller than the page is cut to it and scrolled to that entry with the wheel.
TEST_F(PlanningPageUi, TimersPickersOpenInsideThePageWhereEveryEntryTakesAClick)
{
    // The page's place in the opened panel: 210 high, less its margins and the header.
    const QByteArray inThePanel = "x: 8; y: 40; width: 624; height: 138";
    const QByteArray ninetyMinutes =
        "readonly property TimerService stored: fixture.makeTimers('{\"config\":{\"focus\":5400,\"shortBreak\":300,"
        "\"longBreak\":900,\"sessionsBeforeLongBreak\":4,\"autoStartNext\":false},\"sound\":\"off\",\"volume\":0.4}')";
    const QByteArray storedPage = "TimersView { anchors.fill: parent; timers: stored }";
    struct Row {
        const char* name;
        const char* picker;
        QByteArray before;
        QByteArray place;
        const char* last;
    };
    const Row rows[] = {
        {"focus, the defaults", "focusPicker", {}, inThePanel, "60 min"},
        {"break, the defaults", "breakPicker", {}, inThePanel, "15 min"},
        {"sound, the defaults", "soundPicker", {}, inThePanel, "White noise"},
        {"focus, 90 minutes stored", "focusPicker", ninetyMinutes, inThePanel, "90 min"},
        {"focus, 90 minutes stored, a page shorter than the list", "focusPicker", ninetyMinutes,
         "x: 8; y: 40; width: 624; height: 120", "90 min"},
        {"break, a page shorter than the list", "breakPicker", {}, "x: 8; y: 40; width: 624; height: 90",
         "15 min"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        load(row.before.isEmpty() ? timersPage : storedPage, row.before, row.place);
        QQuickItem* page = item(QStringLiteral("timersView"));
        QQuickItem* picker = item(QString::fromLatin1(row.picker));
        ASSERT_TRUE(page && picker);
        QObject* list = picker->findChild<QObject*>(QStringLiteral("pickerList"));
        ASSERT_TRUE(list);
        QSignalSpy activated(picker, SIGNAL(activated(int)));
        click(picker);
        ASSERT_TRUE(list->property("opened").toBool());

        const QRectF pageArea = page->mapRectToScene(page->boundingRect());
        auto* drawn = list->property("background").value<QQuickItem*>();
        auto* view = list->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(drawn && view);
        window->grabWindow();
        const QRectF shown = drawn->mapRectToScene(drawn->boundingRect());
        EXPECT_GE(shown.top(), pageArea.top());
        EXPECT_LE(shown.bottom(), pageArea.bottom());
        EXPECT_GE(shown.left(), pageArea.left());
        EXPECT_LE(shown.right(), pageArea.right());

        const QVariantList entries = picker->property("entries").toList();
        const int count = static_cast<int>(entries.size());
        ASSERT_GT(count, 0);
        EXPECT_EQ(entries.last().toMap().value(QStringLiteral("text")).toString(), row.last);
        QQuickItem* last = item(QStringLiteral("pickerEntry%1").arg(count - 1), view);
        ASSERT_TRUE(last);
        const auto reachable = [&] {
            window->grabWindow();
            const QRectF visible = view->mapRectToScene(view->boundingRect());
            const QRectF target = last->mapRectToScene(last->boundingRect());
            return visible.top() <= target.top() + 0.5 && target.bottom() <= visible.bottom() + 0.5;
        };
        for (int notch = 0; notch < 10 && !reachable(); ++notch) {
            wheel(view);
            static_cast<void>(QTest::qWaitFor(reachable, 500));
        }
        ASSERT_TRUE(reachable()) << "the wheel brings the last entry into view";
        click(last);
        ASSERT_EQ(activated.count(), 1);
        EXPECT_EQ(activated.at(0).at(0).toInt(), count - 1);
        EXPECT_EQ(picker->property("currentText").toString(), row.last);
        EXPECT_FALSE(list->property("opened").toBool());
    }
}

TEST_F(PlanningPageUi, TimersDotsFillWithCompletedSessions)
{
    load(timersPage);
    TimerService& timers = *fixture->timers();
    for (int i = 0; i < 2; ++i) {
        timers.toggle();
        fixture->advance(1500);
        timers.skip();
    }
    QQuickItem* dots = item("sessionDots");
    ASSERT_TRUE(dots);
    QStringList colours;
    for (QQuickItem* dot : dots->childItems())
        if (dot->property("color").isValid())
            colours << dot->property("color").value<QColor>().name(QColor::HexArgb);
    ASSERT_EQ(colours.size(), 4);
    EXPECT_EQ(colours[0], colours[1]);
    EXPECT_NE(colours[1], colours[2]);
    EXPECT_EQ(colours[2], colours[3]);
    EXPECT_EQ(QColor(colours[0]), Design::standardColor(QStringLiteral("orange")));
}

TEST_F(PlanningPageUi, TimersVolumeRowFollowsTheSound)
{
    load(timersPage);
    click("soundPicker");
    click("pickerEntry1"); // Brown noise
    EXPECT_EQ(fixture->timers()->sound(), FocusSound::brown);
    EXPECT_TRUE(shows("volumeRow"));
    click("soundPicker");
    click("pickerEntry0"); // Off
    EXPECT_FALSE(shows("volumeRow"));
}

TEST_F(PlanningPageUi, TodosAddOnReturnAlwaysEmptiesTheField)
{
    load(todosPage);
    EXPECT_TRUE(shows("todosEmpty"));
    EXPECT_EQ(text("openCount"), "0 open");
    click("addField");
    type("  Buy milk ");
    EXPECT_EQ(fixture->todosSession()->draft(), "  Buy milk ");
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(fixture->todos()->count(), 1);
    EXPECT_EQ(fixture->todos()->list().items[0].title, "Buy milk");
    EXPECT_EQ(text("addField"), "");
    EXPECT_EQ(fixture->todosSession()->draft(), "");
    EXPECT_EQ(text("openCount"), "1 open");
    EXPECT_TRUE(shows("todoRow_Buy milk"));

    type("   ");
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(fixture->todos()->count(), 1);
    EXPECT_EQ(text("addField"), "") << "blank text empties the field too";

    // Saved at once (in the background: landed once the writers are flushed), 0600.
    PersistWriter::flush();
    EXPECT_EQ(TestFiles::mode(fixture->todosFile()), 0600);
}

// A stored list that could not be read: the empty state names the copy kept, until the user has
// added a todo.
TEST_F(PlanningPageUi, TodosSayOnceThatTheStoredListCouldNotBeRead)
{
    load("TodosView { anchors.fill: parent; todos: lost; timers: fixture.timers;"
         " tools: fixture.tools; vm: fixture.vm; session: fixture.todosSession }",
         "  property var lost: fixture.makeTodos('{\"items\":[{\"title\":\"Buy')");
    EXPECT_TRUE(shows("todosEmpty"));
    ASSERT_TRUE(shows("emptyStateNotice"));
    EXPECT_EQ(text("emptyStateNotice"), "The tasks could not be read. They were kept as todos.json.corrupt.");

    click("addField");
    type("Buy milk");
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(shows("todoRow_Buy milk"));
    EXPECT_FALSE(shows("emptyStateNotice"));
}

TEST_F(PlanningPageUi, TodosRowsDeleteUndoAndClearDone)
{
    load(todosPage);
    for (const char* title : {"A", "B", "C"})
        fixture->addTodo(nullptr, QString::fromLatin1(title), false, title[0] != 'A');
    EXPECT_TRUE(shows("clearDone"));
    EXPECT_FALSE(shows("undoBar"));
    EXPECT_FALSE(item("focusButton", item("todoRow_B"))->isVisible()) << "a done todo offers no focus";

    click("clearDone");
    EXPECT_EQ(fixture->todos()->count(), 1);
    EXPECT_TRUE(shows("undoBar"));
    EXPECT_EQ(text("undoMessage"), "2 tasks deleted");
    EXPECT_FALSE(shows("clearDone"));
    click("undoButton");
    EXPECT_EQ(fixture->todos()->count(), 3);
    EXPECT_FALSE(shows("undoBar"));
    EXPECT_TRUE(shows("clearDone"));

    // The trash shows only under the pointer.
    QQuickItem* rowA = row(QStringLiteral("A"));
    ASSERT_TRUE(rowA);
    EXPECT_EQ(item("deleteButton", rowA)->opacity(), 0);
    EXPECT_FALSE(item("deleteButton", rowA)->isEnabled());
    const QPoint over = rowA->mapToScene(QPointF(rowA->width() / 2, rowA->height() / 2)).toPoint();
    QTest::mouseMove(window.get(), over);
    EXPECT_TRUE(QTest::qWaitFor([&] { return item("deleteButton", rowA)->opacity() == 1; }, 2000));
    click(item("deleteButton", rowA));
    EXPECT_EQ(fixture->todos()->count(), 2);
    EXPECT_TRUE(shows("undoBar"));
    fixture->advance(TodoService::undoWindow);
    EXPECT_FALSE(shows("undoBar")) << "the offer ends 8 seconds after the deletion";
}

TEST_F(PlanningPageUi, TodosRowsThatMoveWhileTheyFadeInStayVisible)
{
    load(todosPage);
    for (const char* title : {"A", "B", "C"})
        fixture->addTodo(nullptr, QString::fromLatin1(title));
    ASSERT_TRUE(row(QStringLiteral("C")));

    // A todo comes in (or comes back with Undo) and fades in; before it is done fading, a click
    // on a done circle sends a row to the bottom and moves the new one up.
    fixture->addTodo(nullptr, QStringLiteral("D"));
    QQuickItem* rowD = item(QStringLiteral("todoRow_D"));
    ASSERT_TRUE(rowD);
    fixture->todos()->toggleDone(fixture->todos()->list().items[0].id);
    fixture->todos()->toggleDone(fixture->todos()->list().items[1].id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowD->opacity() == 1.0; }, 3000)) << "left at " << rowD->opacity();
    for (const char* title : {"A", "B", "C"})
        EXPECT_EQ(item(QStringLiteral("todoRow_") + QLatin1String(title))->opacity(), 1.0) << title;
}

TEST_F(PlanningPageUi, TodosFocusWhileIdleStartsAndOpensTheTimers)
{
    load(todosPage);
    fixture->addTodo(nullptr, QStringLiteral("Write the report"));
    fixture->tools()->setEnabled(Tool::timers, false);
    fixture->tools()->select(Tool::todos);
    click(item("focusButton", row(QStringLiteral("Write the report"))));
    EXPECT_FALSE(shows("focusDialogContent"));
    EXPECT_EQ(fixture->timers()->timer().status, PomodoroTimer::Status::running);
    EXPECT_EQ(fixture->timers()->focusTaskTitle(), QStringLiteral("Write the report"));
    EXPECT_TRUE(fixture->tools()->isEnabled(Tool::timers));
    EXPECT_EQ(fixture->tools()->selectedTool(), Tool(Tool::timers));
    EXPECT_EQ(fixture->vm()->visibleNotice(), QStringLiteral("Focus started for Write the report"));
}

TEST_F(PlanningPageUi, TodosFocusWhileTheTimerIsInUseAsksFirst)
{
    load(todosPage);
    // The dialog answers keys, as the panel does once it has the keyboard.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    fixture->addTodo(nullptr, QStringLiteral("Write the report"));
    TimerService& timers = *fixture->timers();
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        timers.reset();
        timers.skip();
        timers.toggle(); // a short break runs
        if (paused)
            timers.toggle();
        const PomodoroTimer before = timers.timer();
        fixture->tools()->select(Tool::todos);

        click(item("focusButton", row(QStringLiteral("Write the report"))));
        EXPECT_TRUE(shows("focusDialogContent"));
        click("cancelFocus");
        EXPECT_FALSE(shows("focusDialogContent"));
        EXPECT_EQ(timers.timer(), before) << "Cancel leaves the timer alone";
        EXPECT_EQ(fixture->tools()->selectedTool(), Tool(Tool::todos));

        click(item("focusButton", row(QStringLiteral("Write the report"))));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_FALSE(shows("focusDialogContent"));
        EXPECT_EQ(timers.timer(), before) << "Escape cancels";

        // The highlighted button answers Return as it answers a click.
        click(item("focusButton", row(QStringLiteral("Write the report"))));
        if (paused)
            click("startNewSession");
        else
            QTest::keyClick(window.get(), Qt::Key_Return);
        EXPECT_FALSE(shows("focusDialogContent"));
        EXPECT_EQ(timers.timer().phase, PomodoroPhase::focus);
        EXPECT_EQ(timers.timer().status, PomodoroTimer::Status::running);
        EXPECT_EQ(timers.focusTaskTitle(), QStringLiteral("Write the report"));
        EXPECT_EQ(fixture->tools()->selectedTool(), Tool(Tool::timers));
    }
}

// A title from the user's own text sits right after the done circle, whatever its direction (a
// Hebrew title was pushed against the buttons at the right), and on one line: a title with line
// breaks shows them as spaces (only its first line showed, without an ellipsis). The rows are
// built only when scrolled to, as in a long list.
TEST_F(PlanningPageUi, TodoTitlesSitAfterTheDoneCircleOnOneLine)
{
    load(todosPage, {}, "x: 20; y: 20; width: 600; height: 130");
    const struct {
        QString title;
        QString shown;
    } cases[] = {
        {QStringLiteral("שלום עולם משימה"), QStringLiteral("שלום עולם משימה")},
        {QStringLiteral("Call mum"), QStringLiteral("Call mum")},
        {QStringLiteral("مراجعة التقرير"), QStringLiteral("مراجعة التقرير")},
        {QStringLiteral("first line\nsecond line\r\nthird"), QStringLiteral("first line second line third")},
        {QStringLiteral("עולם\u2028line two"), QStringLiteral("עולם line two")},
    };
    const int before = 30;
    for (int i = 0; i < before; ++i)
        fixture->addTodo(nullptr, QStringLiteral("Task %1").arg(i));
    for (const auto& c : cases)
        fixture->addTodo(nullptr, c.title);
    QQuickItem* list = item("todoList");
    for (int index = 0; index < int(std::size(cases)); ++index) {
        const auto& c = cases[index];
        SCOPED_TRACE(c.title.toStdString());
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, before + index), Q_ARG(int, 0));
        QQuickItem* found = row(c.title);
        ASSERT_TRUE(found);
        QQuickItem* title = item("todoTitle", found);
        QQuickItem* done = item("doneButton", found);
        EXPECT_EQ(title->property("text").toString(), c.shown);
        EXPECT_EQ(title->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
        EXPECT_EQ(title->property("lineCount").toInt(), 1);
        EXPECT_FALSE(title->property("truncated").toBool()) << "it fits";
        EXPECT_EQ(title->x(), done->x() + done->width() + 8);
    }
}
