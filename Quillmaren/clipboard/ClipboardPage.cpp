#include "clipboard/ClipboardPage.hpp"

#include "clipboard/ClipboardRowText.hpp"
#include "clipboard/ClipboardService.hpp"
#include "clipboard/ClipImageProvider.hpp"
#include "Clock.hpp"
#include "design/SharedControls.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/DragOut.hpp"
#include "shell/ToolSession.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QMimeData>
#include <QQuickItem>
#include <QUrl>

#include <cmath>
#include <iterator>
#include <utility>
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

ClipboardPage::ClipboardPage(QObject* parent) : QAbstractListModel(parent)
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

const Clock& ClipboardPage::clock() const
{
    return m_clipboard ? m_clipboard->clock() : Clock::system();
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
    m_ageTick.cancel();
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
            // Back from the snippets: the rows catch up with what changed behind them.
            connect(session, &ToolSession::showSnippetsChanged, this,
                    [this] {
                        if (m_stale)
                            rebuild();
                    }),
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
    rowsChanged(0, std::min(count(), shortcutRows) - 1, {shortcutHelpRole});
}

void ClipboardPage::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
    // Shown again: the ages catch up, and the list when something changed meanwhile. Hidden:
    // nothing runs.
    if (!shown)
        m_ageTick.cancel();
    else if (m_stale)
        rebuild();
    else {
        // The time zone may have changed meanwhile.
        m_context.copyTime = ClipboardRowText::CopyTimeFormat();
        rowsChanged(0, count() - 1, {ageHelpRole});
        tickAges();
    }
}

void ClipboardPage::setHomePath(const QString& home)
{
    m_homePath = home;
    rebuild();
    rowsChanged(0, count() - 1, {subtitleRole});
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
    if (!m_session)
        return 0; // "All"
    const std::optional<ClipboardItem::Kind> kind = m_session->filter();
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
    emit actionIDsChanged();
    rowsChanged(0, count() - 1, {isSelectedRole});
}

QSet<QUuid> ClipboardPage::selectedClips() const
{
    QSet<QUuid> clips;
    for (const QString& id : m_selection) {
        if (const QUuid clip = QUuid::fromString(id); !clip.isNull())
            clips.insert(clip);
    }
    return clips;
}

QStringList ClipboardPage::selectedListedIDs() const
{
    QStringList ids;
    if (m_selection.isEmpty())
        return ids;
    const QSet<QUuid> selected = selectedClips();
    for (const Listed& listed : m_listed) {
        if (selected.contains(listed.clip.id()))
            ids.append(JSONCoding::uuidText(listed.clip.id()));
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
    // A copy or paste that went well needs no words: the row shows its mark.
    if (m_clipboard->actionWentWell())
        return {};
    return *m_clipboard->actionMessage();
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
    if (!m_listed.isEmpty())
        return {};
    return hasHistory() ? QCoreApplication::translate("ClipboardView", "No matches")
                        : QCoreApplication::translate("ClipboardView", "Nothing copied yet");
}

QString ClipboardPage::emptyMessage() const
{
    if (!m_listed.isEmpty() || hasHistory())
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
    DragOut::start(source, this, [offered] {
        auto* data = new QMimeData;
        for (auto entry = offered.cbegin(); entry != offered.cend(); ++entry) {
            if (entry.key() == QLatin1String("text/uri-list"))
                data->setUrls({QUrl(entry.value().toString())});
            else if (entry.key() == QLatin1String("text/plain"))
                data->setText(entry.value().toString());
            else
                data->setData(entry.key(), entry.value().toByteArray());
        }
        return data;
    });
}

void ClipboardPage::rebuild()
{
    // Nothing is worked out for rows nobody sees: the page hidden, or the snippets in their place
    // (whose search shares the query, so each key typed there would filter the whole history).
    if (m_building || !m_shown || content() == Content::snippets) {
        if (!std::exchange(m_stale, true))
            emit currentChanged();
        return;
    }
    const bool wasCurrent = isCurrent();
    m_stale = false;
    m_historyIn = !m_clipboard || m_clipboard->isHistoryLoaded();
    QList<Listed> next;
    if (m_clipboard) {
        const ClipboardHistory& history = m_clipboard->history();
        const std::optional<ClipboardItem::Kind> kind = m_session ? m_session->filter() : std::nullopt;
        const QString query = m_session ? m_session->query() : QString();
        const bool pinnedOnly = m_session && m_session->pinnedOnly();
        QList<ClipboardItem> clips = history.filtered(kind, query, pinnedOnly);
        next.reserve(clips.size());
        for (ClipboardItem& clip : clips) {
            const bool pinned = history.isPinned(clip);
            next.append(Listed{std::move(clip), pinned});
        }
    }
    // What every row is worked out against: now (the ages), the home folder, the copy time's format.
    m_context = RowContext{clock().now(), m_homePath.isEmpty() ? QDir::homePath() : m_homePath, {}};
    const QStringList selectedBefore = selectedListedIDs();
    apply(std::move(next));
    emit historyStateChanged();
    if (selectedListedIDs() != selectedBefore)
        emit selectionChanged();
    // Told once the rows are in: what follows it sees them.
    if (!wasCurrent && isCurrent())
        emit currentChanged();
    scheduleAgeTick();
}

QStringList ClipboardPage::actionIDs() const
{
    QStringList ids;
    const QSet<QUuid> selected = selectedClips();
    for (qsizetype position = 0; position < m_listed.size(); ++position) {
        const QUuid& clip = m_listed.at(position).clip.id();
        if (position < shortcutRows || selected.contains(clip))
            ids.append(JSONCoding::uuidText(clip));
    }
    return ids;
}

void ClipboardPage::rowsChanged(int first, int last, const QList<int>& roles)
{
    if (first <= last)
        emit dataChanged(index(first), index(last), roles);
}

// Moves the rows to `next` in a few steps where it can (runs of rows leaving, runs of rows
// arriving, rows changing in place), so that the list keeps its place and its rows' state;
// a reordering or a scatter of changes starts the list over.
void ClipboardPage::apply(QList<Listed> next)
{
    constexpr int stepLimit = 32;
    const int countBefore = count();
    if (m_listed.isEmpty()) {
        // The first rows (or rows after none): nothing to keep, nothing to match up.
        if (next.isEmpty())
            return;
        beginInsertRows({}, 0, int(next.size() - 1));
        m_listed = std::move(next);
        endInsertRows();
        emit countChanged();
        emit actionIDsChanged();
        return;
    }
    QHash<QUuid, qsizetype> nextPlaces;
    nextPlaces.reserve(next.size());
    for (qsizetype i = 0; i < next.size(); ++i)
        nextPlaces.insert(next.at(i).clip.id(), i);
    QSet<QUuid> current;
    current.reserve(m_listed.size());
    // Rows that stay keep their order; count the runs of rows leaving and arriving.
    bool sameOrder = true;
    int steps = 0;
    qsizetype lastPlace = -1;
    bool leaving = false;
    for (const Listed& listed : std::as_const(m_listed)) {
        current.insert(listed.clip.id());
        const auto place = nextPlaces.constFind(listed.clip.id());
        if (place == nextPlaces.constEnd()) {
            steps += leaving ? 0 : 1;
            leaving = true;
            continue;
        }
        leaving = false;
        sameOrder = sameOrder && *place > lastPlace;
        lastPlace = *place;
    }
    bool arriving = false;
    for (const Listed& listed : std::as_const(next)) {
        const bool isNew = !current.contains(listed.clip.id());
        steps += isNew && !arriving ? 1 : 0;
        arriving = isNew;
    }
    const bool restructured = steps > 0 || !sameOrder;
    if (!sameOrder || steps > stepLimit) {
        beginResetModel();
        m_listed = std::move(next);
        endResetModel();
    } else {
        for (qsizetype last = m_listed.size() - 1; last >= 0;) {
            if (nextPlaces.contains(m_listed.at(last).clip.id())) {
                --last;
                continue;
            }
            qsizetype first = last;
            while (first > 0 && !nextPlaces.contains(m_listed.at(first - 1).clip.id()))
                --first;
            beginRemoveRows({}, int(first), int(last));
            m_listed.remove(first, last - first + 1);
            endRemoveRows();
            last = first - 1;
        }
        qsizetype inserted = 0;
        int firstChanged = -1;
        int lastChanged = -1;
        for (qsizetype i = 0; i < next.size();) {
            if (i < m_listed.size() && m_listed.at(i).clip.id() == next.at(i).clip.id()) {
                if (!(m_listed.at(i) == next.at(i))) {
                    m_listed[i] = std::move(next[i]);
                    firstChanged = firstChanged < 0 ? int(i) : firstChanged;
                    lastChanged = int(i);
                }
                ++i;
                continue;
            }
            // A run of arriving rows, up to the next row that stays.
            const QUuid staying = i < m_listed.size() ? m_listed.at(i).clip.id() : QUuid();
            qsizetype end = i;
            while (end < next.size() && next.at(end).clip.id() != staying)
                ++end;
            beginInsertRows({}, int(i), int(end - 1));
            m_listed.insert(i, end - i, Listed{});
            for (qsizetype k = i; k < end; ++k)
                m_listed[k] = std::move(next[k]);
            endInsertRows();
            inserted += end - i;
            i = end;
        }
        rowsChanged(firstChanged, lastChanged);
        // The shortcut numbers follow the new places: rows that moved into or out of the first
        // nine are among the first nine plus the arrivals.
        if (count() != countBefore || inserted > 0)
            rowsChanged(0, std::min<int>(count(), shortcutRows + int(inserted)) - 1,
                        {shortcutRole, shortcutHintRole, shortcutHelpRole});
    }
    if (count() != countBefore)
        emit countChanged();
    if (restructured)
        emit actionIDsChanged();
    // Now has moved on: every age may read differently.
    rowsChanged(0, count() - 1, {ageTextRole});
}

void ClipboardPage::scheduleAgeTick()
{
    m_ageTick.cancel();
    if (!m_shown || !m_clipboard || m_listed.isEmpty())
        return;
    std::optional<Date> next;
    for (const Listed& listed : std::as_const(m_listed)) {
        const std::optional<Date> change = ClipboardRowText::nextAgeChange(listed.clip.copiedAt(), m_context.now);
        if (change && (!next || *change < *next))
            next = change;
    }
    if (!next)
        return;
    // A hair past the change, so that the truncated age has surely moved on.
    const double delay = std::max(minimumAgeTick, (*next - m_context.now) + 0.01);
    m_ageTick = m_clipboard->scheduler().after(delay, [this] { tickAges(); });
}

void ClipboardPage::tickAges()
{
    m_context.now = clock().now();
    rowsChanged(0, count() - 1, {ageTextRole});
    scheduleAgeTick();
}

int ClipboardPage::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ClipboardPage::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_listed.size())
        return {};
    return value(m_listed.at(index.row()), index.row(), role);
}

QVariant ClipboardPage::value(const Listed& listed, int position, int role) const
{
    const ClipboardItem& clip = listed.clip;
    const int shortcut = position < shortcutRows ? position + 1 : 0;
    switch (role) {
    case clipIdRole: return JSONCoding::uuidText(clip.id());
    case kindRole: return ClipboardItem::rawValue(clip.kind());
    case Qt::DisplayRole:
    case titleRole: return ClipboardRowText::title(clip);
    case titleLinesRole: return ClipboardRowText::titleLines(clip);
    case subtitleRole: return ClipboardRowText::subtitle(clip, m_context.homePath).value_or(QString());
    case symbolRole: return ClipboardRowText::icon(clip).symbol;
    case symbolColorRole: return ClipboardRowText::icon(clip).color;
    case thumbnailSourceRole:
        return ClipboardRowText::icon(clip).thumbnail
            ? ClipImageProvider::thumbnailSource(JSONCoding::uuidText(clip.id()))
            : QString();
    case fileIconSourceRole: {
        const std::optional<QString> path = ClipboardRowText::icon(clip).filePath;
        return path ? ClipImageProvider::fileIconSource(*path) : QString();
    }
    case appIconSourceRole:
        return clip.sourceApp() && !clip.sourceApp()->isEmpty() ? ClipImageProvider::appIconSource(*clip.sourceApp())
                                                                : QString();
    case ageTextRole: return ClipboardRowText::ageText(clip.copiedAt(), m_context.now);
    case ageHelpRole: return m_context.copyTime.text(clip.copiedAt());
    case shortcutRole: return shortcut;
    case shortcutHintRole: return shortcut ? ClipboardRowText::shortcutHint(shortcut) : QString();
    case shortcutHelpRole: return shortcut ? ClipboardRowText::shortcutHelp(shortcut, m_pasteOnClick) : QString();
    case isPinnedRole: return listed.pinned;
    case isSelectedRole: return !m_selection.isEmpty() && m_selection.contains(JSONCoding::uuidText(clip.id()));
    default: return {};
    }
}

ClipboardPage::Row ClipboardPage::row(int position) const
{
    const Listed& listed = m_listed.at(position);
    const auto text = [&](int role) { return value(listed, position, role).toString(); };
    Row row;
    row.id = text(clipIdRole);
    row.kind = text(kindRole);
    row.title = text(titleRole);
    row.titleLines = value(listed, position, titleLinesRole).toInt();
    row.subtitle = text(subtitleRole);
    row.symbol = text(symbolRole);
    row.symbolColor = text(symbolColorRole);
    row.thumbnailSource = text(thumbnailSourceRole);
    row.fileIconSource = text(fileIconSourceRole);
    row.appIconSource = text(appIconSourceRole);
    row.ageText = text(ageTextRole);
    row.ageHelp = text(ageHelpRole);
    row.shortcut = value(listed, position, shortcutRole).toInt();
    row.shortcutHint = text(shortcutHintRole);
    row.shortcutHelp = text(shortcutHelpRole);
    row.isPinned = listed.pinned;
    row.isSelected = value(listed, position, isSelectedRole).toBool();
    return row;
}

QList<ClipboardPage::Row> ClipboardPage::rows() const
{
    QList<Row> all;
    for (int i = 0; i < count(); ++i)
        all.append(row(i));
    return all;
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
    m_building = true;
    installPictures();
}

void ClipboardPage::componentComplete()
{
    m_building = false;
    installPictures();
    rebuild();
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
