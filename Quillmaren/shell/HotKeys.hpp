#pragma once

#include "Scheduler.hpp"
#include "platform/GlobalHotKeys.hpp"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

class UserDefaults;

// The application's named global hot keys. Each name has a default chord; a chord the user
// recorded is kept in the user defaults under `defaultsPrefix` + the name, as portable text
// ("Ctrl+Alt+N"), and an empty text there means the user cleared the name's chord. A name is
// grabbed once, when its first handler is registered, and lives for the process; a chord
// recorded later replaces the grab at once. Names may have the same chord: each keeps it whatever
// the others record, and its release runs the handlers of all of them, in the order their names
// were first registered. A chord that another program already holds is reported with one "[!] "
// line and otherwise ignored, so the start goes on.
//
// At that first grab the holder may be the instance this one replaces, still on its way out (the
// display frees a client's grabs only once it has seen the client go): a chord held elsewhere is
// tried again every `handOverRetryInterval` for `handOverPatience` before it counts as held by
// another program. Meanwhile nothing is reported. A chord recorded, cleared or paused meanwhile
// ends the retries.
//
// A chord reported as held by another program is still taken once that program lets it go (the
// instance being replaced may have been stopped, and quit only after the patience ran out): it is
// tried again after `heldElsewhereFirstRetry`, then after twice as long each time, at most
// `heldElsewhereLongestRetry` apart, until `heldElsewherePatience` has passed since the report.
// Once it is taken, nothing is tried any more. When the keyboard's layout changes and chords move
// to other keys, every name is grabbed again: one that lands on a key another program holds is
// reported and tried again the same way, one no key typed before is taken now that one does.
class HotKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")

public:
    static inline const QString toggleNotch = QStringLiteral("toggleNotch");
    static inline const QString grabText = QStringLiteral("grabText");
    static inline const QString screenshot = QStringLiteral("screenshot");
    static inline const QString defaultsPrefix = QStringLiteral("KeyboardShortcuts_");
    static constexpr double handOverPatience = 5.0;
    static constexpr double handOverRetryInterval = 0.1;
    static constexpr double heldElsewhereFirstRetry = 1.0;
    static constexpr double heldElsewhereLongestRetry = 60.0;
    static constexpr double heldElsewherePatience = 900.0;

    // `backend` may be null (no display): handlers are then never run. `scheduler` times the
    // retries of the first grab (null: the main-thread scheduler).
    HotKeys(GlobalHotKeys* backend, UserDefaults& defaults, Scheduler* scheduler = nullptr, QObject* parent = nullptr);

    // The default chord of a name: Ctrl+Alt+N, Ctrl+Alt+T, Ctrl+Alt+S; none for other names.
    static std::optional<KeyChord> defaultShortcut(const QString& name);
    // The user's recorded chord of `name`; none when the user cleared it; else its default.
    std::optional<KeyChord> shortcut(const QString& name) const;
    // How the desktop writes a chord ("Ctrl+Alt+N"): its modifiers, then its key.
    static QString displayText(const KeyChord& chord);
    // The display text of the chord of `name`, empty when it has none.
    Q_INVOKABLE QString shortcutText(const QString& name) const;

    // Stores `chord` for `name` (none: cleared) and, when the name is grabbed, grabs the new
    // chord in place of the old one at once. A chord no key of the keyboard types is refused
    // (false) while the name is grabbed: the old chord stays.
    bool setShortcut(const QString& name, const std::optional<KeyChord>& chord);
    // Whether the chord of `name` could not be grabbed because another program holds it.
    Q_INVOKABLE bool isHeldElsewhere(const QString& name) const;

    // While paused, no chord is grabbed, so a recorder can take any key; resuming grabs again.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }

    // Runs `handler` on every release of the chord of `name` while `context` exists.
    void onKeyUp(const QString& name, QObject* context, std::function<void()> handler);

signals:
    // The chord of `name`, or whether it could be grabbed, changed.
    void shortcutChanged(const QString& name);

private:
    void ensureGrabbed(const QString& name);
    // `patience`: how long a chord held elsewhere is still tried again before it is reported.
    void grab(const QString& name, double patience = 0);
    // The later tries of a chord reported as held elsewhere: the next one after `wait`, when
    // `waited` and the wait are within the patience.
    void retryLater(const QString& name, double wait, double waited);

    QPointer<GlobalHotKeys> m_backend;
    UserDefaults& m_defaults;
    Scheduler& m_scheduler;
    QHash<QString, std::shared_ptr<ScheduledWork>> m_retries;
    QSet<QString> m_created;
    QSet<QString> m_heldElsewhere;
    bool m_paused = false;
};
