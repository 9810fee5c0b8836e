#include "tools/planning/NotesService.hpp"

#include "platform/WorkQueue.hpp"
#include "shell/QtScheduler.hpp"
#include "storage/Places.hpp"

#include <cstdio>

namespace {
QString noteLocation()
{
    return App::supportDirectory() + QStringLiteral("/Notes/quicknote.txt");
}

void reportFailure(const QString& error)
{
    const QByteArray line = QStringLiteral("[!] failed to save note: %1\n").arg(error).toUtf8();
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}
} // namespace

NotesService::NotesService(QObject* parent) : NotesService(Setup{}, parent) {}

NotesService::NotesService(Setup setup, QObject* parent)
    : QObject(parent),
      m_ownWriter(setup.writer ? nullptr
                               : WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".notes"))),
      m_writer(setup.writer ? *setup.writer : *m_ownWriter),
      m_ownCounter(setup.counter ? nullptr
                                 : WorkQueue::serial(QLatin1String(App::bundleIdentifier) + QStringLiteral(".notecounts"))),
      m_counter(setup.counter ? *setup.counter : *m_ownCounter),
      m_file(noteLocation(), setup.scheduler ? *setup.scheduler : QtScheduler::main(), m_writer,
             {setup.maximumBytes, this, [this](const DebouncedTextFile::Outcome& outcome) { saved(outcome); }})
{
    QString setAside;
    m_text = m_file.load(&setAside);
    if (!setAside.isEmpty())
        m_notice.setUnreadable(tr("The quick note could not be read. It was kept as %1.").arg(setAside));
}

NotesService::~NotesService() = default;

void NotesService::setText(const QString& text)
{
    if (!m_file.edit(m_text, text))
        return;
    emit textChanged();
    // Said once: a new note under way ends the word about the old one.
    if (m_notice.edited(!m_text.isEmpty()))
        emit noticeChanged();
}

void NotesService::saved(const DebouncedTextFile::Outcome& outcome)
{
    if (outcome.kind != DebouncedTextFile::Outcome::Kind::written)
        reportFailure(outcome.error);
    if (m_notice.saved(outcome, m_file.maximumBytes(),
                       tr("This note is too large to be saved (over %1). Shorten it to keep your changes."),
                       tr("The note could not be saved: %1")))
        emit noticeChanged();
}

void NotesService::flush()
{
    m_file.flush(m_text);
}

void NotesService::waitForSaves()
{
    m_writer.flush();
}
