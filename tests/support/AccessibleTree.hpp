#pragma once

#include <QList>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

// Another program's accessibility tree, read as a screen reader reads it: over AT-SPI, on the
// session's accessibility bus, where Qt's bridge publishes the accessible items of the program's
// windows with their roles, names, states and places on the screen. x11 tests find what the real
// program shows through it instead of reading the screen: a name is the program's own text, so it
// cannot be misread, and an item's place is where a click on it lands.
//
// The accessibility bus is started on the session bus by `prepareSession()` (ProgramUnderTest
// does it before the start); a program takes part when its environment carries `environment()`'s
// switch (Qt's bridge stays off while no screen reader asks for it). Reads never block for long:
// every call on the bus has a time limit, and waits are waits for a condition with `patience`.

// One item as the bridge describes it.
struct AccessibleItem {
    // AT-SPI's state numbers (a few; the protocol has more).
    enum State : int {
        active = 1, checked = 4, editable = 7, enabled = 8, focusable = 11, focused = 12, selected = 23, showing = 25
    };

    QString role; // AT-SPI's role name: "push button", "label", "check box", "radio button", "text", ...
    QString name;
    QString description;
    QRect extents; // on the screen
    quint64 states = 0;
    QString path;    // the item's object path, for the text it holds
    int parent = -1; // index of the parent in the read, -1 for the program's root
    int depth = 0;

    bool has(State state) const { return states & (quint64(1) << state); }
    QPoint centre() const { return extents.center(); }
    // One line for failure messages: role, name, description, place and the states above.
    QString describe() const;
};

class AccessibleTree {
public:
    using Items = QList<AccessibleItem>;
    using Match = std::function<bool(const AccessibleItem&)>;

    // Starts the session's accessibility bus (asking the session bus for its address) and its
    // registry, so that a program started after this joins them; false, with the reason in
    // `error`, when the session has none (the at-spi2-core package is missing or there is no
    // session bus).
    static bool prepareSession(QString* error = nullptr);
    // `base` with the switch that turns the program's accessibility bridge on.
    static QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment());

    // The tree of the process `processId` (found on the bus by its process id once it has joined).
    explicit AccessibleTree(qint64 processId);

    // The items on screen now (the showing ones below the program's root), depth first: a parent
    // before its children, siblings in their order. Empty while the program has not joined.
    Items read();
    // The characters of an item that holds text (an editor, a field), from the bus.
    QString text(const AccessibleItem& item);
    // Does the item's action `action` ("Press", "Toggle", "Increase"), as a screen reader does on
    // the user's command; false when the item has no such action or the call failed.
    bool act(const AccessibleItem& item, const QString& action);

    // Waits (at most `patience` ms) until an item on screen satisfies `match`; returns it.
    std::optional<AccessibleItem> waitFor(const Match& match, int patience);
    // The same, once the item has stood still for a while (several reads over a quarter of a
    // second in the same place): the panel's pages slide and scale into place, and a click is
    // aimed at where the item stays.
    std::optional<AccessibleItem> waitForStill(const Match& match, int patience);
    // Waits until the whole tree on screen satisfies `holds`.
    bool waitUntil(const std::function<bool(const Items&)>& holds, int patience);

    // The last read, one item a line, indented by depth: for failure messages.
    QString lastRead() const;

    // Matches.
    static Match named(const QString& name, const QString& role = {});
    static Match nameContains(const QString& part, const QString& role = {});
    // The children (direct or deeper) of the item at `index` in `items` that satisfy `match`.
    static Items below(const Items& items, int index, const Match& match);

private:
    bool join();

    qint64 m_processId;
    QString m_service; // the program's unique name on the accessibility bus
    Items m_last;
};
