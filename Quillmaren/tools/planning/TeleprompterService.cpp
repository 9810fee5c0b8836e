#include "tools/planning/TeleprompterService.hpp"

#include "Clock.hpp"
#include "platform/WorkQueue.hpp"
#include "shell/QtScheduler.hpp"
#include "storage/JSONStore.hpp"
#include "storage/Places.hpp"

TeleprompterService::TeleprompterService(QObject* parent) : TeleprompterService(Setup{}, parent) {}

TeleprompterService::TeleprompterService(Setup setup, QObject* parent)
    : QObject(parent),
      m_now(setup.clock ? *setup.clock : Clock::system()),
      m_ownWriter(setup.writer
                      ? nullptr
                      : WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".teleprompter"))),
      m_writer(setup.writer ? *setup.writer : *m_ownWriter),
      m_scriptFile(App::supportDirectory() + QStringLiteral("/Teleprompter/script.txt"),
                   setup.scheduler ? *setup.scheduler : QtScheduler::main(), m_writer,
                   {DebouncedTextFile::editedLimit, this, [this](const DebouncedTextFile::Outcome& outcome) { saved(outcome); }}),
      m_settingsStore(std::make_unique<JSONStore<TeleprompterSettings>>(QStringLiteral("Teleprompter/settings.json")))
{
    m_clock.startDate = m_now.now();
    m_settings = m_settingsStore->load().value_or(TeleprompterSettings{});
    // The text is drawn at this size: a stored size is held to what the size slider offers.
    m_settings.fontSize = Teleprompter::boundedFontSize(m_settings.fontSize);
    QString setAside;
    m_script = m_scriptFile.load(&setAside);
    if (!setAside.isEmpty())
        m_notice.setUnreadable(tr("The script could not be read. It was kept as %1.").arg(setAside));
    // Only a script without any character opens the editor; white space is something to read.
    m_isEditing = m_script.isEmpty();
}

TeleprompterService::~TeleprompterService() = default;

const QString& TeleprompterService::settingsURL() const
{
    return m_settingsStore->url();
}

void TeleprompterService::setScript(const QString& script)
{
    if (!m_scriptFile.edit(m_script, script))
        return;
    emit scriptChanged();
    if (m_notice.edited(!m_script.isEmpty()))
        emit noticeChanged();
}

void TeleprompterService::saved(const DebouncedTextFile::Outcome& outcome)
{
    if (m_notice.saved(outcome, m_scriptFile.maximumBytes(),
                       tr("This script is too large to be saved (over %1). Shorten it to keep your changes."),
                       tr("The script could not be saved: %1")))
        emit noticeChanged();
}

void TeleprompterService::setSpeed(double speed)
{
    const bool changed = !(speed == m_settings.speed);
    m_settings.speed = speed;
    if (changed)
        emit speedChanged();
    saveSettings();
}

void TeleprompterService::setFontSize(double requested)
{
    const double fontSize = Teleprompter::boundedFontSize(requested);
    const bool changed = !(fontSize == m_settings.fontSize);
    m_settings.fontSize = fontSize;
    if (changed)
        emit fontSizeChanged();
    saveSettings();
}

void TeleprompterService::setMirrored(bool mirrored)
{
    const bool changed = mirrored != m_settings.isMirrored;
    m_settings.isMirrored = mirrored;
    if (changed)
        emit isMirroredChanged();
    saveSettings();
}

void TeleprompterService::setEditing(bool editing)
{
    if (editing == m_isEditing)
        return;
    m_isEditing = editing;
    emit isEditingChanged();
}

void TeleprompterService::setRunning(bool running)
{
    if (running == m_clock.isRunning)
        return;
    m_clock.isRunning = running;
    emit isRunningChanged();
}

double TeleprompterService::currentOffset() const
{
    return offset(m_now.now());
}

void TeleprompterService::play(Date date)
{
    if (m_clock.isRunning)
        return;
    m_clock.play(date);
    emit isRunningChanged();
}

void TeleprompterService::pause(Date date)
{
    if (!m_clock.isRunning)
        return;
    m_clock.pause(date, m_settings.speed);
    emit isRunningChanged();
}

void TeleprompterService::play()
{
    play(m_now.now());
}

void TeleprompterService::pause()
{
    pause(m_now.now());
}

void TeleprompterService::jump(double delta, double limit)
{
    m_clock.jump(delta, limit, m_now.now(), m_settings.speed);
}

void TeleprompterService::flush()
{
    m_scriptFile.flush(m_script);
}

void TeleprompterService::waitForSaves()
{
    m_writer.flush();
}

void TeleprompterService::saveSettings()
{
    m_writer.run([store = *m_settingsStore, settings = m_settings] { store.save(settings); });
}
