#include "tools/information/EmojiService.hpp"

#include "platform/DirectPaste.hpp"
#include "platform/Pasteboard.hpp"
#include "platform/SyntheticInput.hpp"
#include "shell/QtScheduler.hpp"
#include "storage/PersistWriter.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

#include <algorithm>

EmojiService::EmojiService(Facilities facilities, Options options, QObject* parent)
    : QObject(parent),
      m_pasteboard(facilities.pasteboard),
      m_frontmost(facilities.frontmost),
      m_input(facilities.input),
      m_scheduler(options.scheduler ? *options.scheduler : QtScheduler::main()),
      m_saves(options.saves ? *options.saves : PersistWriter::shared()),
      m_ownProcess(options.processId ? options.processId : QCoreApplication::applicationPid()),
      m_persists(options.persists)
{
    if (m_persists) {
        QString setAside;
        m_recents = cleanedRecents(m_store.load(&setAside).value_or(QStringList()));
        if (!setAside.isEmpty())
            m_notice = tr("The recent emoji could not be read. They were kept as %1.").arg(setAside);
    }
    m_canInsertDirectly = m_input.isTrusted();
    if (const auto front = m_frontmost.current())
        observeActivation(*front);
    connect(&m_frontmost, &FrontmostApplication::activated, this, &EmojiService::observeActivation);
}

EmojiService::~EmojiService() = default;

QStringList EmojiService::cleanedRecents(const QStringList& stored)
{
    QStringList cleaned;
    QSet<QString> seen;
    for (const QString& emoji : stored) {
        if (cleaned.size() >= maximumRecents)
            break;
        if (!seen.contains(emoji)) {
            seen.insert(emoji);
            cleaned.append(emoji);
        }
    }
    return cleaned;
}

QStringList EmojiService::withInserted(QStringList recents, const QString& emoji)
{
    recents.removeAll(emoji);
    recents.prepend(emoji);
    if (recents.size() > maximumRecents)
        recents.resize(maximumRecents);
    return recents;
}

void EmojiService::observeActivation(const AppProcess& app)
{
    // The window the user works in: an ordinary window of another program. The panel's own
    // windows never count, so the target stays the window that was active before it.
    if (app.isRegular && app.processId != m_ownProcess)
        m_pasteTarget = app;
}

void EmojiService::refreshPasteTarget()
{
    if (const auto front = m_frontmost.current())
        observeActivation(*front);
}

std::optional<AppProcess> EmojiService::currentTarget()
{
    refreshPasteTarget();
    if (m_pasteTarget && m_frontmost.isTerminated(*m_pasteTarget))
        m_pasteTarget.reset();
    return m_pasteTarget;
}

void EmojiService::insert(const QString& emoji)
{
    // The clipboard first, whatever follows.
    PasteboardContent content;
    content.text = emoji;
    m_pasteboard.write(content);
    setLastInserted(emoji);
    // Copied, until the paste keystroke has really been posted.
    setLastWasPasted(false);
    const quint64 insertion = ++m_insertions;

    if (checkDirectInsertion()) {
        if (const auto target = currentTarget()) {
            // The focus goes back to that window; the keystroke follows once it has it.
            m_frontmost.activate(*target);
            std::erase_if(m_pastes, [](const ScheduledWork& work) { return !work.isPending(); });
            QPointer<EmojiService> self(this);
            m_pastes.push_back(m_scheduler.after(pasteDelay, [self, target = *target, insertion] {
                if (self)
                    self->pasteInto(target, insertion);
            }));
        }
    }

    // In place: observers hear of it every time, also when the emoji already was first.
    m_recents = withInserted(std::move(m_recents), emoji);
    emit recentsChanged();
    if (!m_notice.isEmpty()) {
        m_notice.clear();
        emit noticeChanged();
    }
    if (m_persists)
        m_saves.run([store = m_store, recents = m_recents] { store.save(recents); });
}

void EmojiService::pasteInto(const AppProcess& target, quint64 insertion)
{
    // Posted only while that window's application is in front, and only if it really went out.
    const bool posted = DirectPaste::post(m_input, m_pasteboard, target);
    if (posted && insertion == m_insertions)
        setLastWasPasted(true);
}

bool EmojiService::checkDirectInsertion()
{
    setCanInsertDirectly(m_input.refresh());
    return m_canInsertDirectly;
}

void EmojiService::setLastInserted(const QString& emoji)
{
    if (m_lastInserted == emoji)
        return;
    m_lastInserted = emoji;
    emit lastInsertedChanged();
}

void EmojiService::setLastWasPasted(bool pasted)
{
    if (m_lastWasPasted == pasted)
        return;
    m_lastWasPasted = pasted;
    emit lastWasPastedChanged();
}

void EmojiService::setCanInsertDirectly(bool can)
{
    if (m_canInsertDirectly == can)
        return;
    m_canInsertDirectly = can;
    emit canInsertDirectlyChanged();
}
