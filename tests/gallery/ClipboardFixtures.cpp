#include "ClipboardFixtures.hpp"

#include "Clock.hpp"
#include "FakeDigitKeys.hpp"
#include "FakeInstalledApplications.hpp"
#include "FakeServices.hpp"
#include "InlineWorkQueue.hpp"
#include "ManualScheduler.hpp"
#include "shell/AppCatalog.hpp"
#include "shell/ToolSession.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QQmlEngine>

FixtureClipboard::FixtureClipboard(const QString& settings) : defaults(settings)
{
    ClipboardService::Options options;
    options.scheduler = &scheduler;
    options.clock = &scheduler;
    options.defaults = &defaults;
    options.imageQueue = std::make_unique<InlineWorkQueue>();
    options.saveQueue = std::make_unique<InlineWorkQueue>();
    options.persists = false;
    service = std::make_unique<ClipboardService>(
        ClipboardService::Facilities{pasteboard, frontmost, input, recognizer, applications}, std::move(options));
}

namespace {

// A picture worth a thumbnail: a sunset over a sea.
QImage picture()
{
    QImage image(240, 160, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, QColor(0x2b, 0x3a, 0x8c));
    sky.setColorAt(1, QColor(0xf2, 0x8c, 0x38));
    painter.fillRect(0, 0, 240, 100, sky);
    painter.fillRect(0, 100, 240, 60, QColor(0x1d, 0x4e, 0x6b));
    painter.setBrush(QColor(0xff, 0xd1, 0x5c));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(120, 100), 34, 34);
    return image;
}

// The service keeps its images below the support folder it finds as it is made: a folder of the
// gallery's own, and only for that moment, so nothing else the gallery runs looks there.
std::shared_ptr<FixtureClipboard> makeClipboard(const QString& folder)
{
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));
    App::resolvePlaces();
    auto made = std::make_shared<FixtureClipboard>(folder + QStringLiteral("/") + QUuid::createUuid().toString(QUuid::Id128)
                                                   + QStringLiteral(".conf"));
    if (wasSet)
        qputenv("XDG_DATA_HOME", saved);
    else
        qunsetenv("XDG_DATA_HOME");
    App::resolvePlaces();
    return made;
}

} // namespace

struct ClipboardFixtures::Parts {
    QTemporaryDir folder;
    QList<std::shared_ptr<FixtureClipboard>> clipboards;
    FakeInstalledApplications installed;
    std::unique_ptr<AppCatalog> apps;
    FakeDigitKeys digitKeys;
    QList<std::shared_ptr<ToolSession>> sessions;
};

ClipboardFixtures::ClipboardFixtures(QObject* parent) : QObject(parent), m_parts(std::make_unique<Parts>())
{
    InstalledApp editor = FakeInstalledApplications::app(QStringLiteral("org.gnome.TextEditor"));
    QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x3d, 0x8b, 0xfd));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(4, 4, 40, 40), 9, 9);
        painter.setBrush(Qt::white);
        for (int line = 0; line < 3; ++line)
            painter.drawRect(QRectF(12, 14 + line * 8, 24 - line * 6, 4));
    }
    m_parts->installed.icons.insert(editor.id, QIcon(QPixmap::fromImage(icon)));
    m_parts->installed.setApps({editor});
}

ClipboardFixtures::~ClipboardFixtures()
{
    // The services go before the folder they keep their images in.
    m_parts->clipboards.clear();
}

ClipboardService* ClipboardFixtures::clipboard(const QString& scenario)
{
    auto made = makeClipboard(m_parts->folder.path());
    m_parts->clipboards.append(made);
    QQmlEngine::setObjectOwnership(made->service.get(), QQmlEngine::CppOwnership);
    ClipboardService& service = *made->service;
    // The gallery shows the page it is given to.
    service.setPageShown(true);
    if (scenario == QLatin1String("empty"))
        return &service;
    if (scenario == QLatin1String("denied")) {
        made->pasteboard.accessValue = Pasteboard::Access::denied;
        service.refreshAccess();
        return &service;
    }

    // The page ages clips by the service's clock.
    const Date now = made->scheduler.now();
    const QString imageName = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
    const QString imagesFolder = service.imagesDirectory();
    QDir().mkpath(imagesFolder);
    picture().save(imagesFolder + u'/' + imageName, "PNG");
    const QString home = QDir::homePath();

    auto clip = [&](ClipboardItem::Kind kind, std::optional<QString> text, QStringList paths,
                    std::optional<QString> image, double minutesAgo, std::optional<QString> source,
                    std::optional<QString> ocr) {
        const QString hash = QUuid::createUuid().toString();
        return ClipboardItem(QUuid::createUuid(), kind, std::move(text), std::move(paths), std::move(image), hash,
                             now - minutesAgo * 60, std::move(source), std::move(ocr));
    };
    using Kind = ClipboardItem::Kind;
    const QList<ClipboardItem> clips{
        clip(Kind::text, QStringLiteral("Meeting notes:\n\n  agenda for Thursday — budget review, hiring plan and the offsite in May"),
             {}, std::nullopt, 0.2, QStringLiteral("org.gnome.TextEditor"), std::nullopt),
        clip(Kind::link, QStringLiteral("https://www.example.org/articles/clipboard-history"), {}, std::nullopt, 7,
             std::nullopt, std::nullopt),
        clip(Kind::image, std::nullopt, {}, imageName, 95, std::nullopt, QStringLiteral("\nInvoice 42\nTotal 118.00")),
        clip(Kind::file, std::nullopt, {home + QStringLiteral("/Documents/Quarterly report.pdf")}, std::nullopt,
             60 * 26, std::nullopt, std::nullopt),
        clip(Kind::text, QStringLiteral("ghp_") + QStringLiteral("R2d2C3p0").repeated(4) + QStringLiteral("Wq9Z"), {},
             std::nullopt, 3, std::nullopt, std::nullopt),
        clip(Kind::file, std::nullopt, {QStringLiteral("/srv/photos/beach.jpg"), QStringLiteral("/srv/photos/dunes.jpg"),
                                        QStringLiteral("/srv/photos/harbour.jpg")},
             std::nullopt, 60 * 24 * 3, std::nullopt, std::nullopt),
    };
    service.setHistory(ClipboardHistory(clips, ClipboardService::defaultLimit));
    service.togglePin(clips.at(1).id());

    if (scenario == QLatin1String("paused")) {
        service.setCapturePaused(true);
    } else if (scenario == QLatin1String("deleted")) {
        service.clearUnpinned();
    } else if (scenario == QLatin1String("failed")) {
        service.copy(clip(Kind::image, std::nullopt, {}, QStringLiteral("Gone.png"), 1, std::nullopt, std::nullopt));
    }
    return &service;
}

AppCatalog* ClipboardFixtures::apps()
{
    if (!m_parts->apps)
        m_parts->apps = std::make_unique<AppCatalog>(m_parts->installed);
    QQmlEngine::setObjectOwnership(m_parts->apps.get(), QQmlEngine::CppOwnership);
    return m_parts->apps.get();
}

DigitKeys* ClipboardFixtures::digitKeys()
{
    QQmlEngine::setObjectOwnership(&m_parts->digitKeys, QQmlEngine::CppOwnership);
    return &m_parts->digitKeys;
}

ToolSession* ClipboardFixtures::session(const QString& query)
{
    auto session = std::make_shared<ToolSession>();
    session->setQuery(query);
    m_parts->sessions.append(session);
    QQmlEngine::setObjectOwnership(session.get(), QQmlEngine::CppOwnership);
    return session.get();
}

QStringList ClipboardFixtures::firstIDs(ClipboardService* clipboard, int count) const
{
    QStringList ids;
    if (!clipboard)
        return ids;
    const ClipboardHistory& history = clipboard->history();
    for (const ClipboardItem& clip : history.filtered(std::nullopt, {}, false)) {
        if (ids.size() >= count)
            break;
        ids << JSONCoding::uuidText(clip.id());
    }
    return ids;
}

void registerClipboardFixtures()
{
    qmlRegisterSingletonType<ClipboardFixtures>("QuillmarenTesting", 1, 0, "ClipboardFixtures",
                                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new ClipboardFixtures; });
}

Q_COREAPP_STARTUP_FUNCTION(registerClipboardFixtures)
