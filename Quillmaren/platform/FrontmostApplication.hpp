#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

// A running application as the window system shows it: the process, its application identifier
// and whether it is an ordinary application the user works in.
struct AppProcess {
    // How the application takes a paste from the keyboard. Most take Ctrl+V. In a terminal Ctrl+V
    // types a control character: terminals paste with Ctrl+Shift+V. xterm and its kin have no key
    // for the clipboard at all; their Shift+Insert pastes the primary selection. In Emacs Ctrl+V
    // scrolls, and Shift+Insert yanks the clipboard. gvim has no key that pastes in every mode
    // (Ctrl+V there quotes the next key typed): nothing is typed into it.
    enum class PasteStyle { standard, terminal, primarySelection, shiftInsert, byHand };

    qint64 processId = 0;
    // The application's identifier: its desktop-file id without ".desktop" where one matches,
    // else what its windows name it by; nothing when it has no name at all.
    std::optional<QString> bundleIdentifier;
    // An ordinary application window (not a panel, dock, desktop, or a window kept out of the task
    // bar) of another program.
    bool isRegular = false;
    // The window system's handle of the window that was active (0 when unknown).
    quint64 window = 0;
    PasteStyle pasteStyle = PasteStyle::standard;

    friend bool operator==(const AppProcess&, const AppProcess&) = default;
};

Q_DECLARE_METATYPE(AppProcess)

// The application in front: which one it is, announcements when another one comes to the front
// (sent by the window system, never polled), and bringing one back to the front.
class FrontmostApplication : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The application whose window is active now, or nothing (no active window, or a window of
    // no known process).
    virtual std::optional<AppProcess> current() const = 0;
    // True once the application's process has ended.
    virtual bool isTerminated(const AppProcess& app) const = 0;
    // Asks for a window of the application to be raised and given the keyboard focus. False when
    // the application has no window or the request cannot be made; true says only that it was
    // asked: whether the window really came to the front shows in current().
    virtual bool activate(const AppProcess& app) = 0;

signals:
    // Another application came to the front.
    void activated(const AppProcess& app);
};
