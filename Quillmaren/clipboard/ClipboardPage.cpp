#include "clipboard/ClipboardPage.hpp"

#include "clipboard/ClipboardRowText.hpp"
#include "clipboard/ClipboardService.hpp"
#include "clipboard/ClipImageProvider.hpp"
#include "Clock.hpp"
#include "design/SharedControls.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/ToolSession.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QDrag>
#include <QMimeData>
#include <QQuickItem>
#include <QTimer>
#include <QTimeZone>
#include <QUrl>

#include <cmath>
#include <iterator>
#include <QGuiApplication>
#include <QQmlEngine>

namespace {

struct ClipFilterOption {
    const char* title;
    const char* symbol;
    std::optional<ClipboardItem::Kind> kind;
};

constexpr ClipFilterOption clipFilters[] = {
    {QT_TRANSLATE_NOOP("ClipboardView", "All"), "square.grid.2x2", std::nullopt},
    {QT_TRANSLATE_NOOP("ClipboardView", "Text"), "text.alignleft", ClipboardItem::Kind::text},
    {QT_TRANSLATE_NOOP("ClipboardView", "Links"), "link", ClipboardItem::Kind::link},
    {QT_TRANSLATE_NOOP("ClipboardView", "Images"), "photo", ClipboardItem::Kind::image},
    {QT_TRANSLATE_NOOP("ClipboardView", "Files"), "doc", ClipboardItem::Kind::file},
};

} // namespace

ClipboardPage::ClipboardPage(QObject* parent)
    : QAbstractListModel(parent), m_clock(&Clock::system())
{
    // Coming back to the program after allowing access elsewhere shows the history at once.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refreshAccess();
        });
    }
}

ClipboardPage::~ClipboardPage() = default;

ClipboardPage::Row ClipboardPage::row(const ClipboardItem& clip, bool pinned, int position, Date now,
                                      const QString& homePath, bool pasteOnClick)
{
    Row row;
    row.id = JSONCoding::uuidText(clip.id());
    row.kind = ClipboardItem::rawValue(clip.kind());
    row.title = ClipboardRowText::title(clip);
    row.titleLines = ClipboardRowText::titleLines(clip);
    row.subtitle = ClipboardRowText::subtitle(clip, homePath).value_or(QString());
    const ClipboardRowText::Icon icon = ClipboardRowText::icon(clip);
    row.symbol = icon.symbol;
    row.symbolColor = icon.color;
    if (icon.thumbnail)
        row.thumbnailSource = ClipImageProvider::thumbnailSource(row.id);
    if (icon.filePath)
        row.fileIconSource = ClipImageProvider::fileIconSource(*icon.filePath);
    if (clip.sourceApp() && !clip.sourceApp()->isEmpty())
        row.appIconSource = ClipImageProvider::appIconSource(*clip.sourceApp());
    row.ageText = ClipboardRowText::ageText(clip.copiedAt(), now);
    row.ageHelp = ClipboardRowText::ageHelp(clip.copiedAt(), QLocale(), QTimeZone::systemTimeZone());
    if (position < shortcutRows) {
        row.shortcut = position + 1;
        row.shortcutHint = ClipboardRowText::shortcutHint(row.shortcut);
        row.shortcutHelp = ClipboardRowText::shortcutHelp(row.shortcut, pasteOnClick);
    }
    row.isPinned = pinned;
    return row;
}

ClipboardService* ClipboardPage::clipboard() const
{
    return m_clipboard;
}

ToolSession* ClipboardPage::session() const
{
    return m_session;
}

AppCatalog* ClipboardPage::apps() const
{
    return m_apps;
}

void ClipboardPage::setClipboard(ClipboardService* clipboard)
{
    if (m_clipboard == clipboard)
        return;
    for (const auto& connection : std::as_const(m_clipboardConnections))
        disconnect(connection);
    m_clipboardConnections.clear();
    m_clipboard = clipboard;
    if (clipboard) {
        m_clipboardConnections = {
            connect(clipboard, &ClipboardService::historyChanged, this, &ClipboardPage::rebuild),
            connect(clipboard, &ClipboardService::accessChanged, this, &ClipboardPage::contentChanged),
            connect(clipboard, &ClipboardService::deletedCountChanged, this, &ClipboardPage::barsChanged),
            connect(clipboard, &ClipboardService::capturePausedChanged, this, &ClipboardPage::barsChanged),
            connect(clipboard, &ClipboardService::actionMessageChanged, this, &ClipboardPage::barsChanged),
            connect(clipboard, &ClipboardService::canPasteDirectlyChanged, this, &ClipboardPage::barsChanged),
        };
    }
    installPictures();
    emit clipboardChanged();
    emit contentChanged();
    emit barsChanged();
    rebuild();
}

void ClipboardPage::setSession(ToolSession* session)
{
    if (m_session == session)
        return;
    for (const auto& connection : std::as_const(m_sessionConnections))
        disconnect(connection);
    m_sessionConnections.clear();
    m_session = session;
    if (session) {
        m_sessionConnections = {
            connect(session, &ToolSession::queryChanged, this, &ClipboardPage::rebuild),
            connect(session, &ToolSession::filterChanged, this, &ClipboardPage::rebuild),
            connect(session, &ToolSession::filterChanged, this, &ClipboardPage::filterIndexChanged),
            connect(session, &ToolSession::pinnedOnlyChanged, this, &ClipboardPage::rebuild),
            connect(session, &ToolSession::showSnippetsChanged, this, &ClipboardPage::contentChanged),
        };
    }
    emit sessionChanged();
    emit contentChanged();
    emit filterIndexChanged();
    rebuild();
}

void ClipboardPage::setApps(AppCatalog* apps)
{
    if (m_apps == apps)
        return;
    m_apps = apps;
    installPictures();
    emit appsChanged();
}

void ClipboardPage::setPasteOnClick(bool paste)
{
    if (paste == m_pasteOnClick)
        return;
    m_pasteOnClick = paste;
    emit pasteOnClickChanged();
    rebuild();
}

void ClipboardPage::setClock(const Clock& clock)
{
    m_clock = &clock;
    rebuild();
}

void ClipboardPage::setHomePath(const QString& home)
{
    m_homePath = home;
    rebuild();
}

ClipboardPage::Content ClipboardPage::content() const
{
    if (m_clipboard && m_clipboard->access() != ClipboardService::Access::allowed)
        return Content::accessCard;
    if (m_session && m_session->showSnippets())
        return Content::snippets;
    return Content::history;
}

QString ClipboardPage::accessTitle() const
{
    if (m_clipboard && m_clipboard->access() == ClipboardService::Access::denied)
        return QCoreApplication::translate("ClipboardView", "Clipboard access is off");
    return QCoreApplication::translate("ClipboardView", "Allow clipboard access");
}

bool ClipboardPage::offersAllowAccess() const
{
    return m_clipboard && m_clipboard->access() == ClipboardService::Access::needsPermission;
}

QString ClipboardPage::searchPrompt() const
{
    return content() == Content::snippets ? QCoreApplication::translate("ClipboardView", "Search snippets")
                                          : QCoreApplication::translate("ClipboardView", "Search");
}

QVariantList ClipboardPage::filterOptions()
{
    QVariantList options;
    for (const ClipFilterOption& option : clipFilters) {
        options.append(QVariantMap{
            {QStringLiteral("title"), QCoreApplication::translate("ClipboardView", option.title)},
            {QStringLiteral("symbol"), QString::fromLatin1(option.symbol)},
            {QStringLiteral("kind"), option.kind ? ClipboardItem::rawValue(*option.kind) : QString()},
        });
    }
    return options;
}

namespace {
constexpr SharedControls::Spring clipFilterSpring{0.25, 0.85};
}

QEasingCurve ClipboardPage::filterEasing()
{
    return clipFilterSpring.easingCurve();
}

int ClipboardPage::filterDuration()
{
    return int(std::lround(clipFilterSpring.settleDuration() * 1000));
}

int ClipboardPage::filterIndex() const
{
    const std::optional<ClipboardItem::Kind> kind = m_session ? m_session->filter() : std::nullopt;
    for (int i = 0; i < int(std::size(clipFilters)); ++i) {
        if (clipFilters[i].kind == kind)
            return i;
    }
    return 0;
}

void ClipboardPage::setFilterIndex(int index)
{
    if (m_session && index >= 0 && index < int(std::size(clipFilters)))
        m_session->setFilter(clipFilters[index].kind);
}

bool ClipboardPage::hasHistory() const
{
    return m_clipboard && !m_clipboard->history().items.isEmpty();
}

QStringList ClipboardPage::selectedIDs() const
{
    return m_selection;
}

void ClipboardPage::setSelectedIDs(const QStringList& ids)
{
    QStringList next;
    for (const QString& id : ids) {
        if (!next.contains(id))
            next.append(id);
    }
    if (next == m_selection)
        return;
    m_selection = std::move(next);
    emit selectionChanged();
    rebuild();
}

QStringList ClipboardPage::selectedListedIDs() const
{
    QStringList ids;
    for (const Row& row : m_rows) {
        if (m_selection.contains(row.id))
            ids.append(row.id);
    }
    return ids;
}

QString ClipboardPage::selectionText() const
{
    return QCoreApplication::translate("ClipboardView", "%n selected", nullptr, selectedCount());
}

QString ClipboardPage::undoMessage() const
{
    const int deleted = m_clipboard ? m_clipboard->deletedCount() : 0;
    return deleted >= 1 ? QCoreApplication::translate("ClipboardView", "%n clips deleted", nullptr, deleted) : QString();
}

bool ClipboardPage::showsPausedBanner() const
{
    return m_clipboard && m_clipboard->capturePaused();
}

QString ClipboardPage::statusMessage() const
{
    if (!m_clipboard || !m_clipboard->actionMessage())
        return {};
    const QString& message = *m_clipboard->actionMessage();
    // A copy or paste that went well needs no words: the row shows its mark.
    if (message == QCoreApplication::translate("ClipboardService", "Copied")
        || message == QCoreApplication::translate("ClipboardService", "Paste sent"))
        return {};
    return message;
}

bool ClipboardPage::offersDirectPaste() const
{
    return m_clipboard && !m_clipboard->canPasteDirectly();
}

QString ClipboardPage::emptySymbol() const
{
    return hasHistory() ? QStringLiteral("magnifyingglass") : QStringLiteral("list.clipboard");
}

QString ClipboardPage::emptyTitle() const
{
    if (!m_rows.isEmpty())
        return {};
    return hasHistory() ? QCoreApplication::translate("ClipboardView", "No matches")
                        : QCoreApplication::translate("ClipboardView", "Nothing copied yet");
}

QString ClipboardPage::emptyMessage() const
{
    if (!m_rows.isEmpty() || hasHistory())
        return {};
    return QCoreApplication::translate("ClipboardView", "Copy something and it shows up here.");
}

QString ClipboardPage::clickHelp() const
{
    return ClipboardRowText::clickHelp(pasteOnClick());
}

QString ClipboardPage::copiedMark() const
{
    return ClipboardRowText::copiedMark(pasteOnClick());
}

QString ClipboardPage::shortcutHelp(int number) const
{
    return ClipboardRowText::shortcutHelp(number, pasteOnClick());
}

void ClipboardPage::refreshAccess()
{
    if (m_clipboard)
        m_clipboard->refreshAccess();
}

void ClipboardPage::allowAccess()
{
    if (m_clipboard)
        m_clipboard->askForAccess();
}

void ClipboardPage::drag(QQuickItem* source, const QString& id)
{
    if (!m_clipboard || !source)
        return;
    const QVariantMap offered = m_clipboard->itemProvider(id);
    if (offered.isEmpty())
        return;
    auto* data = new QMimeData;
    for (auto entry = offered.cbegin(); entry != offered.cend(); ++entry) {
        if (entry.key() == QLatin1String("text/uri-list"))
            data->setUrls({QUrl(entry.value().toString())});
        else if (entry.key() == QLatin1String("text/plain"))
            data->setText(entry.value().toString());
        else
            data->setData(entry.key(), entry.value().toByteArray());
    }
    QPointer<QQuickItem> guard(source);
    // Not inside the handler that asked: the drag runs an event loop of its own.
    QTimer::singleShot(0, this, [guard, data] {
        if (!guard) {
            delete data;
            return;
        }
        auto* drag = new QDrag(guard.data());
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
        drag->deleteLater();
    });
}

void ClipboardPage::rebuild()
{
    QList<Row> next;
    if (m_clipboard) {
        const ClipboardHistory& history = m_clipboard->history();
        const std::optional<ClipboardItem::Kind> kind = m_session ? m_session->filter() : std::nullopt;
        const QString query = m_session ? m_session->query() : QString();
        const bool pinnedOnly = m_session && m_session->pinnedOnly();
        const Date now = m_clock->now();
        const bool paste = pasteOnClick();
        const QString home = m_homePath.isEmpty() ? QDir::homePath() : m_homePath;
        int position = 0;
        for (const ClipboardItem& clip : history.filtered(kind, query, pinnedOnly)) {
            Row shown = row(clip, history.isPinned(clip), position++, now, home, paste);
            shown.isSelected = m_selection.contains(shown.id);
            next.append(std::move(shown));
        }
    }
    const QStringList selectedBefore = selectedListedIDs();
    apply(std::move(next));
    emit historyStateChanged();
    if (selectedListedIDs() != selectedBefore)
        emit selectionChanged();
}

// Moves the rows to `next` in small steps where it can (rows leaving, rows arriving, rows
// changing in place), so that the list keeps its place and its rows' state.
QStringList ClipboardPage::listedIDs() const
{
    QStringList ids;
    ids.reserve(m_rows.size());
    for (const Row& row : m_rows)
        ids.append(row.id);
    return ids;
}

void ClipboardPage::apply(QList<Row> next)
{
    const int countBefore = count();
    const QStringList listedBefore = listedIDs();
    QSet<QString> nextIds;
    for (const Row& row : next)
        nextIds.insert(row.id);
    for (int i = count() - 1; i >= 0; --i) {
        if (!nextIds.contains(m_rows.at(i).id)) {
            beginRemoveRows({}, i, i);
            m_rows.removeAt(i);
            endRemoveRows();
        }
    }
    QSet<QString> kept;
    for (const Row& row : std::as_const(m_rows))
        kept.insert(row.id);
    QStringList keptInNextOrder;
    for (const Row& row : next) {
        if (kept.contains(row.id))
            keptInNextOrder.append(row.id);
    }
    bool sameOrder = keptInNextOrder.size() == m_rows.size();
    for (int i = 0; sameOrder && i < m_rows.size(); ++i)
        sameOrder = m_rows.at(i).id == keptInNextOrder.at(i);
    if (!sameOrder) {
        beginResetModel();
        m_rows = std::move(next);
        endResetModel();
    } else {
        for (int i = 0; i < next.size(); ++i) {
            if (i >= m_rows.size() || m_rows.at(i).id != next.at(i).id) {
                beginInsertRows({}, i, i);
                m_rows.insert(i, next.at(i));
                endInsertRows();
            } else if (!(m_rows.at(i) == next.at(i))) {
                m_rows[i] = next.at(i);
                emit dataChanged(index(i), index(i));
            }
        }
    }
    if (count() != countBefore)
        emit countChanged();
    if (listedIDs() != listedBefore)
        emit listedIDsChanged();
}

int ClipboardPage::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ClipboardPage::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case clipIdRole: return row.id;
    case kindRole: return row.kind;
    case Qt::DisplayRole:
    case titleRole: return row.title;
    case titleLinesRole: return row.titleLines;
    case subtitleRole: return row.subtitle;
    case symbolRole: return row.symbol;
    case symbolColorRole: return row.symbolColor;
    case thumbnailSourceRole: return row.thumbnailSource;
    case fileIconSourceRole: return row.fileIconSource;
    case appIconSourceRole: return row.appIconSource;
    case ageTextRole: return row.ageText;
    case ageHelpRole: return row.ageHelp;
    case shortcutRole: return row.shortcut;
    case shortcutHintRole: return row.shortcutHint;
    case shortcutHelpRole: return row.shortcutHelp;
    case isPinnedRole: return row.isPinned;
    case isSelectedRole: return row.isSelected;
    default: return {};
    }
}

QHash<int, QByteArray> ClipboardPage::roleNames() const
{
    return {
        {clipIdRole, "clipId"},
        {kindRole, "kind"},
        {titleRole, "title"},
        {titleLinesRole, "titleLines"},
        {subtitleRole, "subtitle"},
        {symbolRole, "symbol"},
        {symbolColorRole, "symbolColor"},
        {thumbnailSourceRole, "thumbnailSource"},
        {fileIconSourceRole, "fileIconSource"},
        {appIconSourceRole, "appIconSource"},
        {ageTextRole, "ageText"},
        {ageHelpRole, "ageHelp"},
        {shortcutRole, "shortcut"},
        {shortcutHintRole, "shortcutHint"},
        {shortcutHelpRole, "shortcutHelp"},
        {isPinnedRole, "isPinned"},
        {isSelectedRole, "isSelected"},
    };
}

void ClipboardPage::classBegin()
{
    installPictures();
}

void ClipboardPage::componentComplete()
{
    installPictures();
    // Each time the page is built, access is read again.
    refreshAccess();
}

void ClipboardPage::installPictures()
{
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return;
    ClipImageProvider& pictures = ClipImageProvider::of(*engine);
    pictures.addClipboard(m_clipboard);
    pictures.addApps(m_apps);
}
