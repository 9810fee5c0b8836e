#include "platform/linux/XdgApplicationDirectory.hpp"

#include "platform/linux/DesktopEntryIndex.hpp"

#include <QDir>
#include <QFileDialog>
#include <QUrl>

XdgApplicationDirectory::XdgApplicationDirectory(DesktopEntryIndex& index, QStringList dataDirectories)
    : m_index(index), m_dataDirectories(std::move(dataDirectories))
{
    m_scanObserver = m_index.addScanObserver([this] {
        QMetaObject::invokeMethod(
            &m_mainThread,
            [this] {
                if (m_namesChanged)
                    m_namesChanged();
            },
            Qt::QueuedConnection);
    });
}

XdgApplicationDirectory::~XdgApplicationDirectory()
{
    m_index.removeScanObserver(m_scanObserver);
    delete m_dialog;
}

void XdgApplicationDirectory::setNamesChanged(std::function<void()> changed)
{
    m_namesChanged = std::move(changed);
}

std::optional<QString> XdgApplicationDirectory::displayName(const QString& identifier) const
{
    const auto entry = m_index.find(identifier);
    if (!entry)
        return std::nullopt;
    return entry->name.isEmpty() ? identifier : entry->name;
}

std::optional<QString> XdgApplicationDirectory::identifierOfEntry(const QString& path) const
{
    const auto entry = XdgApplications::readEntry(path);
    const QString group = QString::fromLatin1(DesktopEntry::mainGroup);
    if (!entry || entry->string(group, QStringLiteral("Type")) != QLatin1String("Application"))
        return std::nullopt;
    const QString id = DesktopEntryIndex::idOfFile(path, m_dataDirectories);
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

void XdgApplicationDirectory::pickApplication(const QString& prompt, const QString& message,
                                              std::function<void(std::optional<QString>)> done)
{
    QList<QUrl> places;
    QString start;
    for (const QString& dataDirectory : m_dataDirectories) {
        const QString folder = dataDirectory + QStringLiteral("/applications");
        if (!QDir(folder).exists())
            continue;
        places.append(QUrl::fromLocalFile(folder));
        // The system's folder holds most applications: start there.
        start = folder;
    }
    m_index.refresh();
    auto* dialog = new QFileDialog(nullptr, message, start, QStringLiteral("*.desktop"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setLabelText(QFileDialog::Accept, prompt);
    dialog->setSidebarUrls(places);
    dialog->setModal(false);
    m_dialog = dialog;
    QObject::connect(dialog, &QFileDialog::finished, dialog, [this, dialog, done = std::move(done)](int result) {
        std::optional<QString> chosen;
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty())
            chosen = identifierOfEntry(files.first());
        done(chosen);
    });
    dialog->show();
}
