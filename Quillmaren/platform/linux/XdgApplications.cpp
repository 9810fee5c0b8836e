#include "platform/linux/XdgApplications.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString group = QString::fromLatin1(DesktopEntry::mainGroup);

// Entries are small; anything larger is not one.
constexpr qint64 maximumEntrySize = 1 << 20;
// Folders below "applications" only prefix the desktop-file id; a deeper tree is not an
// applications folder (and may be a loop of links).
constexpr int maximumDepth = 8;
// The longest file name Linux file systems take, in bytes.
constexpr qsizetype maximumFileNameBytes = 255;

QString absoluteFromEnvironment(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

// The ".desktop" files below `folder`, by name at each level, as (desktop-file id, path). A folder
// reached again (through a link, or a link back up the tree) is not listed again: two links to
// "." would otherwise double the folders at each level.
void collectEntries(const QString& folder, const QString& idPrefix, int depth, QSet<QString>& listedFolders,
                    QList<std::pair<QString, QString>>& out)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || listedFolders.contains(canonical))
        return;
    listedFolders.insert(canonical);
    const QFileInfoList children =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                   QDir::Name);
    for (const QFileInfo& child : children) {
        const QString name = child.fileName();
        if (name.startsWith(u'.'))
            continue;
        if (child.isDir()) {
            if (depth < maximumDepth)
                collectEntries(child.filePath(), idPrefix + name + u'-', depth + 1, listedFolders, out);
        } else if (name.endsWith(QLatin1String(".desktop"))) {
            out.append({idPrefix + name, child.filePath()});
        }
    }
}

bool intersects(const QStringList& a, const QStringList& b)
{
    for (const QString& each : a) {
        if (b.contains(each))
            return true;
    }
    return false;
}

} // namespace

XdgApplications::Options XdgApplications::fromEnvironment()
{
    Options options;
    QString dataHome = absoluteFromEnvironment("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    options.dataDirectories << dataHome;
    QStringList dataDirs;
    for (const QString& dir : qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            dataDirs << QDir::cleanPath(dir);
    }
    if (dataDirs.isEmpty())
        dataDirs << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
    options.dataDirectories << dataDirs;

    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        options.locale = qEnvironmentVariable(variable);
        if (!options.locale.isEmpty())
            break;
    }
    if (options.locale.isEmpty())
        options.locale = QLocale().name();
    options.currentDesktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    return options;
}

XdgApplications::XdgApplications(Options options) : m_options(std::move(options)) {}

QList<std::pair<QString, QString>> XdgApplications::entryFiles(const QStringList& dataDirectories)
{
    QList<std::pair<QString, QString>> candidates;
    QSet<QString> listedFolders;
    for (const QString& dataDirectory : dataDirectories)
        collectEntries(dataDirectory + QStringLiteral("/applications"), QString(), 0, listedFolders, candidates);
    return candidates;
}

std::optional<DesktopEntry> XdgApplications::readEntry(const QString& path)
{
    // Only a regular file is an entry. Opened without blocking, so that a FIFO or a device named
    // "*.desktop" is refused at once instead of waiting for a writer that never comes.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maximumEntrySize) {
        ::close(descriptor);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    const QByteArray bytes = file.read(maximumEntrySize + 1);
    if (bytes.size() > maximumEntrySize)
        return std::nullopt;
    return DesktopEntry::parse(bytes);
}

QString XdgApplications::findExecutable(const QString& name) const
{
    if (name.isEmpty())
        return {};
    if (QDir::isAbsolutePath(name)) {
        const QFileInfo info(name);
        return info.isFile() && info.isExecutable() ? name : QString();
    }
    return QStandardPaths::findExecutable(name, m_options.executableSearchPath);
}

bool XdgApplications::isShown(const DesktopEntry& entry) const
{
    if (!entry.hasGroup(group) || entry.string(group, QStringLiteral("Type")) != QLatin1String("Application"))
        return false;
    if (entry.boolean(group, QStringLiteral("Hidden")).value_or(false)
        || entry.boolean(group, QStringLiteral("NoDisplay")).value_or(false))
        return false;
    if (entry.string(group, QStringLiteral("Name")).value_or(QString()).isEmpty())
        return false;
    if (entry.string(group, QStringLiteral("Exec")).value_or(QString()).trimmed().isEmpty())
        return false;
    const QStringList onlyShowIn = entry.stringList(group, QStringLiteral("OnlyShowIn"));
    if (!onlyShowIn.isEmpty() && !intersects(onlyShowIn, m_options.currentDesktops))
        return false;
    if (intersects(entry.stringList(group, QStringLiteral("NotShowIn")), m_options.currentDesktops))
        return false;
    if (const auto tryExec = entry.string(group, QStringLiteral("TryExec")); tryExec && !tryExec->isEmpty())
        return !findExecutable(*tryExec).isEmpty();
    return true;
}

QList<InstalledApp> XdgApplications::scan() const
{
    const QList<std::pair<QString, QString>> candidates = entryFiles(m_options.dataDirectories);

    QList<InstalledApp> apps;
    QSet<QString> seenIds;
    QSet<QString> seenPaths;
    for (const auto& [desktopId, path] : candidates) {
        // The first entry of an id decides for all later ones, also when it hides the application.
        if (seenIds.contains(desktopId))
            continue;
        seenIds.insert(desktopId);
        const QString resolved = QFileInfo(path).canonicalFilePath();
        if (resolved.isEmpty() || seenPaths.contains(resolved))
            continue;
        seenPaths.insert(resolved);
        const auto entry = readEntry(path);
        if (!entry || !isShown(*entry))
            continue;
        const QString name = entry->localeString(group, QStringLiteral("Name"), m_options.locale).value_or(QString());
        apps.append(InstalledApp{resolved, name, QUrl::fromLocalFile(resolved)});
    }
    return apps;
}

std::optional<QStringList> XdgApplications::launchCommand(const QString& path) const
{
    const auto entry = readEntry(path);
    return entry ? launchCommand(*entry, path) : std::nullopt;
}

std::optional<QStringList> XdgApplications::launchCommand(const DesktopEntry& entry, const QString& path) const
{
    if (!entry.hasGroup(group))
        return std::nullopt;
    const auto exec = entry.string(group, QStringLiteral("Exec"));
    if (!exec)
        return std::nullopt;
    DesktopEntry::LaunchContext context;
    context.iconName = entry.string(group, QStringLiteral("Icon")).value_or(QString());
    context.name = entry.localeString(group, QStringLiteral("Name"), m_options.locale).value_or(QString());
    context.desktopFilePath = path;
    auto arguments = DesktopEntry::execArguments(*exec, context);
    if (!arguments)
        return std::nullopt;
    if (entry.boolean(group, QStringLiteral("Terminal")).value_or(false)) {
        const QString terminal = findExecutable(QStringLiteral("x-terminal-emulator"));
        if (!terminal.isEmpty())
            *arguments = QStringList{terminal, QStringLiteral("-e")} + *arguments;
    }
    return arguments;
}

bool XdgApplications::open(const InstalledApp& app)
{
    const QString path = app.url.toLocalFile();
    const auto refuse = [&](const QString& reason) {
        std::printf("[!] could not start %s (%s): %s\n", qPrintable(app.name), qPrintable(path),
                     qPrintable(reason));
        return false;
    };
    // The entry is read again: it may have changed since the scan.
    const auto entry = readEntry(path);
    if (!entry)
        return refuse(QStringLiteral("its desktop entry cannot be read"));
    if (!isShown(*entry))
        return refuse(QStringLiteral("its desktop entry no longer offers an application"));
    const auto command = launchCommand(*entry, path);
    if (!command)
        return refuse(QStringLiteral("its Exec line is malformed"));

    QProcess process;
    process.setProgram(command->front());
    process.setArguments(command->sliced(1));
    const QString folder = entry->string(group, QStringLiteral("Path")).value_or(QString());
    if (QFileInfo(folder).isDir())
        process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return refuse(process.errorString());
    return true;
}

QIcon XdgApplications::icon(const InstalledApp& app) const
{
    const auto entry = readEntry(app.url.toLocalFile());
    if (!entry)
        return {};
    const QString name = entry->string(group, QStringLiteral("Icon")).value_or(QString());
    if (name.isEmpty())
        return {};
    // Only a file is read: a named pipe there would hold the reader until some program wrote to it.
    if (QDir::isAbsolutePath(name))
        return QFileInfo(name).isFile() ? QIcon(name) : QIcon();
    return QIcon::fromTheme(name);
}

QStringList XdgApplications::entryPaths(const QString& desktopId)
{
    QString id = desktopId;
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    if (id.isEmpty() || id.contains(u'/') || id.startsWith(u'.'))
        return {};
    // Its flat file "<id>.desktop" is the longest name the id can have; an id longer than any
    // file name may be is no id (and a player could send one of any length).
    if (id.toUtf8().size() + 8 > maximumFileNameBytes)
        return {};
    // The id is the entry's path below "applications" with "/" written as "-": "vendor-viewer" may
    // be "vendor-viewer.desktop" or "vendor/viewer.desktop". Folders count from the left, only as
    // deep as the scan looks.
    QStringList paths{id};
    QString path = id;
    qsizetype folderStart = 0;
    for (qsizetype dash = id.indexOf(u'-'), depth = 1; dash > 0 && depth <= maximumDepth;
         dash = id.indexOf(u'-', dash + 1), ++depth) {
        // A folder named "." or ".." would lead out of "applications" ("sub-..-..-x").
        const QStringView folder = QStringView(id).sliced(folderStart, dash - folderStart);
        if (folder == u"." || folder == u"..")
            break;
        path[dash] = u'/';
        paths << path;
        folderStart = dash + 1;
    }
    return paths;
}

std::optional<InstalledApp> XdgApplications::application(const QString& desktopId) const
{
    const QStringList relativePaths = entryPaths(desktopId);
    for (const QString& dataDirectory : m_options.dataDirectories) {
        for (const QString& relative : relativePaths) {
            const QString path = dataDirectory + QStringLiteral("/applications/") + relative + QStringLiteral(".desktop");
            if (!QFileInfo(path).isFile())
                continue;
            // The first entry of an id decides, also when it hides the application.
            const auto entry = readEntry(path);
            if (!entry || !entry->hasGroup(group)
                || entry->string(group, QStringLiteral("Type")) != QLatin1String("Application")
                || entry->boolean(group, QStringLiteral("Hidden")).value_or(false))
                return std::nullopt;
            const QString resolved = QFileInfo(path).canonicalFilePath();
            const QString name =
                entry->localeString(group, QStringLiteral("Name"), m_options.locale).value_or(relativePaths.front());
            return InstalledApp{resolved, name, QUrl::fromLocalFile(resolved)};
        }
    }
    return std::nullopt;
}
