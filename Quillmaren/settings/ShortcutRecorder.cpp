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
    if (m_hotKeys)
        m_hotKeys->setPaused(recording);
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
        break;
    case ShortcutCapture::Action::cancel:
        setRecording(false);
        break;
    case ShortcutCapture::Action::clear:
        clear();
        break;
    case ShortcutCapture::Action::record:
        // Grabbed again first, then the new chord in place of the old one.
        setRecording(false);
        m_hotKeys->setShortcut(m_name, decision.chord);
        break;
    }
    return true;
}

void ShortcutRecorder::modifiersChanged(int modifiers)
{
    if (!m_recording)
        return;
    const QString held = ShortcutCapture::heldText(Qt::KeyboardModifiers(modifiers));
    if (m_heldText == held)
        return;
    m_heldText = held;
    emit changed();
}
