#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class HotKeys;
struct KeyChord;

// One shortcut recorder of the General page, for the hot key `name`: it shows the chord, records
// a new one from the keys pressed while it records (global hot keys are let go meanwhile, and the
// recorder's `window` holds the whole keyboard, so any chord reaches it, one another program has
// bound too) and stores it in the hot keys, which grab it at once. A chord that another
// program holds shows as such. A chord that another of the application's hot keys has is not
// taken: the recorder goes on recording and says the chord is in use. Nor is a chord no key of
// the keyboard types: the recorder goes on recording, as after a bare letter.
//
//     ShortcutRecorder { id: recorder; hotKeys: services.hotKeys; name: "toggleNotch" }
//     Keys.onPressed: (event) => event.accepted = recorder.keyPressed(event.key, event.modifiers)
class ShortcutRecorder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HotKeys* hotKeys READ hotKeys WRITE setHotKeys NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    // The window the keys reach while recording; it holds the keyboard meanwhile.
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY changed)
    Q_PROPERTY(bool recording READ isRecording NOTIFY changed)
    // The chord as the desktop writes it ("Ctrl+Alt+N"); empty without one.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // While recording: the modifiers held so far ("Ctrl+Alt+"), empty before the first.
    Q_PROPERTY(QString heldText READ heldText NOTIFY changed)
    Q_PROPERTY(bool heldElsewhere READ isHeldElsewhere NOTIFY changed)
    // While recording: the last chord pressed is another hot key's (until a modifier goes down again
    // or a bare key is refused).
    Q_PROPERTY(bool chordInUse READ isChordInUse NOTIFY changed)
    Q_MOC_INCLUDE("shell/HotKeys.hpp")

public:
    explicit ShortcutRecorder(QObject* parent = nullptr);
    ~ShortcutRecorder() override;

    HotKeys* hotKeys() const { return m_hotKeys; }
    void setHotKeys(HotKeys* hotKeys);
    QString name() const { return m_name; }
    void setName(const QString& name);
    QWindow* window() const { return m_window; }
    void setWindow(QWindow* window);
    bool isRecording() const { return m_recording; }
    QString text() const;
    QString heldText() const { return m_heldText; }
    bool isHeldElsewhere() const;
    bool isChordInUse() const { return m_chordInUse; }

    Q_INVOKABLE void startRecording();
    // Stops recording; the shortcut stays as it was.
    Q_INVOKABLE void stopRecording();
    // No shortcut for the name.
    Q_INVOKABLE void clear();
    // A key pressed while the recorder has the focus; true when the recorder took it.
    Q_INVOKABLE bool keyPressed(int key, int modifiers);
    // The held modifiers changed (a modifier went down or up).
    Q_INVOKABLE void modifiersChanged(int modifiers);

signals:
    void changed();

private:
    void setRecording(bool recording);
    // Whether another of the application's hot keys has `chord`.
    bool isAnotherHotKeys(const KeyChord& chord) const;

    // Holds the keyboard for the window while recording, lets it go otherwise.
    void holdKeyboard(bool hold);

    QPointer<HotKeys> m_hotKeys;
    QPointer<QWindow> m_window;
    QString m_name;
    bool m_recording = false;
    QString m_heldText;
    int m_heldModifiers = 0;
    bool m_chordInUse = false;
    QMetaObject::Connection m_observer;
};
