#include "InformationTesting.hpp"

#include "FakeNotchServices.hpp"
#include "notch/NotchViewModel.hpp"
#include "shell/AppServices.hpp"
#include "shell/LanguageSwitch.hpp"
#include "shell/RestartPrompt.hpp"
#include "shell/ToolSettingsStore.hpp"
#include "shell/UpdaterService.hpp"
#include "shell/UserDefaults.hpp"
#include "tools/information/CameraService.hpp"
#include "tools/information/NowPlayingService.hpp"
#include "tools/information/SystemService.hpp"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

class TestRestartPrompt final : public RestartPrompt {
public:
    void showRestartAlert(const QString&) override {}
};

namespace {

// The now-playing service with its stream open to the fixture.
class FixtureNowPlaying final : public NowPlayingService {
public:
    using NowPlayingService::NowPlayingService;
    void feed(const QByteArray& line) { ingest(line + '\n'); }
    void giveUp() { setStatus(Status::unavailable); }
};

QByteArray cover()
{
    QImage image(300, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 300, 300);
    sky.setColorAt(0, QColor(0x1d, 0x3b, 0x6f));
    sky.setColorAt(1, QColor(0xd9, 0x6c, 0x4a));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf4, 0xd3, 0x5e));
    painter.drawEllipse(QPointF(200, 110), 46, 46);
    painter.setBrush(QColor(0x10, 0x14, 0x22));
    painter.drawRect(0, 210, 300, 90);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An orange cone on a rounded square: the stand-in player's icon.
QImage playerIcon()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf2, 0xf2, 0xf2));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
    painter.setBrush(QColor(0xff, 0x88, 0x00));
    painter.drawPolygon(QPolygonF{QPointF(32, 10), QPointF(50, 54), QPointF(14, 54)});
    return image;
}

Camera::Authorization permissionNamed(const QString& name)
{
    if (name == QLatin1String("denied"))
        return Camera::Authorization::denied;
    if (name == QLatin1String("notDetermined"))
        return Camera::Authorization::notDetermined;
    return Camera::Authorization::granted;
}

} // namespace

TestServices::TestServices(QObject* parent) : QObject(parent)
{
    m_defaults = std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("defaults.conf")));
    m_prompt = std::make_unique<TestRestartPrompt>();

    AppServices::Parts parts;
    parts.scheduler = &scheduler;
    parts.clock = &scheduler;
    parts.defaults = m_defaults.get();
    parts.toolStore = std::make_unique<MemoryToolSettingsStore>();
    parts.updater = new UpdaterService(nullptr);
    parts.languages = new LanguageSwitch(*m_defaults, scheduler, *m_prompt, [] { return QStringList{"en"}; });
    NowPlayingService::Settings nowPlaying;
    nowPlaying.adapter = QString(); // none: nothing is launched
    nowPlaying.scheduler = &scheduler;
    nowPlaying.clock = &scheduler;
    nowPlaying.applications = &platform.applications;
    parts.nowPlaying = new FixtureNowPlaying(nowPlaying);
    parts.system = new SystemService(platform.host, platform.power, scheduler, scheduler);
    // One installed player with an icon, named "vlc".
    platform.applications.setApps({FakeInstalledApplications::app(QStringLiteral("vlc"))});
    platform.applications.iconOfEveryApp = QIcon(QPixmap::fromImage(playerIcon()));
    m_services = std::make_unique<AppServices>(platform, std::move(parts));

    m_notchServices = std::make_unique<FakeNotchServices>();
    NotchEnvironment environment;
    environment.services = m_notchServices.get();
    environment.pointer = &platform.pointer;
    environment.scheduler = &scheduler;
    environment.clock = &scheduler;
    m_vm = std::make_unique<NotchViewModel>(std::move(environment), 0);
}

TestServices::~TestServices()
{
    m_vm.reset();
    m_services.reset();
}

NowPlayingService* TestServices::nowPlaying() const
{
    return m_services->nowPlaying();
}

SystemService* TestServices::system() const
{
    return m_services->system();
}

CameraService* TestServices::camera() const
{
    return m_services->camera();
}

void TestServices::playTrack(const QVariantMap& track)
{
    QJsonObject payload;
    payload.insert(QStringLiteral("bundleIdentifier"), track.value(QStringLiteral("bundleIdentifier"), QStringLiteral("player")).toString());
    payload.insert(QStringLiteral("title"), track.value(QStringLiteral("title")).toString());
    for (const char* key : {"artist", "album"}) {
        const QString value = track.value(QString::fromLatin1(key)).toString();
        if (!value.isEmpty())
            payload.insert(QString::fromLatin1(key), value);
    }
    const bool playing = track.value(QStringLiteral("playing")).toBool();
    payload.insert(QStringLiteral("playing"), playing);
    payload.insert(QStringLiteral("playbackRate"), playing ? 1.0 : 0.0);
    // The page extrapolates from the wall clock.
    payload.insert(QStringLiteral("timestampEpochMicros"), Clock::system().now().unixSeconds() * 1e6);
    payload.insert(QStringLiteral("elapsedTimeMicros"), track.value(QStringLiteral("elapsed")).toDouble() * 1e6);
    if (track.contains(QStringLiteral("duration")))
        payload.insert(QStringLiteral("durationMicros"), track.value(QStringLiteral("duration")).toDouble() * 1e6);
    if (track.value(QStringLiteral("artwork")).toBool())
        payload.insert(QStringLiteral("artworkData"), QString::fromLatin1(cover().toBase64()));
    QJsonObject record{{QStringLiteral("type"), QStringLiteral("data")}, {QStringLiteral("diff"), false},
                       {QStringLiteral("payload"), payload}};
    static_cast<FixtureNowPlaying*>(nowPlaying())->feed(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void TestServices::giveUpNowPlaying()
{
    static_cast<FixtureNowPlaying*>(nowPlaying())->giveUp();
}

void TestServices::sampleSystem(const QVariantMap& readings)
{
    FakeHostStatistics& host = platform.host;
    host.installedMemory = readings.value(QStringLiteral("memoryTotal")).toULongLong();
    host.memoryUsage = MemoryUsage{readings.value(QStringLiteral("memoryUsed")).toULongLong(), host.installedMemory};
    host.capacity = {readings.value(QStringLiteral("diskUsed")).toULongLong(),
                     readings.value(QStringLiteral("diskTotal")).toULongLong()};
    const QVariant battery = readings.value(QStringLiteral("battery"));
    if (battery.isValid() && !battery.isNull()) {
        const QVariantMap values = battery.toMap();
        BatteryReading reading{values.value(QStringLiteral("fraction")).toDouble(),
                               values.value(QStringLiteral("onAC")).toBool(),
                               values.value(QStringLiteral("charging")).toBool()};
        if (values.contains(QStringLiteral("minutes")))
            reading.minutesRemaining = values.value(QStringLiteral("minutes")).toInt();
        platform.power.reading = reading;
    } else {
        platform.power.reading.reset();
    }

    const QVariantList loads = readings.value(QStringLiteral("cpu")).toList();
    const QVariantList downs = readings.value(QStringLiteral("down")).toList();
    const double up = readings.value(QStringLiteral("up")).toDouble();
    host.ticks = CPUTicks{0, 0, 0, 0};
    host.network = NetworkCounters{0, 0};
    SystemService* service = system();
    service->start();
    // One pass a second; each load is the busy share of 1000 new ticks.
    const qsizetype passes = std::max(loads.size(), downs.size());
    for (qsizetype i = 0; i < passes; ++i) {
        const auto busy = std::uint64_t(std::llround(loads.value(i, loads.isEmpty() ? 0.0 : loads.last()).toDouble() * 1000));
        host.ticks->user += busy;
        host.ticks->idle += 1000 - busy;
        host.network->received += std::uint64_t(downs.value(i, downs.isEmpty() ? 0.0 : downs.last()).toDouble());
        host.network->sent += std::uint64_t(up);
        scheduler.advance(1);
    }
    service->stop();
}

void TestServices::setCamera(const QVariantMap& camera)
{
    FakeCamera& device = platform.cameraDevice;
    device.permission = permissionNamed(camera.value(QStringLiteral("permission"), QStringLiteral("granted")).toString());
    device.present = camera.value(QStringLiteral("present"), true).toBool();
    device.reportsAtOnce = camera.value(QStringLiteral("live"), true).toBool();
    this->camera()->refreshAccess();
}

void registerInformationTestingTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<TestServices>("QuillmarenTesting", 1, 0, "TestServices");
}

PageWindow::PageWindow(const QString& path, const QVariantMap& properties, QSize size)
    : m_engine(std::make_unique<QQmlEngine>()), m_window(std::make_unique<QQuickWindow>())
{
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Quillmaren/") + path));
    QObject* object = component.createWithInitialProperties(properties);
    m_page = qobject_cast<QQuickItem*>(object);
    EXPECT_TRUE(m_page) << component.errorString().toStdString();
    if (!m_page) {
        delete object;
        return;
    }
    m_window->resize(size);
    m_window->setColor(Qt::black);
    m_page->setParentItem(m_window->contentItem());
    m_page->setSize(size);
    m_window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
}

PageWindow::~PageWindow()
{
    close();
}

QQuickItem* PageWindow::item(const char* name) const
{
    // The visual tree: items a Repeater makes are not the QObject children of what holds them.
    QList<QQuickItem*> pending;
    if (m_page)
        pending << m_page;
    while (!pending.isEmpty()) {
        QQuickItem* next = pending.takeFirst();
        if (next->objectName() == QLatin1String(name))
            return next;
        pending << next->childItems();
    }
    return nullptr;
}

bool PageWindow::click(const char* name)
{
    QQuickItem* target = item(name);
    if (!target || !target->isVisible())
        return false;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    return true;
}

void PageWindow::close()
{
    delete m_page;
    m_page = nullptr;
}
