#include "platform/linux/DesktopEntryIndex.hpp"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

const QString group = QString::fromLatin1(DesktopEntry::mainGroup);
const QString suffix = QStringLiteral(".desktop");
// The scans' threads still running, of every index.
std::atomic_int runningScans = 0;

QString withoutSuffix(const QString& fileId)
{
    return fileId.endsWith(suffix) ? fileId.chopped(suffix.size()) : fileId;
}

// The file name of the program an Exec line starts, looking through "env VAR=value program".
QString programOf(const QString& exec)
{
    const auto arguments = DesktopEntry::execArguments(exec, {});
    if (!arguments)
        return {};
    qsizetype index = 0;
    if (QFileInfo(arguments->at(0)).fileName() == QLatin1String("env")) {
        index = 1;
        while (index < arguments->size() && arguments->at(index).contains(u'='))
            ++index;
    }
    return index < arguments->size() ? QFileInfo(arguments->at(index)).fileName() : QString();
}

} // namespace

struct DesktopEntryIndex::State {
    std::mutex mutex;
    std::condition_variable landedCondition;
    std::optional<QList<Entry>> entries; // the last scan that landed
    quint64 started = 0;                 // scans started, numbering them
    quint64 landed = 0;                  // the number of the scan `entries` holds
    std::atomic_bool abandoned = false;  // the index is gone
    std::map<int, std::function<void()>> observers;
    int nextObserver = 0;
};

DesktopEntryIndex::DesktopEntryIndex(XdgApplications::Options options)
    : DesktopEntryIndex(Scanner([options = std::move(options)](const std::atomic_bool& stop) { return scan(options, stop); }))
{
}

DesktopEntryIndex::DesktopEntryIndex(Scanner scanner) : m_scanner(std::move(scanner)), m_state(std::make_shared<State>())
{
    refresh();
}

DesktopEntryIndex::~DesktopEntryIndex()
{
    // Not joined: a scan blocked in the file system must not hold up the quit.
    m_state->abandoned = true;
}

QList<DesktopEntryIndex::Entry> DesktopEntryIndex::scan(const XdgApplications::Options& options, const std::atomic_bool& stop)
{
    QList<Entry> entries;
    QSet<QString> seen;
    for (const auto& [fileId, path] : XdgApplications::entryFiles(options.dataDirectories)) {
        if (stop)
            break;
        if (seen.contains(fileId))
            continue;
        seen.insert(fileId);
        const auto entry = XdgApplications::readEntry(path);
        if (!entry || !entry->hasGroup(group) || entry->string(group, QStringLiteral("Type")) != QLatin1String("Application")
            || entry->boolean(group, QStringLiteral("Hidden")).value_or(false))
            continue;
        Entry item;
        item.id = withoutSuffix(fileId);
        item.path = path;
        item.name = entry->localeString(group, QStringLiteral("Name"), options.locale).value_or(QString());
        item.startupWMClass = entry->string(group, QStringLiteral("StartupWMClass")).value_or(QString());
        item.executable = programOf(entry->string(group, QStringLiteral("Exec")).value_or(QString()));
        item.categories = entry->stringList(group, QStringLiteral("Categories"));
        entries.append(item);
    }
    return entries;
}

QList<DesktopEntryIndex::Entry> DesktopEntryIndex::entries() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->entries.value_or(QList<Entry>());
}

bool DesktopEntryIndex::isScanned() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->entries.has_value();
}

bool DesktopEntryIndex::waitUntilScanned(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_state->mutex);
    return m_state->landedCondition.wait_for(lock, timeout, [this] { return m_state->entries.has_value(); });
}

int DesktopEntryIndex::addScanObserver(std::function<void()> landed)
{
    std::lock_guard lock(m_state->mutex);
    const int observer = m_state->nextObserver++;
    m_state->observers.emplace(observer, std::move(landed));
    return observer;
}

void DesktopEntryIndex::removeScanObserver(int observer)
{
    std::lock_guard lock(m_state->mutex);
    m_state->observers.erase(observer);
}

void DesktopEntryIndex::refresh()
{
    quint64 number;
    {
        std::lock_guard lock(m_state->mutex);
        number = ++m_state->started;
    }
    // Detached: the state it reports to lives as long as the scan needs it.
    ++runningScans;
    std::thread([state = m_state, scanner = m_scanner, number] {
        const auto ended = qScopeGuard([] { --runningScans; });
        QList<Entry> found = scanner(state->abandoned);
        if (state->abandoned)
            return;
        std::lock_guard lock(state->mutex);
        // A later scan that landed first has the newer answers.
        if (number < state->landed)
            return;
        state->landed = number;
        state->entries = std::move(found);
        state->landedCondition.notify_all();
        for (const auto& [observer, landed] : state->observers)
            landed();
    }).detach();
}

bool DesktopEntryIndex::scansUnderWay()
{
    return runningScans > 0;
}

std::optional<DesktopEntryIndex::Entry> DesktopEntryIndex::find(const QString& id) const
{
    for (const Entry& entry : entries()) {
        if (entry.id == id)
            return entry;
    }
    return std::nullopt;
}

std::optional<QString> DesktopEntryIndex::resolve(const WindowNames& names) const
{
    return resolve(entries(), names);
}

AppProcess::PasteStyle DesktopEntryIndex::pasteStyle(const WindowNames& names) const
{
    return pasteStyle(entries(), names);
}

AppProcess::PasteStyle DesktopEntryIndex::pasteStyle(const QList<Entry>& entries, const WindowNames& names)
{
    // Terminals without a key for the clipboard: Shift+Insert pastes the primary selection (in
    // rxvt, Ctrl+Shift starts the entry of a character code instead).
    static const QStringList selectionTerminals{QStringLiteral("xterm"), QStringLiteral("uxterm"),
                                                QStringLiteral("debian-xterm"), QStringLiteral("debian-uxterm"),
                                                QStringLiteral("urxvt"), QStringLiteral("urxvtc"),
                                                QStringLiteral("rxvt"), QStringLiteral("rxvt-unicode")};
    // Window classes of terminals that may run without a desktop entry.
    static const QStringList knownTerminals{
        QStringLiteral("gnome-terminal"), QStringLiteral("gnome-terminal-server"), QStringLiteral("org.gnome.console"),
        QStringLiteral("kgx"), QStringLiteral("konsole"), QStringLiteral("xfce4-terminal"),
        QStringLiteral("mate-terminal"), QStringLiteral("lxterminal"), QStringLiteral("qterminal"),
        QStringLiteral("terminator"), QStringLiteral("tilix"), QStringLiteral("alacritty"), QStringLiteral("kitty"),
        QStringLiteral("st"), QStringLiteral("st-256color"), QStringLiteral("stterm"), QStringLiteral("sakura"),
        QStringLiteral("terminology"), QStringLiteral("guake"), QStringLiteral("tilda"), QStringLiteral("yakuake"),
        QStringLiteral("foot"), QStringLiteral("wezterm"), QStringLiteral("org.wezfurlong.wezterm"),
        QStringLiteral("roxterm"), QStringLiteral("deepin-terminal"), QStringLiteral("cool-retro-term")};
    // Emacs as an X program, whose Shift+Insert yanks the clipboard; gvim, which has no paste key.
    static const QStringList emacsPrograms{QStringLiteral("emacs"), QStringLiteral("emacs-gtk"),
                                           QStringLiteral("emacs-lucid"), QStringLiteral("emacs-pgtk"),
                                           QStringLiteral("emacsclient")};
    static const QStringList vimPrograms{QStringLiteral("gvim"), QStringLiteral("vim.gtk3"), QStringLiteral("vim.gtk"),
                                         QStringLiteral("vim.athena"), QStringLiteral("vim.motif"),
                                         QStringLiteral("gvimdiff")};
    auto among = [](const QStringList& list, const QString& name) {
        return !name.isEmpty() && list.contains(name, Qt::CaseInsensitive);
    };
    const QString& classInstance = names.classInstance;
    const QString& className = names.className;
    const std::optional<QString> id = resolve(entries, names);
    std::optional<Entry> entry;
    for (const Entry& candidate : entries) {
        if (id && candidate.id == *id) {
            entry = candidate;
            break;
        }
    }

    // Known by its window class, its program or its entry.
    auto known = [&](const QStringList& list) {
        bool found = among(list, classInstance) || among(list, className);
        for (const QString& program : names.executables)
            found = found || among(list, program);
        if (entry)
            found = found || among(list, entry->id) || among(list, entry->executable);
        return found;
    };
    if (known(selectionTerminals))
        return AppProcess::PasteStyle::primarySelection;
    if (known(emacsPrograms))
        return AppProcess::PasteStyle::shiftInsert;
    if (known(vimPrograms))
        return AppProcess::PasteStyle::byHand;
    if (entry && entry->categories.contains(QStringLiteral("TerminalEmulator")))
        return AppProcess::PasteStyle::terminal;
    if (among(knownTerminals, classInstance) || among(knownTerminals, className)
        || among(knownTerminals, names.applicationId))
        return AppProcess::PasteStyle::terminal;
    return AppProcess::PasteStyle::standard;
}

std::optional<QString> DesktopEntryIndex::resolve(const QList<Entry>& entries, const WindowNames& names)
{
    auto first = [&](auto matches) -> std::optional<QString> {
        for (const Entry& entry : entries) {
            if (matches(entry))
                return entry.id;
        }
        return std::nullopt;
    };
    QStringList classes;
    for (const QString& windowClass : {names.className, names.classInstance}) {
        if (!windowClass.isEmpty())
            classes.append(windowClass);
    }
    if (!names.applicationId.isEmpty()) {
        if (auto id = first([&](const Entry& e) { return e.id == names.applicationId; }))
            return id;
    }
    for (const QString& windowClass : classes) {
        if (auto id = first([&](const Entry& e) { return e.startupWMClass == windowClass; }))
            return id;
    }
    for (const QString& windowClass : classes) {
        if (auto id = first([&](const Entry& e) { return e.id.compare(windowClass, Qt::CaseInsensitive) == 0; }))
            return id;
    }
    for (const QString& program : names.executables) {
        if (program.isEmpty())
            continue;
        if (auto id = first([&](const Entry& e) { return e.executable == program; }))
            return id;
    }
    if (!names.applicationId.isEmpty())
        return names.applicationId;
    if (!classes.isEmpty())
        return classes.first();
    return std::nullopt;
}

QString DesktopEntryIndex::idOfFile(const QString& path, const QStringList& dataDirectories)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString& dataDirectory : dataDirectories) {
        const QString folder = QDir::cleanPath(dataDirectory + QStringLiteral("/applications")) + u'/';
        if (clean.startsWith(folder))
            return withoutSuffix(clean.mid(folder.size()).replace(u'/', u'-'));
    }
    return withoutSuffix(QFileInfo(clean).fileName());
}
