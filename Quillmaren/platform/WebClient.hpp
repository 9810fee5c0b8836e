#pragma once

#include "Scheduler.hpp"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// What one request to a web service brought back.
struct WebResponse {
    enum class Failure {
        none,         // an answer arrived: `status` and `body` hold it
        notPermitted, // the address may not be reached (not https, nor http to this machine)
        transport,    // no answer: no connection, a dropped connection, a broken transfer
        timedOut,     // no complete answer within the time limit
        tooLarge,     // the answer was larger than the size limit; nothing of it is kept
    };

    Failure failure = Failure::none;
    std::optional<int> status; // the HTTP status of an answer
    QByteArray body;           // the whole body of an answer; empty on any failure

    bool arrived() const { return failure == Failure::none; }
    // An answer with status 200.
    bool isOK() const { return arrived() && status == 200; }
};

// A request in flight. Dropping the handle (or cancel()) aborts the request, and its completion
// never runs after that; a service keeps the handle of each request it still wants answered.
class [[nodiscard]] WebRequest {
public:
    struct State;

    WebRequest() = default;
    explicit WebRequest(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() { cancel(); }

    void cancel();
    // True until the completion has run or the request was cancelled.
    bool isPending() const;

private:
    std::shared_ptr<State> m_state;
};

// The one way the services reach the web: plain GET requests over one QNetworkAccessManager,
// on the main thread, each answered once and never on the calling stack.
//
// Every request carries the honest User-Agent "Quillmaren/<version>" (unless the caller names
// another), goes only to https addresses or to plain http on this machine (a test server),
// follows no redirect to another origin, is given up after its time limit (measured by the
// scheduler, so tests run it in virtual time) and is cut off as soon as its body would exceed its
// size limit, before anything decodes it. However fast a server sends, no more of a body is read
// from the connection than a small buffer beyond what has been examined.
//
// Qt opens at most `connectionsPerHost` connections to one host (scheme, host and port) and lets
// further requests wait for one of them. The client keeps that many requests to a host out at a
// time and holds the others back itself, in the order they were made, so that a request's time
// limit counts from when it goes out, not from when it joined the line: twelve requests to a
// server that answers each in 6 s of a 10 s limit all arrive. A request cancelled while it waits
// never goes out.
//
// A service's base address is a setting with an environment override (see baseAddress), so a
// test or a demonstration points the program at a local server.
class WebClient : public QObject {
    Q_OBJECT

public:
    struct Limits {
        double timeout = 30;                // seconds until the whole answer must have arrived
        qint64 maximumBytes = 1024 * 1024;  // the largest body accepted
    };

    // `scheduler` measures the time limits and outlives the client.
    explicit WebClient(Scheduler& scheduler, QObject* parent = nullptr);
    ~WebClient() override;

    // "Quillmaren/<version>".
    static QString userAgent();

    // https anywhere; plain http only to this machine ("localhost", 127.0.0.0/8, ::1).
    static bool isPermitted(const QUrl& url);

    // The base address of a service: the environment variable `environmentName` when it is set
    // and not empty, else `setting` when not empty, else `fallback`. Nothing when the chosen text
    // is not an address that may be reached: the service then sends nothing anywhere else.
    static std::optional<QUrl> baseAddress(const char* environmentName, const QString& setting, const QUrl& fallback);

    // The most requests out to one host at a time: as many as Qt opens connections to it.
    static constexpr int connectionsPerHost = 6;

    // Sends a GET for `url`, at once or when its host has a connection free. `done` runs once on
    // the main thread with the answer or the failure, unless the returned handle is dropped or
    // cancelled first. `userAgent` replaces the default one when not empty.
    WebRequest get(const QUrl& url, Limits limits, std::function<void(WebResponse)> done,
                   const QString& userAgent = {});

private:
    // The requests to one host: how many are out, and those waiting for their turn.
    struct Host {
        int out = 0;
        std::deque<std::shared_ptr<WebRequest::State>> waiting;
    };

    QNetworkAccessManager& network();
    // Hands the request to Qt and starts its time limit; it holds one of `host`'s connections.
    void send(const std::shared_ptr<WebRequest::State>& state, const QString& host);
    // A request to `host` is done with its connection: the next one waiting goes out.
    void release(const QString& host);

    Scheduler& m_scheduler;
    QHash<QString, Host> m_hosts;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
