#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class AppCatalog;
class AppIconProvider;
class CaptureService;
class NotchViewModel;
class TimerService;
class ToolSession;
class ToolSettings;

// How quick search filters its built-in entries.
namespace QuickSearch {

// The query split at every white-space character and "-", empty pieces dropped: "to-dos" gives
// "to" and "dos", a query of spaces and hyphens gives none.
QStringList tokens(const QString& query);

// Whether every token is contained in the title, one space and the keywords, ignoring case and
// diacritics. No tokens match everything.
bool matches(const QStringList& tokens, const QString& title, const QString& keywords,
             const QLocale& locale = QLocale::system());

} // namespace QuickSearch

// The quick-search page's list: the enabled tools in the user's order, the timer actions (while
// the timers tool is enabled: start, pause or resume, and, while the timer is idle, a fresh
// 25-minute focus run), grabbing text from the screen, a screenshot and the settings, all
// filtered by the search session's query, then at most six installed applications that the
// catalogue finds for the query as typed. Each entry runs an action: a tool or the timer opens
// that page and the settings open theirs (the panel stays open); grabbing text, a screenshot and
// an application close the panel.
//
// The entries are built afresh on every read, so they always follow the enabled tools, the timer
// and the query. The selection is kept in the session as an entry's id; a selection whose entry
// is gone counts as none, and no selection means the first entry. When the query changes the first
// entry is selected and scrolled to the top; when the selection changes, its row is scrolled to
// the centre. Neither happens while the page is being built.
//
// As a list model it offers the rows to the view (roles "entryId", "title", "symbol" and "iconSource", an
// image source or empty), updated whenever something they are made of changes.
class QuickSearchPage : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(NotchViewModel* vm READ vm WRITE setVm NOTIFY vmChanged)
    Q_PROPERTY(ToolSession* session READ session WRITE setSession NOTIFY sessionChanged)
    // What it lists and runs: the tools, the timer, the captures and the installed applications.
    Q_PROPERTY(ToolSettings* tools READ tools WRITE setTools NOTIFY sourcesChanged)
    Q_PROPERTY(TimerService* timers READ timers WRITE setTimers NOTIFY sourcesChanged)
    Q_PROPERTY(CaptureService* capture READ capture WRITE setCapture NOTIFY sourcesChanged)
    Q_PROPERTY(AppCatalog* apps READ apps WRITE setApps NOTIFY sourcesChanged)
    Q_MOC_INCLUDE("notch/NotchViewModel.hpp")
    Q_MOC_INCLUDE("shelf/CaptureService.hpp")
    Q_MOC_INCLUDE("shell/AppCatalog.hpp")
    Q_MOC_INCLUDE("shell/ToolSession.hpp")
    Q_MOC_INCLUDE("shell/ToolSettings.hpp")
    Q_MOC_INCLUDE("tools/planning/TimerService.hpp")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The selected entry's id, or undefined when the list is empty.
    Q_PROPERTY(QVariant selectedEntryID READ selectedEntryIDValue NOTIFY selectedEntryIDChanged)

public:
    // One row of the list.
    struct Entry {
        QString id;       // a tool's raw value, an action's name, or "app:" and the application's id
        QString title;
        QString symbol;   // shown when there is no icon
        QIcon icon;       // applications only
        QString keywords; // searched together with the title
        std::function<void()> action;
    };

    enum Role { EntryIdRole = Qt::UserRole + 1, TitleRole, SymbolRole, IconRole };

    static constexpr int applicationLimit = 6;

    explicit QuickSearchPage(QObject* parent = nullptr);
    ~QuickSearchPage() override;

    NotchViewModel* vm() const { return m_vm; }
    void setVm(NotchViewModel* vm);
    ToolSession* session() const { return m_session; }
    void setSession(ToolSession* session);
    ToolSettings* tools() const { return m_tools; }
    void setTools(ToolSettings* tools);
    TimerService* timers() const { return m_timers; }
    void setTimers(TimerService* timers);
    CaptureService* capture() const { return m_capture; }
    void setCapture(CaptureService* capture);
    AppCatalog* apps() const { return m_apps; }
    void setApps(AppCatalog* apps);

    // The list as it stands now.
    QList<Entry> entries();
    std::optional<QString> selectedEntryID();

    // Return: runs the selected entry; nothing when the list is empty.
    Q_INVOKABLE void runSelected();
    // The arrow keys: moves the selection by `delta` rows, wrapping around at both ends.
    Q_INVOKABLE void moveSelection(int delta);
    // A click on a row: runs that entry and leaves the selection as it is.
    Q_INVOKABLE void run(const QString& id);

    int count() const { return static_cast<int>(m_rows.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override;
    void componentComplete() override;

signals:
    void vmChanged();
    void sessionChanged();
    void sourcesChanged();
    void countChanged();
    void selectedEntryIDChanged();
    // The view should bring a row to the top of the list, or to its centre.
    void scrollRequested(int row, bool toTop);

private:
    struct Row {
        QString id;
        QString title;
        QString symbol;
        QString icon;
        friend bool operator==(const Row&, const Row&) = default;
    };

    void sourcesSet();
    void connectSources();
    void update();
    void queryChanged();
    void selectionChanged();
    void attachIcons();
    static void runEntry(const QList<Entry>& entries, const QString& id);
    QVariant selectedEntryIDValue();

    QPointer<NotchViewModel> m_vm;
    QPointer<ToolSession> m_session;
    QPointer<ToolSettings> m_tools;
    QPointer<TimerService> m_timers;
    QPointer<CaptureService> m_capture;
    QPointer<AppCatalog> m_apps;
    QList<QMetaObject::Connection> m_connections;
    AppIconProvider* m_icons = nullptr;
    QList<Row> m_rows;
    std::optional<QString> m_shownSelection;
    bool m_complete = true;
};
