#include "ShelfTestingTypes.hpp"

#include "platform/WorkQueue.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/PersistWriter.hpp"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>

namespace {

// Settings of the test shelf: files in its own folder.
class FolderStorage final : public PersistProvider {
public:
    explicit FolderStorage(QString folder) : m_folder(std::move(folder)) {}
    QString pathForKey(const QString& key) override { return m_folder + QLatin1Char('/') + key; }

private:
    QString m_folder;
};

QByteArray picture(const QColor& color)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color.lighter(160));
    painter.drawEllipse(QPoint(200, 100), 70, 70);
    painter.setBrush(color.darker(180));
    painter.drawRect(0, 180, 320, 60);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

void registerShelfTestingTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<TestShelfObject>("QuillmarenTesting", 1, 0, "TestShelf");
    qmlRegisterType<TestSetAsideShelfObject>("QuillmarenTesting", 1, 0, "TestSetAsideShelf");
}

TestShelfObject::TestShelfObject(QObject* parent) : TestShelfObject(parent, QByteArray()) {}

TestShelfObject::TestShelfObject(QObject* parent, const QByteArray& storedList)
    : QObject(parent), m_released(m_release.get_future().share())
{
    if (!storedList.isEmpty())
        AtomicFile::write(m_dir.filePath(QStringLiteral("TrayDropItems")), storedList);
    TrayDrop::Parts parts;
    parts.storage = std::make_shared<FolderStorage>(m_dir.path());
    parts.scheduler = &scheduler;
    parts.clock = &scheduler;
    parts.cleanupQueue = WorkQueue::serial(QStringLiteral("test.shelfCleanup"));
    parts.showError = [](const QString&) {};
    parts.log = [](const QString&) {};
    // Imports started by `loading` wait until the object goes.
    parts.resolve = [released = m_released](const TrayDrop::Providers&) -> std::optional<QStringList> {
        released.wait();
        return std::nullopt;
    };
    m_shelf = std::make_unique<TrayDrop>(std::move(parts));
    QQmlEngine::setObjectOwnership(m_shelf.get(), QQmlEngine::CppOwnership);
    ShelfActions::Parts actionParts;
    actionParts.desktop = &desktop;
    actionParts.sharing = &sharing;
    actionParts.scheduler = &scheduler;
    m_actions = std::make_unique<ShelfActions>(std::move(actionParts));
    QQmlEngine::setObjectOwnership(m_actions.get(), QQmlEngine::CppOwnership);
}

TestShelfObject::~TestShelfObject()
{
    m_release.set_value();
    for (QThread* import : std::as_const(m_imports)) {
        // The import takes its count back on the main thread before it ends.
        while (!import->wait(10))
            QCoreApplication::processEvents();
        delete import;
    }
    m_shelf->waitForCleanup();
    m_shelf.reset();
    // The settings it wrote are still on their way into the temporary folder.
    PersistWriter::shared().flush();
}

QString TestShelfObject::makeFile(const QString& folder, const QString& description)
{
    const QStringList parts = description.split(QLatin1Char(':'));
    const QString kind = parts.value(0);
    const QString name = parts.value(1);
    const QString path = folder + QLatin1Char('/') + name;
    if (kind == QLatin1String("png"))
        AtomicFile::write(path, picture(QColor(parts.value(2, QStringLiteral("teal")))));
    else if (kind == QLatin1String("pdf"))
        AtomicFile::write(path, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
    else if (kind == QLatin1String("folder"))
        AtomicFile::write(path + QStringLiteral("/inside.txt"), "inside");
    else
        AtomicFile::write(path, "Some notes.\n");
    return path;
}

void TestShelfObject::componentComplete()
{
    m_complete = true;
    apply();
}

void TestShelfObject::apply()
{
    if (!m_complete)
        return;
    const QString folder = m_dir.filePath(QStringLiteral("files"));
    QList<TrayDrop::DropItem> items;
    Date when = scheduler.now();
    for (const QString& description : std::as_const(m_files)) {
        if (auto item = TrayDrop::DropItem::create(makeFile(folder, description), when = when - 60)) {
            item->addTypeIcon(); // as the shelf does when it publishes an import
            items.append(*item);
        }
    }
    m_shelf->setItems(items);
    const QStringList parts = m_retention.split(QLatin1Char(':'));
    if (parts.value(0) == QLatin1String("custom")) {
        m_shelf->setSelectedFileStorageTime(TrayDrop::FileStorageTime::custom);
        m_shelf->setCustomStorageTime(parts.value(1).toLongLong());
        m_shelf->setCustomStorageTimeUnit(TrayDrop::unitFromRaw(parts.value(2)).value_or(TrayDrop::CustomstorageTimeUnit::days));
    } else if (const auto choice = TrayDrop::fileStorageTimeFromRaw(m_retention)) {
        m_shelf->setSelectedFileStorageTime(*choice);
    }
    for (int i = 0; i < m_removed && !m_shelf->items().isEmpty(); ++i)
        m_shelf->deleteItem(m_shelf->items().first().id);
    for (int i = 0; i < m_loading; ++i) {
        QThread* import = QThread::create([shelf = m_shelf.get()] { shelf->add({}); });
        m_imports.append(import);
        import->start();
    }
}

void TestShelfObject::setFiles(const QStringList& files)
{
    m_files = files;
}

void TestShelfObject::setRemoved(int count)
{
    m_removed = count;
}

void TestShelfObject::setLoading(int count)
{
    m_loading = count;
}

void TestShelfObject::setRetention(const QString& retention)
{
    m_retention = retention;
}
