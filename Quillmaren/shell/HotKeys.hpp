#pragma once

#include "platform/GlobalHotKeys.hpp"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class UserDefaults;

// The application's named global hot keys. Each name has a default chord; a chord the user
// recorded is kept in the user defaults under `defaultsPrefix` + the name, as portable text
// ("Ctrl+Alt+N"). A name is grabbed once, when its first handler is registered, and lives for
// the process. A chord that another program already holds is reported with one "[!] " line and
// otherwise ignored, so the start goes on.
class HotKeys : public QObject {
    Q_OBJECT

public:
    static inline const QString toggleNotch = QStringLiteral("toggleNotch");
    static inline const QString grabText = QStringLiteral("grabText");
    static inline const QString screenshot = QStringLiteral("screenshot");
    static inline const QString defaultsPrefix = QStringLiteral("KeyboardShortcuts_");

    // `backend` may be null (no display): handlers are then never run.
    HotKeys(GlobalHotKeys* backend, UserDefaults& defaults, QObject* parent = nullptr);

    // The default chord of a name: Ctrl+Alt+N, Ctrl+Alt+T, Ctrl+Alt+S; none for other names.
    static std::optional<KeyChord> defaultShortcut(const QString& name);
    // The user's recorded chord of `name`, else its default.
    std::optional<KeyChord> shortcut(const QString& name) const;

    // Runs `handler` on every release of the chord of `name` while `context` exists.
    void onKeyUp(const QString& name, QObject* context, std::function<void()> handler);

private:
    void ensureGrabbed(const QString& name);

    QPointer<GlobalHotKeys> m_backend;
    UserDefaults& m_defaults;
    QSet<QString> m_created;
};
