#include "tools/planning/TeleprompterReader.hpp"

#include "Teleprompter.hpp"
#include "TextCounts.hpp"
#include "design/Design.hpp"
#include "shell/QtScheduler.hpp"
#include "tools/planning/TeleprompterService.hpp"

#include <utility>

TeleprompterReader::TeleprompterReader(QObject* parent) : TeleprompterReader(nullptr, QtScheduler::main(), parent) {}

TeleprompterReader::TeleprompterReader(TeleprompterService* prompter, Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_scheduler(scheduler)
{
    setPrompter(prompter);
}

TeleprompterReader::~TeleprompterReader()
{
    m_watch.cancel();
    disconnect(m_runningConnection);
    disconnect(m_speedConnection);
}

void TeleprompterReader::setPrompter(TeleprompterService* prompter)
{
    if (prompter == m_prompter)
        return;
    disconnect(m_runningConnection);
    disconnect(m_speedConnection);
    m_prompter = prompter;
    if (prompter) {
        m_runningConnection = connect(prompter, &TeleprompterService::isRunningChanged, this, [this] {
            updateWatch();
            refresh();
        });
        m_speedConnection = connect(prompter, &TeleprompterService::speedChanged, this, [this] {
            emit speedReadoutChanged();
            refresh();
        });
    }
    emit prompterChanged();
    emit speedReadoutChanged();
    updateWatch();
    refresh();
}

void TeleprompterReader::setReading(bool reading)
{
    if (reading == m_reading)
        return;
    m_reading = reading;
    emit readingChanged();
    updateWatch();
}

void TeleprompterReader::setContentHeight(double height)
{
    if (height == m_contentHeight)
        return;
    m_contentHeight = height;
    emit contentHeightChanged();
    emit scrollLimitChanged();
    refresh();
}

void TeleprompterReader::setViewportHeight(double height)
{
    if (height == m_viewportHeight)
        return;
    m_viewportHeight = height;
    emit viewportHeightChanged();
    emit scrollLimitChanged();
    refresh();
}

double TeleprompterReader::scrollLimit() const
{
    return Teleprompter::scrollLimit(m_contentHeight, m_viewportHeight);
}

QString TeleprompterReader::speedReadout() const
{
    return QString::number(Teleprompter::speedReadout(m_prompter ? m_prompter->speed() : 0));
}

double TeleprompterReader::textColumnWidth(double areaWidth)
{
    return Teleprompter::textColumnWidth(areaWidth);
}

bool TeleprompterReader::isBlank(const QString& script)
{
    return TextCounts::isBlank(script);
}

QString TeleprompterReader::readingText(const QString& script)
{
    qsizetype end = script.size();
    while (end > 0 && script.at(end - 1).isSpace())
        --end;
    // The text draws as one paragraph, its line breaks inside it, so the first line's direction
    // would be every line's: an English line after a Hebrew one would read right to left, its
    // full stop in front. Each line set apart as a first-strong isolate reads in its own.
    static constexpr QChar firstStrongIsolate(0x2068);
    static constexpr QChar popDirectionalIsolate(0x2069);
    // Every kind of line break ends a line, as in the editor; a text item breaks only at some of
    // them, so the others are read as "\n" (a Windows line end stays as it is).
    const QStringView read = QStringView(script).first(end);
    QString text;
    text.reserve(end + end / 16 + 2);
    qsizetype lineStart = 0;
    while (true) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < read.size() && !Design::isLineBreak(read[lineEnd]))
            ++lineEnd;
        if (lineEnd > lineStart) {
            text += firstStrongIsolate;
            text += read.sliced(lineStart, lineEnd - lineStart);
            text += popDirectionalIsolate;
        }
        if (lineEnd == read.size())
            break;
        if (read[lineEnd] == u'\r' && lineEnd + 1 < read.size() && read[lineEnd + 1] == u'\n') {
            text += QStringView(u"\r\n");
            lineStart = lineEnd + 2;
        } else {
            text += u'\n';
            lineStart = lineEnd + 1;
        }
    }
    return text;
}

void TeleprompterReader::startReading()
{
    if (!m_prompter)
        return;
    m_prompter->setRunning(false);
    m_prompter->setStartOffset(0);
    m_prompter->setEditing(false);
    refresh();
}

void TeleprompterReader::edit()
{
    if (m_prompter)
        m_prompter->setEditing(true);
}

void TeleprompterReader::back()
{
    if (!m_prompter)
        return;
    m_prompter->jump(-3 * Teleprompter::scrollSpeed(m_prompter->speed()), scrollLimit());
    refresh();
}

void TeleprompterReader::togglePlay()
{
    if (!m_prompter)
        return;
    if (m_prompter->isRunning())
        m_prompter->pause();
    else if (canPlay())
        m_prompter->play();
}

void TeleprompterReader::startOver()
{
    if (!m_prompter)
        return;
    m_prompter->setRunning(false);
    m_prompter->setStartOffset(0);
    refresh();
}

void TeleprompterReader::refresh()
{
    const double shown =
        m_prompter ? Teleprompter::shownOffset(m_prompter->currentOffset(), scrollLimit()) : 0;
    if (shown == m_shownOffset)
        return;
    m_shownOffset = shown;
    emit shownOffsetChanged();
}

void TeleprompterReader::updateWatch()
{
    const bool wanted = m_reading && m_prompter && m_prompter->isRunning();
    if (!wanted) {
        m_watch.cancel();
        return;
    }
    if (m_watch.isPending())
        return;
    // The first check comes at once, then one every 0.15 seconds.
    checkForEnd();
    if (m_prompter && m_prompter->isRunning() && !m_watch.isPending())
        m_watch = m_scheduler.every(endCheckInterval, [this] { checkForEnd(); });
}

void TeleprompterReader::checkForEnd()
{
    if (!m_prompter || !m_prompter->isRunning()) {
        m_watch.cancel();
        return;
    }
    const double limit = scrollLimit();
    if (m_prompter->currentOffset() >= limit) {
        m_prompter->setRunning(false);
        m_prompter->setStartOffset(limit);
        refresh();
    }
}
