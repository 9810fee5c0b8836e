#include "shell/HotKeys.hpp"

#include "shell/QtScheduler.hpp"
#include "storage/UserDefaults.hpp"

#include <QKeySequence>

#include <algorithm>
#include <cstdio>

HotKeys::HotKeys(GlobalHotKeys* backend, UserDefaults& defaults, Scheduler* scheduler, QObject* parent)
    : QObject(parent), m_backend(backend), m_defaults(defaults), m_scheduler(scheduler ? *scheduler : QtScheduler::main())
{
    // A chord no key typed may be typed now, one may have moved onto a key another program holds:
    // each grab tells, and one held elsewhere is reported and tried again as at the start.
    if (m_backend) {
        connect(m_backend, &GlobalHotKeys::keysMoved, this, [this] {
            if (m_paused)
                return;
            for (const QString& name : QSet<QString>(m_created))
                grab(name);
        });
    }
}

std::optional<KeyChord> HotKeys::defaultShortcut(const QString& name)
{
    const Qt::KeyboardModifiers modifiers = Qt::ControlModifier | Qt::AltModifier;
    if (name == toggleNotch)
        return KeyChord{Qt::Key_N, modifiers};
    if (name == grabText)
        return KeyChord{Qt::Key_T, modifiers};
    if (name == screenshot)
        return KeyChord{Qt::Key_S, modifiers};
    return std::nullopt;
}

std::optional<KeyChord> HotKeys::shortcut(const QString& name) const
{
    const QString key = defaultsPrefix + name;
    if (m_defaults.contains(key)) {
        const QString stored = m_defaults.stringValue(key);
        if (stored.isEmpty())
            return std::nullopt;
        if (auto chord = KeyChord::fromString(stored))
            return chord;
    }
    return defaultShortcut(name);
}

// The modifiers' names in a shown shortcut come from Qt's "QShortcut" texts; they are in this
// program's string tables as each language's keyboards print them (a German one says "Strg"), so a
// recorded shortcut reads as the hints beside it do.
[[maybe_unused]] static constexpr const char* modifierNames[] = {
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"), QT_TRANSLATE_NOOP("QShortcut", "Shift"),
    QT_TRANSLATE_NOOP("QShortcut", "Alt"), QT_TRANSLATE_NOOP("QShortcut", "Meta")};

QString HotKeys::displayText(const KeyChord& chord)
{
    return QKeySequence(QKeyCombination(chord.modifiers, chord.key)).toString(QKeySequence::NativeText);
}

QString HotKeys::shortcutText(const QString& name) const
{
    const auto chord = shortcut(name);
    return chord ? displayText(*chord) : QString();
}

bool HotKeys::setShortcut(const QString& name, const std::optional<KeyChord>& chord)
{
    if (chord && m_backend && !m_paused && m_created.contains(name)
        && m_backend->grab(name, *chord) == GlobalHotKeys::GrabResult::unsupportedKey) {
        // No key of this keyboard types it: a hot key that could never be pressed would take the
        // place of one that works. The old chord stays.
        grab(name);
        return false;
    }
    m_defaults.setValue(defaultsPrefix + name, chord ? chord->toString() : QString());
    if (m_created.contains(name))
        grab(name);
    emit shortcutChanged(name);
    return true;
}

bool HotKeys::isHeldElsewhere(const QString& name) const
{
    return m_heldElsewhere.contains(name);
}

void HotKeys::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    for (const QString& name : std::as_const(m_created)) {
        if (m_paused) {
            m_retries.remove(name);
            if (m_backend)
                m_backend->ungrab(name);
        } else {
            grab(name);
        }
    }
}

void HotKeys::onKeyUp(const QString& name, QObject* context, std::function<void()> handler)
{
    ensureGrabbed(name);
    if (!m_backend)
        return;
    connect(m_backend, &GlobalHotKeys::released, context, [name, handler = std::move(handler)](const QString& which) {
        if (which == name)
            handler();
    });
}

void HotKeys::ensureGrabbed(const QString& name)
{
    if (m_created.contains(name))
        return;
    m_created.insert(name);
    grab(name, handOverPatience);
}

void HotKeys::grab(const QString& name, double patience)
{
    m_retries.remove(name);
    const bool wasHeld = m_heldElsewhere.remove(name);
    if (!m_backend || m_paused) {
        if (wasHeld)
            emit shortcutChanged(name);
        return;
    }
    const auto chord = shortcut(name);
    if (!chord) {
        m_backend->ungrab(name);
        if (wasHeld)
            emit shortcutChanged(name);
        return;
    }
    const QString text = chord->toString();
    switch (m_backend->grab(name, *chord)) {
    case GlobalHotKeys::GrabResult::grabbed:
        break;
    case GlobalHotKeys::GrabResult::heldByAnotherProgram:
        if (patience > 0) {
            // Perhaps the instance we replace, not gone yet: ask again shortly, report nothing yet.
            const double left = patience - handOverRetryInterval;
            m_retries.insert(name, std::make_shared<ScheduledWork>(m_scheduler.after(
                                       handOverRetryInterval, [this, name, left] { grab(name, left); })));
            if (wasHeld)
                emit shortcutChanged(name);
            return;
        }
        m_heldElsewhere.insert(name);
        std::fprintf(stderr, "[!] hot key %s (%s) is held by another program\n", qPrintable(text), qPrintable(name));
        retryLater(name, heldElsewhereFirstRetry, 0);
        break;
    case GlobalHotKeys::GrabResult::unsupportedKey:
        std::fprintf(stderr, "[!] hot key %s (%s) cannot be typed on this keyboard\n", qPrintable(text),
                     qPrintable(name));
        break;
    case GlobalHotKeys::GrabResult::unavailable:
        std::fprintf(stderr, "[!] hot key %s (%s) is not available without a display\n", qPrintable(text),
                     qPrintable(name));
        break;
    }
    if (wasHeld != m_heldElsewhere.contains(name))
        emit shortcutChanged(name);
}

void HotKeys::retryLater(const QString& name, double wait, double waited)
{
    if (waited + wait > heldElsewherePatience)
        return;
    m_retries.insert(name, std::make_shared<ScheduledWork>(m_scheduler.after(wait, [this, name, wait, waited] {
        m_retries.remove(name);
        const auto chord = shortcut(name);
        if (!m_backend || m_paused || !chord || !m_heldElsewhere.contains(name))
            return;
        if (m_backend->grab(name, *chord) == GlobalHotKeys::GrabResult::heldByAnotherProgram) {
            retryLater(name, std::min(wait * 2, heldElsewhereLongestRetry), waited + wait);
            return;
        }
        // Taken now (or the keyboard changed meanwhile): as a grab of the chord tells it.
        grab(name);
    })));
}
