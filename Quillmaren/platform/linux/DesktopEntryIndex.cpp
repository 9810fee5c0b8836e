#include "platform/linux/DesktopEntryIndex.hpp"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

const QString group = QString::fromLatin1(DesktopEntry::mainGroup);
const QString suffix = QStringLiteral(".desktop");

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

DesktopEntryIndex::DesktopEntryIndex(XdgApplications::Options options) : m_options(std::move(options))
{
    m_current = std::async(std::launch::async, [options = m_options] { return scan(options); }).share();
}

QList<DesktopEntryIndex::Entry> DesktopEntryIndex::scan(const XdgApplications::Options& options)
{
    QList<Entry> entries;
    QSet<QString> seen;
    for (const auto& [fileId, path] : XdgApplications::entryFiles(options.dataDirectories)) {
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

std::shared_future<QList<DesktopEntryIndex::Entry>> DesktopEntryIndex::latest() const
{
    std::lock_guard lock(m_mutex);
    // A finished refresh takes over; until then the previous answers stay.
    if (m_next.valid() && m_next.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        m_current = m_next;
        m_next = {};
    }
    return m_current;
}

QList<DesktopEntryIndex::Entry> DesktopEntryIndex::entries() const
{
    return latest().get();
}

void DesktopEntryIndex::refresh()
{
    auto next = std::async(std::launch::async, [options = m_options] { return scan(options); }).share();
    std::lock_guard lock(m_mutex);
    m_next = std::move(next);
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
    return resolve(entriesIfScanned(), names);
}

QList<DesktopEntryIndex::Entry> DesktopEntryIndex::entriesIfScanned() const
{
    // Never waits: until the first scan is done, what the window names itself stands in.
    const auto scan = latest();
    const bool ready = scan.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return ready ? scan.get() : QList<Entry>();
}

AppProcess::PasteStyle DesktopEntryIndex::pasteStyle(const WindowNames& names) const
{
    return pasteStyle(entriesIfScanned(), names);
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

    bool selection = among(selectionTerminals, classInstance) || among(selectionTerminals, className);
    for (const QString& program : names.executables)
        selection = selection || among(selectionTerminals, program);
    if (entry)
        selection = selection || among(selectionTerminals, entry->id) || among(selectionTerminals, entry->executable);
    if (selection)
        return AppProcess::PasteStyle::primarySelection;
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
