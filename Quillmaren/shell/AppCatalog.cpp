#include "shell/AppCatalog.hpp"

#include "TextSearch.hpp"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QVariantMap>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace {

icu::UnicodeString icuText(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
}

QString trimSpacesAndTabs(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

} // namespace

AppCatalog::AppCatalog(InstalledApplications& applications, const Clock& clock, WorkQueue* queue, QObject* parent)
    : QObject(parent),
      m_applications(applications),
      m_clock(clock),
      m_ownQueue(queue ? nullptr : WorkQueue::serial(QLatin1String("org.quillmaren.Quillmaren.apps"))),
      m_queue(queue ? *queue : *m_ownQueue)
{
    // The file manager's order of names: case-insensitive, accents significant, numbers by value.
    UErrorCode status = U_ZERO_ERROR;
    m_collator.reset(icu::Collator::createInstance(icu::Locale(QLocale().name().toUtf8().constData()), status));
    if (U_SUCCESS(status) && m_collator) {
        m_collator->setStrength(icu::Collator::SECONDARY);
        m_collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    }
    if (U_FAILURE(status))
        m_collator.reset();
}

AppCatalog::~AppCatalog()
{
    // A scan still running reads the installed applications, which outlive the catalogue, and its
    // result is dropped. At the program's end, one held by a folder on a mount that stopped
    // answering is left behind rather than holding the quit.
    WorkQueue::leaveAtTheEnd(std::move(m_ownQueue));
}

void AppCatalog::refresh()
{
    const Date now = m_clock.now();
    if (m_lastScan && now - *m_lastScan < rescanInterval)
        return;
    m_lastScan = now;
    InstalledApplications* applications = &m_applications;
    m_queue.run(
        this, [applications] { return applications->scan(); }, [this](const QList<App>& apps) { setApps(apps); });
}

void AppCatalog::setApps(const QList<App>& apps)
{
    if (m_apps == apps)
        return;
    m_apps = apps;
    emit appsChanged();
}

std::optional<int> AppCatalog::rank(const QString& name, const QString& query)
{
    const QString foldedQuery = TextSearch::foldedWithoutDiacritics(query);
    const QString foldedName = TextSearch::foldedWithoutDiacritics(name);
    if (foldedName.startsWith(foldedQuery))
        return 0;
    const QString caseQuery = TextSearch::folded(query);
    static const QRegularExpression wordBreak(QStringLiteral("[ -]"));
    for (const QString& word : name.split(wordBreak, Qt::SkipEmptyParts)) {
        if (TextSearch::folded(word).startsWith(caseQuery))
            return 1;
    }
    if (foldedName.contains(foldedQuery))
        return 2;
    return std::nullopt;
}

QList<AppCatalog::App> AppCatalog::search(const QString& query, int limit) const
{
    const QString trimmed = trimSpacesAndTabs(query);
    if (trimmed.isEmpty() || limit <= 0)
        return {};
    struct Ranked {
        const App* app;
        int rank;
    };
    std::vector<Ranked> matches;
    for (const App& app : m_apps) {
        if (const auto found = rank(app.name, trimmed))
            matches.push_back({&app, *found});
    }
    const auto nameLess = [this](const QString& a, const QString& b) {
        if (m_collator) {
            UErrorCode status = U_ZERO_ERROR;
            return m_collator->compare(icuText(a), icuText(b), status) == UCOL_LESS;
        }
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    std::stable_sort(matches.begin(), matches.end(), [&](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return nameLess(a.app->name, b.app->name);
    });
    QList<App> result;
    for (const Ranked& match : matches) {
        if (result.size() == limit)
            break;
        result.append(*match.app);
    }
    return result;
}

QIcon AppCatalog::icon(const App& app)
{
    auto found = m_icons.find(app.id);
    if (found == m_icons.end())
        found = m_icons.insert(app.id, m_applications.icon(app));
    return *found;
}

QIcon AppCatalog::iconOfInstalled(const QString& desktopId)
{
    if (desktopId.isEmpty())
        return {};
    auto found = m_installed.constFind(desktopId);
    if (found == m_installed.constEnd()) {
        const std::optional<App> app = m_applications.application(desktopId);
        if (!app)
            return {};
        found = m_installed.insert(desktopId, *app);
    }
    return icon(*found);
}

bool AppCatalog::open(const App& app)
{
    return m_applications.open(app);
}

QVariantList AppCatalog::searchList(const QString& query, int limit) const
{
    QVariantList list;
    for (const App& app : search(query, limit))
        list.append(QVariantMap{{QStringLiteral("id"), app.id}, {QStringLiteral("name"), app.name}});
    return list;
}

bool AppCatalog::openApp(const QString& id)
{
    for (const App& app : m_apps) {
        if (app.id == id)
            return open(app);
    }
    return false;
}
