#include "platform/linux/FeedSoftwareUpdater.hpp"

#include "JSONCoding.hpp"
#include "platform/WebClient.hpp"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QVersionNumber>

namespace {

struct FeedItem {
    QString version;
    std::optional<QString> displayVersion;
    std::optional<QString> url;

    static FeedItem fromJson(const JSONCoding::Json& json)
    {
        const JSONCoding::ObjectReader reader(json);
        return FeedItem{reader.required<QString>("version"), reader.optional<QString>("displayVersion"),
                        reader.optional<QString>("url")};
    }
    JSONCoding::Json toJson() const
    {
        return JSONCoding::ObjectWriter()
            .field("version", version)
            .optional("displayVersion", displayVersion)
            .optional("url", url)
            .take();
    }
};

// The version the feed offers, or a null number when "version" is not wholly a version number
// ("latest", "2.0-beta", a part too large to count): an answer that cannot be compared.
QVersionNumber offeredVersion(const FeedItem& item)
{
    qsizetype end = 0;
    const QVersionNumber number = QVersionNumber::fromString(item.version, &end);
    return end == item.version.size() ? number : QVersionNumber();
}

// The update a usable feed item offers over `currentVersion`, or nothing when it is not newer.
std::optional<AvailableUpdate> updateOver(const FeedItem& item, const QString& currentVersion)
{
    const QVersionNumber offered = offeredVersion(item);
    if (offered.isNull() || QVersionNumber::compare(offered, QVersionNumber::fromString(currentVersion)) <= 0)
        return std::nullopt;
    AvailableUpdate update;
    update.version = item.version;
    update.displayVersion = FeedSoftwareUpdater::shownVersion(item.displayVersion.value_or(QString()), item.version);
    // Only a web page is ever opened for the user.
    const QUrl page(item.url.value_or(QString()), QUrl::StrictMode);
    if (page.scheme() == QLatin1String("https") && !page.host().isEmpty())
        update.infoURL = page;
    return update;
}

} // namespace

FeedSoftwareUpdater::FeedSoftwareUpdater(SoftwareUpdaterSettings settings, Scheduler& scheduler,
                                         QString applicationName, QString currentVersion, Fetch fetch,
                                         Interface interface, QObject* parent)
    : SoftwareUpdater(parent),
      m_settings(std::move(settings)),
      m_scheduler(scheduler),
      m_applicationName(std::move(applicationName)),
      m_currentVersion(std::move(currentVersion)),
      m_fetch(std::move(fetch)),
      m_interface(std::move(interface))
{
    if (!m_fetch)
        m_fetch = networkFetch();
    if (!m_interface.showUpdate)
        m_interface = messageWindows();
}

FeedSoftwareUpdater::~FeedSoftwareUpdater() = default;

void FeedSoftwareUpdater::start(SoftwareUpdaterUserInterfaceDelegate* delegate)
{
    m_delegate = delegate;
    m_started = true;
    schedule();
    emit canCheckForUpdatesChanged();
}

bool FeedSoftwareUpdater::canCheckForUpdates() const
{
    return m_started && !m_checking && !feedURL().isEmpty();
}

bool FeedSoftwareUpdater::automaticallyChecksForUpdates() const
{
    return m_settings.automaticChecks ? m_settings.automaticChecks() : true;
}

void FeedSoftwareUpdater::setAutomaticallyChecksForUpdates(bool enabled)
{
    if (m_settings.setAutomaticChecks)
        m_settings.setAutomaticChecks(enabled);
    schedule();
}

void FeedSoftwareUpdater::checkForUpdates()
{
    check(true);
}

QUrl FeedSoftwareUpdater::feedURL() const
{
    QString text = qEnvironmentVariable("QUILLMAREN_UPDATE_FEED_URL");
    if (text.isEmpty())
        text = m_settings.feedAddress ? m_settings.feedAddress() : QLatin1String(defaultFeed);
    const QUrl url(text, QUrl::StrictMode);
    return WebClient::isPermitted(url) ? url : QUrl();
}

std::optional<AvailableUpdate> FeedSoftwareUpdater::newerUpdate(const QByteArray& feed, const QString& currentVersion)
{
    const auto item = JSONCoding::tryDecodeDocument<FeedItem>(feed);
    return item ? updateOver(*item, currentVersion) : std::nullopt;
}

QString FeedSoftwareUpdater::shownVersion(const QString& displayVersion, const QString& version)
{
    // One line: a feed's line breaks would stack the message up beyond the screen.
    QString shown = displayVersion.simplified();
    if (shown.isEmpty())
        shown = version.simplified();
    if (shown.size() <= maximumShownVersionLength)
        return shown;
    qsizetype cut = maximumShownVersionLength - 1;
    if (shown.at(cut - 1).isHighSurrogate())
        --cut; // never half a character
    return shown.left(cut) + QChar(0x2026);
}

void FeedSoftwareUpdater::schedule()
{
    m_firstCheck.cancel();
    m_dailyCheck.cancel();
    if (!m_started || !automaticallyChecksForUpdates())
        return;
    m_firstCheck = m_scheduler.after(firstCheckDelay, [this] { check(false); });
    m_dailyCheck = m_scheduler.every(checkInterval, [this] { check(false); }, 60 * 60);
}

void FeedSoftwareUpdater::check(bool userInitiated)
{
    if (m_checking)
        return;
    const QUrl url = feedURL();
    if (url.isEmpty()) {
        if (userInitiated)
            m_interface.showError();
        return;
    }
    m_checking = true;
    emit canCheckForUpdatesChanged();
    m_fetch(url, [this, alive = std::weak_ptr<bool>(m_alive), userInitiated](std::optional<QByteArray> body) {
        if (alive.expired())
            return;
        finishCheck(std::move(body), userInitiated);
    });
}

void FeedSoftwareUpdater::finishCheck(std::optional<QByteArray> body, bool userInitiated)
{
    m_checking = false;
    emit canCheckForUpdatesChanged();
    const auto item = body ? JSONCoding::tryDecodeDocument<FeedItem>(*body) : std::nullopt;
    // A version that cannot be compared is a bad answer like any other, never "up to date".
    if (!item || offeredVersion(*item).isNull()) {
        if (userInitiated)
            m_interface.showError();
        return;
    }
    const auto update = updateOver(*item, m_currentVersion);
    if (!update) {
        if (userInitiated)
            m_interface.showUpToDate();
        return;
    }
    bool showItself = true;
    if (!userInitiated && m_delegate && m_delegate->supportsGentleScheduledUpdateReminders())
        showItself = m_delegate->shouldHandleShowingScheduledUpdate(
            *update, m_interface.isInImmediateFocus && m_interface.isInImmediateFocus());
    if (m_delegate)
        m_delegate->willHandleShowingUpdate(showItself, *update, userInitiated);
    if (showItself)
        present(*update);
}

void FeedSoftwareUpdater::present(const AvailableUpdate& update)
{
    if (m_delegate)
        m_delegate->didReceiveUserAttention(update);
    m_interface.showUpdate(update, [this, alive = std::weak_ptr<bool>(m_alive)] {
        if (!alive.expired() && m_delegate)
            m_delegate->willFinishUpdateSession();
    });
}

FeedSoftwareUpdater::Fetch FeedSoftwareUpdater::networkFetch()
{
    return [this](const QUrl& url, std::function<void(std::optional<QByteArray>)> done) {
        if (!m_network)
            m_network = std::make_unique<QNetworkAccessManager>();
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QStringLiteral("Quillmaren/") + QStringLiteral(QUILLMAREN_VERSION));
        request.setTransferTimeout(30000);
        // Each redirect is checked before it is followed: a feed may only lead where a feed may be.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        request.setMaximumRedirectsAllowed(3);
        QNetworkReply* reply = m_network->get(request);
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
            if (WebClient::isPermitted(target))
                emit reply->redirectAllowed();
            else
                reply->abort();
        });
        auto body = std::make_shared<QByteArray>();
        auto tooLarge = std::make_shared<bool>(false);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, tooLarge] {
            body->append(reply->readAll());
            if (body->size() > maximumFeedSize) {
                *tooLarge = true;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, this, [reply, body, tooLarge, done] {
            reply->deleteLater();
            if (*tooLarge || reply->error() != QNetworkReply::NoError || !WebClient::isPermitted(reply->url())) {
                done(std::nullopt);
                return;
            }
            body->append(reply->readAll());
            done(body->size() > maximumFeedSize ? std::nullopt : std::optional<QByteArray>(*body));
        });
    };
}

FeedSoftwareUpdater::Interface FeedSoftwareUpdater::messageWindows()
{
    Interface interface;
    const auto message = [](QMessageBox::Icon icon, const QString& title, const QString& text) {
        auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTextFormat(Qt::PlainText);
        return box;
    };
    const QString current = m_currentVersion;
    const QString name = m_applicationName;
    interface.showUpdate = [message, name, current](const AvailableUpdate& update, std::function<void()> closed) {
        QMessageBox* box = message(QMessageBox::Information, QObject::tr("Software Update"),
                                   QObject::tr("A new version of %1 is available: %2 (you have %3).")
                                       .arg(name, update.displayVersion, current));
        QPushButton* open = nullptr;
        if (update.infoURL.isValid())
            open = box->addButton(QObject::tr("Show Download Page"), QMessageBox::AcceptRole);
        // Two accepting buttons leave the message without one for Escape, and such a message
        // refuses to close (its window's close button, and every quit that asks the windows
        // first): OK is the way out.
        box->setEscapeButton(box->button(QMessageBox::Ok));
        const QUrl page = update.infoURL;
        QObject::connect(box, &QMessageBox::finished, box, [box, open, page, closed] {
            if (open && box->clickedButton() == open)
                QDesktopServices::openUrl(page);
            closed();
        });
        box->open();
    };
    interface.showUpToDate = [message, name, current] {
        message(QMessageBox::Information, QObject::tr("Software Update"),
                QObject::tr("You're up to date: %1 %2 is the newest version available.").arg(name, current))
            ->open();
    };
    interface.showError = [message] {
        message(QMessageBox::Warning, QObject::tr("Software Update"),
                QObject::tr("Update information could not be retrieved. Please try again later."))
            ->open();
    };
    interface.isInImmediateFocus = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
    return interface;
}
