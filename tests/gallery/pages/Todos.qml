import QtQuick
import Quillmaren
import QuillmarenTesting
import "planning"

// The todos page: empty; empty after the stored list could not be read; with six todos (starred,
// open and done ones); right after a deletion, with the undo bar; asking before a running timer
// is replaced by a focus session; and titles in right-to-left scripts and with line breaks.
Rectangle {
    id: gallery

    width: 680
    height: column.implicitHeight + 40
    color: "#1c1c1e"

    PlanningFixture { id: fixture }

    function find(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    // Stored A (open), B (open, starred), C (done), D (open), E (done later), F (open, starred).
    function fillSix(todos) {
        fixture.addTodo(todos, "Answer the landlord's e-mail");
        fixture.addTodo(todos, "Book the dentist", true);
        fixture.addTodo(todos, "Water the plants", false, true);
        fixture.addTodo(todos, "Read chapter four of the handbook");
        fixture.addTodo(todos, "Pay the electricity bill", false, true);
        fixture.addTodo(todos, "Prepare the slides for Monday", true);
        return todos;
    }

    readonly property TodoService empty: fixture.makeTodos()
    readonly property TodoService lost: fixture.makeTodos('{"items":[{"title":"Answer the landl')
    readonly property TodoService six: fillSix(fixture.makeTodos())
    readonly property TodoService afterDelete: {
        const todos = fillSix(fixture.makeTodos());
        fixture.deleteTodo(todos, "Read chapter four of the handbook");
        return todos;
    }
    readonly property TodoService asking: fillSix(fixture.makeTodos())
    readonly property TodoService outsideTitles: {
        const todos = fixture.makeTodos();
        fixture.addTodo(todos, "שלום עולם משימה");
        fixture.addTodo(todos, "مراجعة التقرير قبل الاجتماع", true);
        fixture.addTodo(todos, "Pack for the trip\nsocks, charger, passport\nbook");
        fixture.addTodo(todos, "לקנות חלב", false, true);
        return todos;
    }
    readonly property TimerService running: {
        const timers = fixture.makeTimers();
        timers.toggle();
        return timers;
    }

    Column {
        id: column
        x: 20
        y: 20
        spacing: 14

        PageStage {
            caption: "no todos"
            TodosView {
                anchors.fill: parent
                todos: gallery.empty; timers: fixture.timers; tools: fixture.tools; vm: fixture.vm
                session: fixture.todosSession
            }
        }
        PageStage {
            caption: "the stored list could not be read: the empty state names the copy kept"
            TodosView {
                anchors.fill: parent
                todos: gallery.lost; timers: fixture.timers; tools: fixture.tools; vm: fixture.vm
                session: fixture.todosSession
            }
        }
        PageStage {
            caption: "six todos: starred first, then open, then done (latest first)"
            TodosView {
                anchors.fill: parent
                todos: gallery.six; timers: fixture.timers; tools: fixture.tools; vm: fixture.vm
                session: fixture.todosSession
            }
        }
        PageStage {
            caption: "a todo just deleted: the undo bar"
            TodosView {
                anchors.fill: parent
                todos: gallery.afterDelete; timers: fixture.timers; tools: fixture.tools; vm: fixture.vm
                session: fixture.todosSession
            }
        }
        PageStage {
            caption: "focus on a todo while the timer runs: the page asks first"
            TodosView {
                id: askingView
                anchors.fill: parent
                todos: gallery.asking; timers: gallery.running; tools: fixture.tools; vm: fixture.vm
                session: fixture.todosSession
                Timer {
                    interval: 50
                    running: true
                    onTriggered: gallery.find(gallery.find(askingView, "todoRow_Book the dentist"), "focusButton").clicked()
                }
            }
        }
        PageStage {
            caption: "right-to-left titles and one with line breaks: after the done circle, on one line"
            TodosView {
                anchors.fill: parent
                todos: gallery.outsideTitles; timers: fixture.timers; tools: fixture.tools; vm: fixture.vm
                session: fixture.todosSession
            }
        }
    }
}
