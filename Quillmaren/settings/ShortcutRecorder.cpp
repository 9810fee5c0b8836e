#include "settings/ShortcutRecorder.hpp"

#include "settings/ShortcutCapture.hpp"
#include "shell/HotKeys.hpp"

ShortcutRecorder::ShortcutRecorder(QObject* parent) : QObject(parent) {}

ShortcutRecorder::~ShortcutRecorder()
{
    setRecording(false);
}

void ShortcutRecorder::setHotKeys(HotKeys* hotKeys)
{
    if (m_hotKeys == hotKeys)
        return;
    setRecording(false);
    disconnect(m_observer);
    m_hotKeys = hotKeys;
    if (m_hotKeys) {
        m_observer = connect(m_hotKeys, &HotKeys::shortcutChanged, this, [this](const QString& name) {
            if (name == m_name)
                emit changed();
        });
    }
    emit changed();
}

void ShortcutRecorder::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit changed();
}

void ShortcutRecorder::setWindow(QWindow* window)
{
    if (m_window == window)
        return;
    holdKeyboard(false);
    m_window = window;
    holdKeyboard(m_recording);
    emit changed();
}

void ShortcutRecorder::holdKeyboard(bool hold)
{
    // A chord another program has bound (a desktop's own shortcut) would go to that program
    // and never reach the recorder, which would then wait with half a chord shown.
    if (m_window)
        m_window->setKeyboardGrabEnabled(hold);
}

QString ShortcutRecorder::text() const
{
    return m_hotKeys ? m_hotKeys->shortcutText(m_name) : QString();
}

bool ShortcutRecorder::isHeldElsewhere() const
{
    return m_hotKeys && m_hotKeys->isHeldElsewhere(m_name);
}

void ShortcutRecorder::setRecording(bool recording)
{
    if (m_recording == recording)
        return;
    m_recording = recording;
    m_heldText.clear();
    m_heldModifiers = 0;
    m_chordInUse = false;
    if (m_hotKeys)
        m_hotKeys->setPaused(recording);
    holdKeyboard(recording);
    emit changed();
}

void ShortcutRecorder::startRecording()
{
    if (m_hotKeys)
        setRecording(true);
}

void ShortcutRecorder::stopRecording()
{
    setRecording(false);
}

void ShortcutRecorder::clear()
{
    setRecording(false);
    if (m_hotKeys)
        m_hotKeys->setShortcut(m_name, std::nullopt);
}

bool ShortcutRecorder::keyPressed(int key, int modifiers)
{
    if (!m_recording)
        return false;
    const ShortcutCapture::Decision decision = ShortcutCapture::decide(key, Qt::KeyboardModifiers(modifiers));
    switch (decision.action) {
    case ShortcutCapture::Action::ignore:
        modifiersChanged(modifiers);
        break;
    case ShortcutCapture::Action::refuse:
        // A new try, refused: the word on the chord before is no longer about what was pressed.
        if (m_chordInUse) {
            m_chordInUse = false;
            emit changed();
        }
        break;
    case ShortcutCapture::Action::cancel:
        setRecording(false);
        break;
    case ShortcutCapture::Action::clear:
        clear();
        break;
    case ShortcutCapture::Action::record:
        if (isAnotherHotKeys(*decision.chord)) {
            m_chordInUse = true;
            emit changed();
            break;
        }
        // Grabbed again first, then the new chord in place of the old one; a chord no key of
        // this keyboard types is refused as a bare letter is, and the recording goes on.
        setRecording(false);
        if (!m_hotKeys->setShortcut(m_name, decision.chord))
            setRecording(true);
        break;
    }
    return true;
}

void ShortcutRecorder::modifiersChanged(int modifiers)
{
    if (!m_recording)
        return;
    // A modifier went down: a new chord begins, and the word on the last one goes. (Letting go of
    // the last chord's keys keeps it.)
    if (modifiers & ~m_heldModifiers)
        m_chordInUse = false;
    m_heldModifiers = modifiers;
    const QString held = ShortcutCapture::heldText(Qt::KeyboardModifiers(modifiers));
    if (m_heldText == held)
        return;
    m_heldText = held;
    emit changed();
}

bool ShortcutRecorder::isAnotherHotKeys(const KeyChord& chord) const
{
    for (const QString& name : {HotKeys::toggleNotch, HotKeys::grabText, HotKeys::screenshot}) {
        if (name != m_name && m_hotKeys->shortcut(name) == chord)
            return true;
    }
    return false;
}
