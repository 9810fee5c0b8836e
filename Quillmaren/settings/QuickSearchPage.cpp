#include "settings/QuickSearchPage.hpp"

#include "notch/NotchViewModel.hpp"
#include "settings/AppIconProvider.hpp"
#include "shelf/CaptureService.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/ToolSession.hpp"
#include "shell/ToolSettings.hpp"
#include "TextSearch.hpp"
#include "tools/planning/TimerService.hpp"

#include <QQmlEngine>

namespace QuickSearch {

QStringList tokens(const QString& query)
{
    QStringList result;
    QString current;
    for (const QChar c : query) {
        if (c.isSpace() || c == u'-') {
            if (!current.isEmpty())
                result.append(std::exchange(current, QString()));
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        result.append(current);
    return result;
}

bool matches(const QStringList& tokens, const QString& title, const QString& keywords, const QLocale& locale)
{
    const QString text = title + u' ' + keywords;
    for (const QString& token : tokens) {
        if (!TextSearch(token, locale, TextSearch::Diacritics::ignored).isFoundIn(text))
            return false;
    }
    return true;
}

} // namespace QuickSearch

namespace {

using ContentType = NotchViewModel::ContentType;

// The length of the focus run that quick search starts.
constexpr double focusMinutes = 25;

// The id of the selected entry of `list`: the one `selected` names, else the first.
template <typename List>
std::optional<QString> selectedIn(const List& list, const std::optional<QString>& selected)
{
    if (list.isEmpty())
        return std::nullopt;
    if (selected) {
        for (const auto& each : list) {
            if (each.id == *selected)
                return each.id;
        }
    }
    return list.front().id;
}

template <typename List>
qsizetype positionIn(const List& list, const QString& id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].id == id)
            return i;
    }
    return -1;
}

} // namespace

QuickSearchPage::QuickSearchPage(QObject* parent) : QAbstractListModel(parent) {}

QuickSearchPage::~QuickSearchPage() = default;

void QuickSearchPage::setVm(NotchViewModel* vm)
{
    if (m_vm == vm)
        return;
    m_vm = vm;
    connectSources();
    update();
    emit vmChanged();
}

void QuickSearchPage::setTools(ToolSettings* tools)
{
    if (m_tools == tools)
        return;
    m_tools = tools;
    sourcesSet();
}

void QuickSearchPage::setTimers(TimerService* timers)
{
    if (m_timers == timers)
        return;
    m_timers = timers;
    sourcesSet();
}

void QuickSearchPage::setCapture(CaptureService* capture)
{
    if (m_capture == capture)
        return;
    m_capture = capture;
    sourcesSet();
}

void QuickSearchPage::setApps(AppCatalog* apps)
{
    if (m_apps == apps)
        return;
    m_apps = apps;
    sourcesSet();
}

void QuickSearchPage::sourcesSet()
{
    connectSources();
    update();
    emit sourcesChanged();
}

void QuickSearchPage::setSession(ToolSession* session)
{
    if (m_session == session)
        return;
    m_session = session;
    connectSources();
    update();
    emit sessionChanged();
}

void QuickSearchPage::connectSources()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_session) {
        m_connections << connect(m_session, &ToolSession::queryChanged, this, &QuickSearchPage::queryChanged)
                      << connect(m_session, &ToolSession::selectedIDChanged, this, &QuickSearchPage::selectionChanged);
    }
    if (m_tools)
        m_connections << connect(m_tools, &ToolSettings::changed, this, &QuickSearchPage::update);
    if (m_timers)
        m_connections << connect(m_timers, &TimerService::timerChanged, this, &QuickSearchPage::update);
    if (m_apps)
        m_connections << connect(m_apps, &AppCatalog::appsChanged, this, &QuickSearchPage::update);
}

QList<QuickSearchPage::Entry> QuickSearchPage::entries()
{
    if (!m_vm || !m_session || !m_tools || !m_timers || !m_capture || !m_apps)
        return {};
    const QPointer<NotchViewModel> vm = m_vm;
    const QPointer<ToolSettings> tools = m_tools;
    const QPointer<CaptureService> capture = m_capture;
    const QPointer<AppCatalog> apps = m_apps;
    const QPointer<TimerService> timers = m_timers;

    QList<Entry> builtIn;
    for (const Tool tool : tools->enabledTools()) {
        QString keywords = tool.rawValue();
        if (tool == Tool(Tool::quickNote))
            keywords += QStringLiteral(" new note write jot");
        builtIn.append({tool.rawValue(), tool.title(), tool.symbol(), {}, keywords, [vm, tools, tool] {
                            if (tools)
                                tools->select(tool);
                            if (vm)
                                vm->setContentType(ContentType::normal);
                        }});
    }
    if (tools->isEnabled(Tool::timers)) {
        const PomodoroTimer::Status status = timers->timer().status;
        // Both end on the timers page, the panel open.
        const auto showTimers = [vm, tools] {
            if (tools)
                tools->select(Tool::timers);
            if (vm)
                vm->setContentType(ContentType::normal);
        };
        builtIn.append({QStringLiteral("toggleTimer"),
                        status == PomodoroTimer::Status::running ? tr("Pause timer") : tr("Start or resume timer"),
                        QStringLiteral("timer"), {}, QStringLiteral("focus pomodoro countdown"), [timers, showTimers] {
                            if (timers)
                                timers->toggle();
                            showTimers();
                        }});
        if (status == PomodoroTimer::Status::idle) {
            builtIn.append({QStringLiteral("focus25"), tr("Start 25-minute timer"), QStringLiteral("play.circle"), {},
                            QStringLiteral("focus pomodoro 25 minute minutes timer"), [timers, showTimers] {
                                if (timers) {
                                    timers->setFocusMinutes(focusMinutes);
                                    timers->reset();
                                    timers->toggle();
                                }
                                showTimers();
                            }});
        }
    }
    builtIn.append({QStringLiteral("grabText"), tr("Grab Text from Screen"), QStringLiteral("text.viewfinder"), {},
                    QStringLiteral("ocr copy text read recognize scan capture"), [vm, capture] {
                        if (vm)
                            vm->notchClose();
                        if (capture)
                            capture->grabText();
                    }});
    builtIn.append({QStringLiteral("screenshot"), tr("Take Screenshot"), QStringLiteral("camera.viewfinder"), {},
                    QStringLiteral("screenshot capture screen grab image shelf"), [vm, capture] {
                        if (vm)
                            vm->notchClose();
                        if (capture)
                            capture->screenshot();
                    }});
    builtIn.append({QStringLiteral("settings"), tr("Open Settings"), QStringLiteral("gearshape"), {},
                    QStringLiteral("preferences customize tools"), [vm] {
                        if (vm)
                            vm->setContentType(ContentType::settings);
                    }});

    const QString query = m_session->query();
    const QStringList tokens = QuickSearch::tokens(query);
    QList<Entry> result;
    for (Entry& entry : builtIn) {
        if (QuickSearch::matches(tokens, entry.title, entry.keywords))
            result.append(std::move(entry));
    }
    for (const AppCatalog::App& app : apps->search(query, applicationLimit)) {
        result.append({QStringLiteral("app:") + app.id, app.name, QStringLiteral("app"), apps->icon(app), {},
                       [vm, apps, app] {
                           if (apps)
                               apps->open(app);
                           if (vm)
                               vm->notchClose();
                       }});
    }
    return result;
}

std::optional<QString> QuickSearchPage::selectedEntryID()
{
    return m_session ? selectedIn(entries(), m_session->selectedID()) : std::nullopt;
}

QVariant QuickSearchPage::selectedEntryIDValue()
{
    return m_shownSelection ? QVariant(*m_shownSelection) : QVariant();
}

void QuickSearchPage::runEntry(const QList<Entry>& entries, const QString& id)
{
    const qsizetype position = positionIn(entries, id);
    if (position < 0)
        return;
    // The action may close the page, and this object with it.
    const std::function<void()> action = entries[position].action;
    action();
}

void QuickSearchPage::runSelected()
{
    if (!m_session)
        return;
    const QList<Entry> list = entries();
    if (const auto selected = selectedIn(list, m_session->selectedID()))
        runEntry(list, *selected);
}

void QuickSearchPage::run(const QString& id)
{
    runEntry(entries(), id);
}

void QuickSearchPage::moveSelection(int delta)
{
    if (!m_session)
        return;
    const QList<Entry> list = entries();
    if (list.isEmpty())
        return;
    const qsizetype count = list.size();
    const qsizetype position = std::max<qsizetype>(positionIn(list, *selectedIn(list, m_session->selectedID())), 0);
    const qsizetype next = ((position + delta) % count + count) % count;
    m_session->setSelectedID(list[next].id);
}


void QuickSearchPage::update()
{
    if (!m_complete)
        return;
    QList<Row> rows;
    for (const Entry& entry : entries())
        rows.append({entry.id, entry.title, entry.symbol, m_icons ? m_icons->source(entry.id, entry.icon) : QString()});

    if (rows != m_rows) {
        bool sameIds = rows.size() == m_rows.size();
        for (qsizetype i = 0; sameIds && i < rows.size(); ++i)
            sameIds = rows[i].id == m_rows[i].id;
        const int oldCount = count();
        if (sameIds) {
            m_rows = rows;
            emit dataChanged(index(0), index(count() - 1));
        } else {
            beginResetModel();
            m_rows = rows;
            endResetModel();
        }
        if (count() != oldCount)
            emit countChanged();
    }

    const auto selection = m_session ? selectedIn(m_rows, m_session->selectedID()) : std::nullopt;
    if (selection != m_shownSelection) {
        m_shownSelection = selection;
        emit selectedEntryIDChanged();
    }
}

void QuickSearchPage::queryChanged()
{
    update();
    if (!m_session)
        return;
    m_session->setSelectedID(m_rows.isEmpty() ? std::nullopt : std::optional(m_rows.front().id));
    if (!m_rows.isEmpty())
        emit scrollRequested(0, true);
}

void QuickSearchPage::selectionChanged()
{
    update();
    if (!m_session || !m_session->selectedID())
        return;
    if (const qsizetype row = positionIn(m_rows, *m_session->selectedID()); row >= 0)
        emit scrollRequested(static_cast<int>(row), false);
}

int QuickSearchPage::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant QuickSearchPage::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case EntryIdRole: return row.id;
    case TitleRole: return row.title;
    case SymbolRole: return row.symbol;
    case IconRole: return row.icon;
    default: return {};
    }
}

QHash<int, QByteArray> QuickSearchPage::roleNames() const
{
    return {{EntryIdRole, "entryId"}, {TitleRole, "title"}, {SymbolRole, "symbol"}, {IconRole, "iconSource"}};
}

void QuickSearchPage::attachIcons()
{
    if (m_icons)
        return;
    if (QQmlEngine* engine = qmlEngine(this))
        m_icons = &AppIconProvider::of(*engine);
}

void QuickSearchPage::classBegin()
{
    m_complete = false;
    attachIcons();
}

void QuickSearchPage::componentComplete()
{
    m_complete = true;
    attachIcons();
    update();
}
