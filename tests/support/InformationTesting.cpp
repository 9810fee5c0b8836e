#include "InformationTesting.hpp"

#include "tools/information/CameraService.hpp"
#include "tools/information/SystemService.hpp"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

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

InformationPanel::InformationPanel(QObject* parent) : TestPanel(parent)
{
    platform.applications.setApps({FakeInstalledApplications::app(QStringLiteral("vlc"))});
    platform.applications.iconOfEveryApp = QIcon(QPixmap::fromImage(playerIcon()));
}

void InformationPanel::giveUpNowPlaying()
{
    test.nowPlaying->giveUp();
}

void InformationPanel::sampleSystem(const QVariantMap& readings)
{
    FakeHostStatistics& host = platform.host;
    host.installedMemory = readings.value(QStringLiteral("memoryTotal")).toULongLong();
    host.memoryUsage = MemoryUsage{readings.value(QStringLiteral("memoryUsed")).toULongLong(), host.installedMemory};
    host.capacity = {readings.value(QStringLiteral("diskUsed")).toULongLong(),
                     readings.value(QStringLiteral("diskTotal")).toULongLong()};
    const QVariantMap battery = readings.value(QStringLiteral("battery")).toMap();
    if (!battery.isEmpty()) {
        BatteryReading reading{battery.value(QStringLiteral("fraction")).toDouble(),
                               battery.value(QStringLiteral("onAC")).toBool(),
                               battery.value(QStringLiteral("charging")).toBool()};
        if (battery.contains(QStringLiteral("minutes")))
            reading.minutesRemaining = battery.value(QStringLiteral("minutes")).toInt();
        platform.power.reading = reading;
    } else {
        platform.power.reading.reset();
    }

    const QVariantList loads = readings.value(QStringLiteral("cpu")).toList();
    const QVariantList downs = readings.value(QStringLiteral("down")).toList();
    const auto up = std::uint64_t(readings.value(QStringLiteral("up")).toDouble());
    host.ticks = CPUTicks{0, 0, 0, 0};
    host.network = NetworkCounters{{{"eth0", {}}}};
    NetworkCounters::Bytes& link = host.network->interfaces["eth0"];
    SystemService& system = *services()->system();
    system.start();
    // One pass a second; each load is the busy share of 1000 new ticks.
    for (qsizetype i = 0; i < std::max(loads.size(), downs.size()); ++i) {
        const auto busy = std::uint64_t(std::llround(loads.value(i, loads.value(loads.size() - 1)).toDouble() * 1000));
        host.ticks->user += busy;
        host.ticks->idle += 1000 - busy;
        link.received += std::uint64_t(downs.value(i, downs.value(downs.size() - 1)).toDouble());
        link.sent += up;
        scheduler.advance(1);
    }
    system.stop();
}

void InformationPanel::setCamera(const QVariantMap& camera)
{
    FakeCamera& device = platform.cameraDevice;
    device.permission = permissionNamed(camera.value(QStringLiteral("permission"), QStringLiteral("granted")).toString());
    device.present = camera.value(QStringLiteral("present"), true).toBool();
    device.reportsAtOnce = camera.value(QStringLiteral("live"), true).toBool();
    services()->camera()->refreshAccess();
}

CurrencyRates everyCurrency(Date updatedAt, int count)
{
    static const char* const codes[] = {
        "AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZN", "BAM", "BBD", "BDT", "BGN", "BHD", "BIF",
        "BMD", "BND", "BOB", "BRL", "BSD", "BTN", "BWP", "BYN", "BZD", "CAD", "CDF", "CHF", "CLP", "CNY", "COP", "CRC",
        "CUP", "CVE", "CZK", "DJF", "DKK", "DOP", "DZD", "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHS",
        "GIP", "GMD", "GNF", "GTQ", "GYD", "HKD", "HNL", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD",
        "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP", "LKR", "LRD", "LSL", "LYD",
        "MAD", "MDL", "MGA", "MKD", "MMK", "MNT", "MOP", "MRU", "MUR", "MVR", "MWK", "MXN", "MYR", "MZN", "NAD", "NGN",
        "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "RON", "RSD", "RUB",
        "RWF", "SAR", "SBD", "SCR", "SDG", "SEK", "SGD", "SHP", "SLE", "SOS", "SRD", "SSP", "STN", "SYP", "SZL", "THB",
        "TJS", "TMT", "TND", "TOP", "TRY", "TTD", "TWD", "TZS", "UAH", "UGX", "USD", "UYU", "UZS", "VES", "VND", "VUV",
        "WST", "XAF", "XCD", "XOF", "XPF", "YER", "ZAR", "ZMW", "ZWL"};
    CurrencyRates rates{QStringLiteral("USD"), updatedAt, {}};
    double rate = 0.37;
    for (const char* code : codes) {
        if (int(rates.rates.size()) == count)
            break;
        rates.rates[QString::fromLatin1(code)] = rate;
        rate = rate * 1.17 + 0.05;
    }
    // The everyday ones at about their real rates.
    rates.rates[QStringLiteral("USD")] = 1;
    rates.rates[QStringLiteral("EUR")] = 0.9215;
    rates.rates[QStringLiteral("GBP")] = 0.7862;
    rates.rates[QStringLiteral("JPY")] = 156.42;
    rates.rates[QStringLiteral("CHF")] = 0.8912;
    return rates;
}

void registerInformationTestingTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<InformationPanel>("QuillmarenTesting", 1, 0, "InformationPanel");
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
