#include "platform/WebClient.hpp"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

struct WebRequest::State {
    std::function<void(WebResponse)> done;
    // What goes out, kept until the request's turn comes.
    QNetworkRequest request;
    double timeout = 0;
    QPointer<QNetworkReply> reply;
    ScheduledWork deadline;
    QByteArray body;
    qint64 maximumBytes = 0;
    // Why we cut the transfer off ourselves, if we did.
    std::optional<WebResponse::Failure> cutOff;
    bool pending = true;
    // Set while the request is out: gives its host's connection to the next request waiting.
    std::function<void()> releaseConnection;

    void finish(WebResponse response)
    {
        if (!pending)
            return;
        pending = false;
        deadline.cancel();
        if (reply)
            reply->deleteLater();
        auto callback = std::move(done);
        done = nullptr;
        body.clear();
        // The next request goes out before this answer's reader may ask for another one.
        letGoOfConnection();
        callback(std::move(response));
    }

    void letGoOfConnection()
    {
        auto release = std::move(releaseConnection);
        releaseConnection = nullptr;
        if (release)
            release();
    }

    void cutOffWith(WebResponse::Failure reason)
    {
        if (!pending || cutOff)
            return;
        cutOff = reason;
        if (reply)
            reply->abort(); // finishes the reply, which reports the reason
    }

    void cancel()
    {
        if (!pending)
            return;
        pending = false;
        done = nullptr;
        deadline.cancel();
        if (QNetworkReply* transfer = reply.data()) {
            transfer->abort();
            transfer->deleteLater();
        }
        // A request that was out hands its connection on; one still waiting is passed over
        // when its turn comes.
        letGoOfConnection();
    }
};

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_state = std::move(other.m_state);
    }
    return *this;
}

void WebRequest::cancel()
{
    if (m_state)
        m_state->cancel();
}

bool WebRequest::isPending() const
{
    return m_state && m_state->pending;
}

namespace {

bool isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// How much of a body may wait unread beside what has been examined.
constexpr qint64 readAhead = 64 * 1024;

WebResponse failure(WebResponse::Failure reason)
{
    WebResponse response;
    response.failure = reason;
    return response;
}

// Errors that still come with a whole answer from the server (a 400, a 404, a 500, ...), as
// opposed to a transfer that broke off (connection and proxy errors, a garbled answer).
bool isAnswerError(QNetworkReply::NetworkError error)
{
    const int code = static_cast<int>(error);
    return error == QNetworkReply::NoError
           || (code >= 200 && error != QNetworkReply::ProtocolUnknownError && error != QNetworkReply::ProtocolFailure);
}

// The host a connection of Qt's serves: scheme, host and port.
QString hostOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return scheme + QLatin1String("://") + url.host().toLower() + QLatin1Char(':')
           + QString::number(url.port(defaultPort));
}

} // namespace

WebClient::WebClient(Scheduler& scheduler, QObject* parent) : QObject(parent), m_scheduler(scheduler) {}

WebClient::~WebClient() = default;

QString WebClient::userAgent()
{
    return QStringLiteral("Quillmaren/") + QStringLiteral(QUILLMAREN_VERSION);
}

bool WebClient::isPermitted(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url.host()));
}

std::optional<QUrl> WebClient::baseAddress(const char* environmentName, const QString& setting, const QUrl& fallback)
{
    QString text = qEnvironmentVariable(environmentName);
    if (text.isEmpty())
        text = setting;
    if (text.isEmpty())
        text = fallback.toString();
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!isPermitted(url))
        return std::nullopt;
    return url;
}

QNetworkAccessManager& WebClient::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

WebRequest WebClient::get(const QUrl& url, Limits limits, std::function<void(WebResponse)> done,
                          const QString& userAgent)
{
    auto state = std::make_shared<WebRequest::State>();
    state->done = std::move(done);
    state->maximumBytes = limits.maximumBytes;

    if (!isPermitted(url)) {
        // Answered on the next turn, like every other answer.
        QTimer::singleShot(0, this, [state] { state->finish(failure(WebResponse::Failure::notPermitted)); });
        return WebRequest(state);
    }

    state->request = QNetworkRequest(url);
    state->request.setHeader(QNetworkRequest::UserAgentHeader,
                             userAgent.isEmpty() ? WebClient::userAgent() : userAgent);
    state->request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    state->request.setMaximumRedirectsAllowed(3);
    state->timeout = limits.timeout;

    const QString host = hostOf(url);
    Host& line = m_hosts[host];
    if (line.out >= connectionsPerHost) {
        line.waiting.push_back(state);
        return WebRequest(state);
    }
    ++line.out;
    send(state, host);
    return WebRequest(state);
}

void WebClient::release(const QString& host)
{
    auto found = m_hosts.find(host);
    if (found == m_hosts.end())
        return;
    // The connection passes to the next request still wanted, if any.
    while (!found->waiting.empty()) {
        std::shared_ptr<WebRequest::State> next = std::move(found->waiting.front());
        found->waiting.pop_front();
        if (next->pending) {
            send(next, host);
            return;
        }
    }
    if (--found->out == 0)
        m_hosts.erase(found);
}

void WebClient::send(const std::shared_ptr<WebRequest::State>& state, const QString& host)
{
    QPointer<WebClient> client(this);
    state->releaseConnection = [client, host] {
        if (client)
            client->release(host);
    };
    QNetworkReply* reply = network().get(state->request);
    state->reply = reply;
    // Qt's network thread reads no further ahead than this, however fast the server sends: the
    // body is taken a buffer at a time as it is examined below, and refused as soon as it passes
    // the limit.
    reply->setReadBufferSize(readAhead);

    std::weak_ptr<WebRequest::State> weak = state;
    state->deadline = m_scheduler.after(state->timeout, [weak] {
        if (auto alive = weak.lock())
            alive->cutOffWith(WebResponse::Failure::timedOut);
    });

    // A declared length over the limit is refused before any of the body is read.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [weak, reply] {
        auto alive = weak.lock();
        if (!alive)
            return;
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > alive->maximumBytes)
            alive->cutOffWith(WebResponse::Failure::tooLarge);
    });
    connect(reply, &QNetworkReply::readyRead, reply, [weak, reply] {
        auto alive = weak.lock();
        if (!alive || !alive->pending || alive->cutOff)
            return;
        alive->body.append(reply->readAll());
        if (alive->body.size() > alive->maximumBytes)
            alive->cutOffWith(WebResponse::Failure::tooLarge);
    });
    // The connection holds the state until the reply is gone.
    connect(reply, &QNetworkReply::finished, reply, [state, reply] {
        if (!state->pending)
            return;
        if (state->cutOff) {
            state->finish(failure(*state->cutOff));
            return;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid() || !isAnswerError(reply->error())) {
            state->finish(failure(WebResponse::Failure::transport));
            return;
        }
        if (!isPermitted(reply->url())) {
            state->finish(failure(WebResponse::Failure::notPermitted));
            return;
        }
        state->body.append(reply->readAll());
        if (state->body.size() > state->maximumBytes) {
            state->finish(failure(WebResponse::Failure::tooLarge));
            return;
        }
        WebResponse response;
        response.status = status.toInt();
        response.body = std::move(state->body);
        state->finish(std::move(response));
    });
}
