#include "shell/HotKeys.hpp"

#include "shell/UserDefaults.hpp"

#include <cstdio>

HotKeys::HotKeys(GlobalHotKeys* backend, UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_backend(backend), m_defaults(defaults)
{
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
    const QString stored = m_defaults.stringValue(defaultsPrefix + name);
    if (!stored.isEmpty()) {
        if (auto chord = KeyChord::fromString(stored))
            return chord;
    }
    return defaultShortcut(name);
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
    const auto chord = shortcut(name);
    if (!chord || !m_backend)
        return;
    const QString text = chord->toString();
    switch (m_backend->grab(name, *chord)) {
    case GlobalHotKeys::GrabResult::grabbed:
        break;
    case GlobalHotKeys::GrabResult::heldByAnotherProgram:
        std::fprintf(stderr, "[!] hot key %s (%s) is held by another program\n", qPrintable(text), qPrintable(name));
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
}
