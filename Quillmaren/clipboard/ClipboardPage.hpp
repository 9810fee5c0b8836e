#pragma once

#include "ClipboardItem.hpp"
#include "clipboard/ClipboardRowText.hpp"
#include "Date.hpp"
#include "Scheduler.hpp"

#include <QAbstractListModel>
#include <QEasingCurve>
#include <QList>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppCatalog;
class QQuickItem;
class Clock;
class ClipboardService;
class ToolSession;
Q_MOC_INCLUDE("clipboard/ClipboardService.hpp")
Q_MOC_INCLUDE("shell/AppCatalog.hpp")
Q_MOC_INCLUDE("shell/ToolSession.hpp")
Q_MOC_INCLUDE(<QQuickItem>)

// The clipboard page's state: which of its three contents shows (the access card, the snippets,
// the clip history), the texts of its card, bars and empty states, the selected clips, and the
// listed clips as rows. The rows are the service's history narrowed by the session's kind filter,
// favourites switch and search (pinned clips first, then newest first); the first nine carry the
// number of their Ctrl+digit shortcut.
//
// Row roles: clipId, kind, title, titleLines, subtitle ("" for none), symbol, symbolColor (a
// standard colour's name or "secondary"), thumbnailSource and fileIconSource (picture sources
// standing in for the symbol, "" for none), appIconSource, ageText, ageHelp, shortcut (1 to 9,
// 0 for none), shortcutHint, shortcutHelp, isPinned, isSelected.
//
// The page keeps no clip data of its own: it lists the history's clips and works out a row's
// texts only when the list asks for them (the rows drawn), so a history of ten thousand clips
// costs no more to show than its first screenful. What every row shares (now, the home folder,
// the copy time's format in the locale and time zone) is made once per rebuild.
//
// While the page is shown, the rows follow every change of the history, of the session and of
// the click setting, and the ages are worked out when it shows and kept current by a tick at the
// next moment an age reads differently. A hidden page does nothing: no tick, no rebuild; when it
// shows again the ages catch up, and the list once if anything changed meanwhile. Selection lives as long as the page. Access is read again
// when the page is built and whenever the program becomes active.
class ClipboardPage : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ClipboardService* clipboard READ clipboard WRITE setClipboard NOTIFY clipboardChanged)
    Q_PROPERTY(ToolSession* session READ session WRITE setSession NOTIFY sessionChanged)
    // Where the icons of the applications clips came from are found; null: no such icons.
    Q_PROPERTY(AppCatalog* apps READ apps WRITE setApps NOTIFY appsChanged)
    // A click pastes instead of copying: the clip actions' "Paste on click", which the row texts say.
    Q_PROPERTY(bool pasteOnClick READ pasteOnClick WRITE setPasteOnClick NOTIFY pasteOnClickChanged)
    // Whether the page is on screen (the panel shows it); true until told otherwise.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // Which content shows: exactly one of the three is true.
    Q_PROPERTY(bool showsAccessCard READ showsAccessCard NOTIFY contentChanged)
    Q_PROPERTY(bool showsSnippets READ showsSnippets NOTIFY contentChanged)
    Q_PROPERTY(bool showsHistory READ showsHistory NOTIFY contentChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Whether the rows follow the history: false while the page is being built, while the stored
    // history is still being read, and while the page is hidden with changes it has not followed
    // (then its rows, none at first, mean nothing yet).
    Q_PROPERTY(bool current READ isCurrent NOTIFY currentChanged)
    // The listed clips the clip actions can reach, in list order: the first nine (Ctrl+1..9) and
    // the selected ones. Not every listed clip: ten thousand identifiers written out on each
    // change of the list would cost more than the rows shown.
    Q_PROPERTY(QStringList actionIDs READ actionIDs NOTIFY actionIDsChanged)

    // The access card.
    Q_PROPERTY(QString accessTitle READ accessTitle NOTIFY contentChanged)
    Q_PROPERTY(bool offersAllowAccess READ offersAllowAccess NOTIFY contentChanged)

    // The header.
    Q_PROPERTY(QString searchPrompt READ searchPrompt NOTIFY contentChanged)
    Q_PROPERTY(QVariantList filterOptions READ filterOptions CONSTANT)
    // The chosen kind chip (0: "All"); choosing the chosen one again keeps it.
    Q_PROPERTY(int filterIndex READ filterIndex WRITE setFilterIndex NOTIFY filterIndexChanged)
    // The history holds clips: the clear button shows.
    Q_PROPERTY(bool hasHistory READ hasHistory NOTIFY historyStateChanged)

    // The bars, each "" (or false) while it is not shown.
    // The clip actions' selection, which the rows and the selection bar show.
    Q_PROPERTY(QStringList selectedIDs READ selectedIDs WRITE setSelectedIDs NOTIFY selectionChanged)
    // How many of the selected clips are listed.
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectionChanged)
    Q_PROPERTY(QString undoMessage READ undoMessage NOTIFY barsChanged)
    Q_PROPERTY(bool showsPausedBanner READ showsPausedBanner NOTIFY barsChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY barsChanged)
    Q_PROPERTY(bool offersDirectPaste READ offersDirectPaste NOTIFY barsChanged)

    // The empty state in place of the list; an empty title while the list shows.
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY historyStateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY historyStateChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY historyStateChanged)

    // The kind filter's selection capsule slides with this spring.
    Q_PROPERTY(QEasingCurve filterEasing READ filterEasing CONSTANT)
    Q_PROPERTY(int filterDuration READ filterDuration CONSTANT)

    // What every row says whatever its clip.
    Q_PROPERTY(QString clickHelp READ clickHelp NOTIFY pasteOnClickChanged)
    Q_PROPERTY(QString copiedMark READ copiedMark NOTIFY pasteOnClickChanged)

public:
    enum class Content { accessCard, snippets, history };
    Q_ENUM(Content)

    enum Role {
        clipIdRole = Qt::UserRole + 1,
        kindRole,
        titleRole,
        titleLinesRole,
        subtitleRole,
        symbolRole,
        symbolColorRole,
        thumbnailSourceRole,
        fileIconSourceRole,
        appIconSourceRole,
        ageTextRole,
        ageHelpRole,
        shortcutRole,
        shortcutHintRole,
        shortcutHelpRole,
        isPinnedRole,
        isSelectedRole,
    };

    // One listed clip as its row shows it (every role at once; the list asks role by role).
    struct Row {
        QString id;
        QString kind;
        QString title;
        int titleLines = 1;
        QString subtitle;
        QString symbol;
        QString symbolColor;
        QString thumbnailSource;
        QString fileIconSource;
        QString appIconSource;
        QString ageText;
        QString ageHelp;
        int shortcut = 0;
        QString shortcutHint;
        QString shortcutHelp;
        bool isPinned = false;
        bool isSelected = false;
        friend bool operator==(const Row&, const Row&) = default;
    };

    // Rows with a shortcut number.
    static constexpr int shortcutRows = 9;
    // The age tick waits at least this long between two runs.
    static constexpr double minimumAgeTick = 1;

    explicit ClipboardPage(QObject* parent = nullptr);
    ~ClipboardPage() override;


    ClipboardService* clipboard() const;
    void setClipboard(ClipboardService* clipboard);
    ToolSession* session() const;
    void setSession(ToolSession* session);
    AppCatalog* apps() const;
    void setApps(AppCatalog* apps);
    bool pasteOnClick() const { return m_pasteOnClick; }
    void setPasteOnClick(bool paste);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    // Tests: the home folder file paths are shown under.
    void setHomePath(const QString& home);

    Content content() const;
    bool showsAccessCard() const { return content() == Content::accessCard; }
    bool showsSnippets() const { return content() == Content::snippets; }
    bool showsHistory() const { return content() == Content::history; }
    int count() const { return static_cast<int>(m_listed.size()); }
    // The listed row at `position` with all its texts, worked out now.
    Row row(int position) const;
    // Every listed row (tests).
    QList<Row> rows() const;
    QStringList actionIDs() const;
    bool isCurrent() const { return !m_stale && m_historyIn; }
    QString accessTitle() const;
    bool offersAllowAccess() const;
    QString searchPrompt() const;
    static QVariantList filterOptions();
    static QEasingCurve filterEasing();
    static int filterDuration();
    int filterIndex() const;
    void setFilterIndex(int index);
    bool hasHistory() const;
    QStringList selectedIDs() const;
    void setSelectedIDs(const QStringList& ids);
    QStringList selectedListedIDs() const;
    // The selection as identifiers of clips (the selection's texts that are none left out).
    QSet<QUuid> selectedClips() const;
    int selectedCount() const { return static_cast<int>(selectedListedIDs().size()); }
    QString selectionText() const;
    QString undoMessage() const;
    bool showsPausedBanner() const;
    QString statusMessage() const;
    bool offersDirectPaste() const;
    QString emptySymbol() const;
    QString emptyTitle() const;
    QString emptyMessage() const;
    QString clickHelp() const;
    QString copiedMark() const;

    Q_INVOKABLE void refreshAccess();
    // "Allow Access…": reads the clipboard once, so that the system may ask, then reads access.
    Q_INVOKABLE void allowAccess();
    Q_INVOKABLE bool isSelected(const QString& id) const { return m_selection.contains(id); }
    // The shortcut hint's help for a number.
    Q_INVOKABLE QString shortcutHelp(int number) const;
    // Drags the clip out of the panel from `source`, offering what the service offers for it.
    Q_INVOKABLE void drag(QQuickItem* source, const QString& id);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override;
    void componentComplete() override;

signals:
    void clipboardChanged();
    void sessionChanged();
    void appsChanged();
    void pasteOnClickChanged();
    void shownChanged();
    void contentChanged();
    void countChanged();
    void actionIDsChanged();
    void currentChanged();
    void filterIndexChanged();
    void historyStateChanged();
    void selectionChanged();
    void barsChanged();

private:
    // A listed clip.
    struct Listed {
        ClipboardItem clip;
        bool pinned = false;
        friend bool operator==(const Listed&, const Listed&) = default;
    };
    // What the texts of every row are worked out against.
    struct RowContext {
        Date now;
        QString homePath;
        ClipboardRowText::CopyTimeFormat copyTime;
    };

    const Clock& clock() const;
    void rebuild();
    void apply(QList<Listed> next);
    // Tells the list that `roles` of the rows [first, last] may read differently.
    void rowsChanged(int first, int last, const QList<int>& roles = {});
    QVariant value(const Listed& listed, int position, int role) const;
    void scheduleAgeTick();
    void tickAges();
    void installPictures();

    QPointer<ClipboardService> m_clipboard;
    QPointer<ToolSession> m_session;
    QPointer<AppCatalog> m_apps;
    QString m_homePath; // empty: the user's home folder
    QList<QMetaObject::Connection> m_clipboardConnections;
    QList<QMetaObject::Connection> m_sessionConnections;
    QList<Listed> m_listed;
    RowContext m_context;
    ScheduledWork m_ageTick;
    QStringList m_selection; // in the order of selecting
    bool m_pasteOnClick = false;
    bool m_shown = true;
    // QML sets the properties one by one: the rows are made once they are all set.
    bool m_building = false;
    // Something the rows follow changed while they could not (hidden, being built).
    bool m_stale = true;
    // The rows were last made from the stored history (not from the empty one before it is read).
    bool m_historyIn = true;
};
