#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>

class GlobalInput;

// The shared publisher of global input: where the pointer is, left-button presses and drags,
// whether Alt (Option) is held, and Escape. The panel subscribes and decides everything else.
//
// `mouseLocation` and `optionKeyPress` are current values: read the property, then follow its
// signal. Both signals are sent on every event, also when the value did not change (a Shift
// press sends `optionKeyPress` false again); only our own windows' Enter and Leave count as a
// move just where the pointer is elsewhere than last published (a warp does; a window changing
// its shape under a still pointer does not). Coordinates are Qt's global ones (y downwards).
// Moves and drags that arrive together (one read of the input connection) are announced once,
// with the position at that moment; while the left button is held the pointer drags and
// `mouseLocation` stays where the drag began.
class EventMonitors : public QObject {
    Q_OBJECT
    Q_PROPERTY(QPointF mouseLocation READ mouseLocation NOTIFY mouseLocationChanged)
    Q_PROPERTY(bool optionKeyPress READ optionKeyPress NOTIFY optionKeyPressChanged)

public:
    // Listens to `input` (may be null: then only Escape is seen) and to this application's key
    // events. The monitors run from creation until the object is destroyed.
    explicit EventMonitors(GlobalInput* input, QObject* parent = nullptr);
    ~EventMonitors() override;

    // Makes the process-wide instance over the desktop's global input (the delegate does, at
    // launch); later calls return the same instance.
    static EventMonitors& start(GlobalInput* input);
    // The process-wide instance; made without global input if nobody started it.
    static EventMonitors& shared();

    // What becomes of an Escape press in one of our windows.
    enum class EscapeHandling {
        publish,       // published (escapeKey) and delivered to the window
        consume,       // taken where it was pressed: neither published nor delivered
        leaveToWindow, // delivered to the window only: something open there (a menu) takes it
    };
    // Decides what becomes of an Escape press in one of our windows: the panel hands in what it
    // does with Escape. Without one every press is published.
    using EscapeFilter = std::function<EscapeHandling(QObject* window)>;
    void setEscapeFilter(EscapeFilter filter) { m_escapeFilter = std::move(filter); }

    QPointF mouseLocation() const { return m_mouseLocation; }
    bool optionKeyPress() const { return m_optionKeyPress; }

signals:
    void mouseLocationChanged(QPointF location);
    void mouseDown();
    void mouseDraggingFile();
    void optionKeyPressChanged(bool held);
    // An Escape press in one of our windows that the panel neither consumed nor left to the
    // window.
    void escapeKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An Escape the filter consumes stays with its window; one it leaves to the window is only
    // delivered; any other is published and delivered. Returns whether it was consumed.
    bool handleEscape(QObject* window);

    // The monitors are shared for the life of the process; the input may go before them (a test's
    // platform does): then they see our own windows' events only.
    QPointer<GlobalInput> m_input;
    EscapeFilter m_escapeFilter;
    QPointF m_mouseLocation{0, 0};
    bool m_optionKeyPress = false;
};
