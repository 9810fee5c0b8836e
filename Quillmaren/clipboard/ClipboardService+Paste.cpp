// Writing clips back to the clipboard and pasting them into the application used before.
//
// A paste is a chain of short waits on the scheduler: each step runs after its wait and schedules
// the next one in `m_pasteTask`, so cancelling that handle (a new paste, a plain copy) stops the
// chain at its next wait, without a keystroke or a message.
#include "clipboard/ClipboardService.hpp"

#include "Clock.hpp"
#include "platform/DirectPaste.hpp"
#include "platform/Pasteboard.hpp"
#include "platform/SyntheticInput.hpp"

#include <QFile>
#include <QPointer>

bool ClipboardService::write(const ClipboardItem& clip)
{
    PasteboardContent content;
    switch (clip.kind()) {
    case ClipboardItem::Kind::text:
    case ClipboardItem::Kind::link: {
        // A large text is read from its file, before the clipboard is touched.
        std::optional<QString> text = wholeText(clip);
        if (!text) {
            setActionMessage(tr("Text file is missing"));
            return false;
        }
        content.text = std::move(*text);
        break;
    }
    case ClipboardItem::Kind::image: {
        // Read before the clipboard is touched: without its file the clip has nothing to paste,
        // and the clipboard keeps what it held.
        const QString path = imagePath(clip.imageFileName());
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            setActionMessage(tr("Image file is missing"));
            return false;
        }
        QByteArray png = file.readAll();
        if (file.error() != QFileDevice::NoError || png.isEmpty()) {
            setActionMessage(tr("Image file is missing"));
            return false;
        }
        content.png = std::move(png);
        break;
    }
    case ClipboardItem::Kind::file:
        content.filePaths = clip.filePaths();
        break;
    }
    m_lastChangeCount = m_pasteboard.write(content);
    return true;
}

void ClipboardService::copy(const ClipboardItem& clip)
{
    cancelPasteTask();
    setActionMessage(tr("Copied"), true);
    write(clip);
}

void ClipboardService::refreshPasteTarget()
{
    if (const auto front = m_frontmost.current())
        observeActivation(*front);
}

void ClipboardService::cancelPasteTask()
{
    m_pasteTask.cancel();
}

void ClipboardService::after(double seconds, std::function<void()> next)
{
    QPointer<ClipboardService> self(this);
    m_pasteTask = m_scheduler.after(seconds, [self, next = std::move(next)] {
        if (self)
            next();
    });
}

void ClipboardService::pasteIntoPreviousApp(const ClipboardItem& clip)
{
    refreshPasteTarget();
    cancelPasteTask();
    setActionMessage(tr("Copied"), true);
    if (!write(clip))
        return;
    if (!m_input.isTrusted()) {
        setActionMessage(tr("Copied. Enable Accessibility to paste directly."));
        return;
    }
    if (!m_pasteTarget || m_frontmost.isTerminated(*m_pasteTarget)) {
        setActionMessage(tr("Copied. Switch to a destination app and try again."));
        return;
    }
    const qint64 written = m_pasteboard.changeCount();
    if (!m_frontmost.activate(*m_pasteTarget)) {
        setActionMessage(tr("Copied. Could not focus the destination app."));
        return;
    }
    waitForTarget(*m_pasteTarget, written, 1);
}

void ClipboardService::waitForTarget(AppProcess target, qint64 changeCount, int attempt)
{
    after(focusAttemptInterval, [this, target, changeCount, attempt] {
        // Something else was copied meanwhile, or the target went away: the paste is off.
        if (m_pasteboard.changeCount() != changeCount || m_frontmost.isTerminated(target))
            return;
        const std::optional<AppProcess> front = m_frontmost.current();
        if (front && front->processId == target.processId) {
            if (m_input.isTrusted() && DirectPaste::post(m_input, m_pasteboard, target))
                setActionMessage(tr("Paste sent"), true);
            else
                setActionMessage(tr("Copied. Paste manually in your destination app."));
            return;
        }
        if (attempt >= focusAttempts) {
            setActionMessage(tr("Copied. Paste manually in your destination app."));
            return;
        }
        waitForTarget(target, changeCount, attempt + 1);
    });
}

void ClipboardService::pasteTogether(const QList<ClipboardItem>& clips)
{
    if (clips.isEmpty())
        return;
    QStringList texts;
    bool onlyFiles = true;
    QStringList paths;
    for (const ClipboardItem& clip : clips) {
        const bool textual = clip.kind() == ClipboardItem::Kind::text || clip.kind() == ClipboardItem::Kind::link;
        if (textual)
            if (std::optional<QString> text = wholeText(clip))
                texts.append(std::move(*text));
        onlyFiles = onlyFiles && clip.kind() == ClipboardItem::Kind::file;
        paths.append(clip.filePaths());
    }
    const QString combinedHash = QStringLiteral("combined");
    const Date now = m_clock.now();
    if (texts.size() == clips.size()) {
        pasteIntoPreviousApp(ClipboardItem(QUuid::createUuid(), ClipboardItem::Kind::text, texts.join(u'\n'), {},
                                           std::nullopt, combinedHash, now, std::nullopt, std::nullopt));
    } else if (onlyFiles) {
        pasteIntoPreviousApp(ClipboardItem(QUuid::createUuid(), ClipboardItem::Kind::file, std::nullopt, paths,
                                           std::nullopt, combinedHash, now, std::nullopt, std::nullopt));
    } else {
        setActionMessage(tr("Select only text, or only files, to paste together"));
    }
}

void ClipboardService::pasteEach(const QList<ClipboardItem>& clips)
{
    if (clips.isEmpty())
        return;
    refreshPasteTarget();
    if (!m_input.isTrusted()) {
        setActionMessage(tr("Enable Accessibility to paste directly."));
        return;
    }
    if (!m_pasteTarget || m_frontmost.isTerminated(*m_pasteTarget)) {
        setActionMessage(tr("Switch to a destination app and try again."));
        return;
    }
    cancelPasteTask();
    if (!m_frontmost.activate(*m_pasteTarget)) {
        setActionMessage(tr("Could not focus the destination app."));
        return;
    }
    waitForFocus(*m_pasteTarget, clips, 1);
}

void ClipboardService::waitForFocus(AppProcess target, QList<ClipboardItem> clips, int attempt)
{
    // Up to ten looks for the target in front, then on regardless: the first clip's check stops
    // the run if it never came.
    after(focusAttemptInterval, [this, target, clips, attempt] {
        const auto front = m_frontmost.current();
        if ((front && front->processId == target.processId) || attempt >= focusAttempts)
            pasteEachStep(target, clips, 0, 0);
        else
            waitForFocus(target, clips, attempt + 1);
    });
}

bool ClipboardService::isInFront(const AppProcess& target) const
{
    const std::optional<AppProcess> front = m_frontmost.current();
    return front && front->processId == target.processId && !m_frontmost.isTerminated(target);
}

void ClipboardService::pasteEachStep(AppProcess target, QList<ClipboardItem> clips, int index, int pasted)
{
    if (!isInFront(target)) {
        setActionMessage(tr("Stopped: the destination app lost focus"));
        return;
    }
    if (!write(clips.at(index)))
        return;
    // Only keystrokes that were really posted count; one that was not ends the run. A keystroke
    // is not posted to any other window than the target's: one refused because the user moved to
    // another window meanwhile says so.
    const auto stop = [this, target] {
        if (target.pasteStyle == AppProcess::PasteStyle::byHand)
            setActionMessage(tr("Copied. Paste manually in your destination app."));
        else
            setActionMessage(isInFront(target) ? tr("Stopped: a keystroke could not be sent to the destination app")
                                               : tr("Stopped: the destination app lost focus"));
    };
    after(pasteEachWriteDelay, [this, target, clips, index, pasted, stop] {
        if (!DirectPaste::post(m_input, m_pasteboard, target)) {
            stop();
            return;
        }
        const int done = pasted + 1;
        if (index + 1 >= clips.size()) {
            setActionMessage(tr("Pasted %n clips", nullptr, done));
            return;
        }
        after(pasteEachTabDelay, [this, target, clips, index, done, stop] {
            if (!m_input.post(Keystroke::tab(), target.processId)) {
                stop();
                return;
            }
            after(pasteEachTabDelay, [this, target, clips, index, done] { pasteEachStep(target, clips, index + 1, done); });
        });
    });
}

void ClipboardService::copyItem(const QString& id)
{
    if (const auto clip = item(id))
        copy(*clip);
}

void ClipboardService::pasteItem(const QString& id)
{
    if (const auto clip = item(id))
        pasteIntoPreviousApp(*clip);
}

void ClipboardService::pasteTogether(const QStringList& ids)
{
    pasteTogether(items(ids));
}

void ClipboardService::pasteEach(const QStringList& ids)
{
    pasteEach(items(ids));
}
