#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests of the web services: it records every request
// and answers with what the test scripted for the request's path.
//
//     FakeHttpServer server;
//     server.answer("/v1/forecast", FakeHttpServer::Reply::with(404, forecastJson));
//     service.setBase(server.url());
//     ASSERT_TRUE(server.waitForRequests(1));
//
// An answer can be held back until the test releases it (a slow server, without any real
// waiting), cut off (the connection closes without an answer), or be a generated body of any
// size, sent in pieces as the client reads it. A generated body can also flood: written by a
// thread of its own as fast as the connection takes it, whatever the test's event loop does (a
// server elsewhere that does not wait for its client), in chunks or until the connection closes;
// the server counts the bytes of generated bodies the connections took. Each answer closes its
// connection.
class FakeHttpServer : public QObject {
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray target; // the request line's target: path and query as sent
        QString path;
        QUrlQuery query;
        QMap<QByteArray, QByteArray> headers; // names in lower case

        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        // With a size of 0 or more: a body of that many filler bytes instead of `body`.
        qint64 generatedSize = -1;
        // Without it the body runs until the connection closes.
        bool announceLength = true;
        // A generated body goes out in chunks (Transfer-Encoding: chunked); set it without
        // `announceLength`.
        bool chunked = false;
        // A generated body is written from a thread of its own as fast as the connection takes it.
        bool flood = false;
        // Kept back until release() or releaseAll().
        bool held = false;
        // The connection closes partway through the answer (after the head and half the body).
        bool drop = false;
        // Real milliseconds to wait before answering (for a demonstration by hand; tests hold).
        int delayMs = 0;

        static Reply with(int status, QByteArray body)
        {
            Reply reply;
            reply.status = status;
            reply.body = std::move(body);
            return reply;
        }
        static Reply ok(QByteArray body) { return with(200, std::move(body)); }
        // `size` filler bytes, with or without a Content-Length.
        static Reply filler(qint64 size, bool announceLength = true)
        {
            Reply reply;
            reply.generatedSize = size;
            reply.announceLength = announceLength;
            return reply;
        }
        // `size` filler bytes written as fast as the client's connection takes them, in chunks
        // or running until the connection closes; no length is announced.
        static Reply flooding(qint64 size, bool chunked)
        {
            Reply reply = filler(size, false);
            reply.chunked = chunked;
            reply.flood = true;
            return reply;
        }
        static Reply dropped()
        {
            Reply reply;
            reply.body = QByteArray(64, 'x');
            reply.drop = true;
            return reply;
        }
        // The same answer, kept back until released.
        Reply heldBack() const
        {
            Reply reply = *this;
            reply.held = true;
            return reply;
        }
    };

    explicit FakeHttpServer(QObject* parent = nullptr);
    ~FakeHttpServer() override;

    // "http://127.0.0.1:<port>".
    QUrl url() const;

    // Every request for `path` (any query) gets `reply`; unscripted paths get a 404.
    void answer(const QString& path, Reply reply);
    // The next request for `path` gets `reply`, before the path's standing answer.
    void answerNext(const QString& path, Reply reply);
    // Decides every answer itself (overrides the scripted ones).
    void setHandler(std::function<Reply(const Request&)> handler);

    const QList<Request>& requests() const { return m_requests; }
    int requestCount(const QString& path) const;
    // Processes events until `count` requests have arrived in all (false after `timeoutMs`).
    bool waitForRequests(int count, int timeoutMs = 10000);

    // Answers held back so far.
    int heldCount() const;
    // Bytes of generated bodies (with their chunks' framing) the connections took so far.
    qint64 bodyBytesSent() const { return m_bodyBytesSent.load(); }
    // Flooding answers still being written (until the body ends or the client closes).
    int floodsRunning() const { return m_floodsRunning.load(); }
    // Sends the oldest held answer; false when none is held.
    bool release();
    void releaseAll();

private:
    struct Pending {
        QPointer<QTcpSocket> socket;
        Reply reply;
    };

    void accept();
    void read(QTcpSocket* socket);
    Reply replyFor(const Request& request);
    void send(QTcpSocket* socket, const Reply& reply);
    void flood(QTcpSocket* socket, const Reply& reply, QByteArray head);

    QTcpServer* m_server;
    QList<Request> m_requests;
    QMap<QString, Reply> m_answers;
    QMap<QString, QList<Reply>> m_nextAnswers;
    std::function<Reply(const Request&)> m_handler;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    std::vector<Pending> m_held;
    // Shared with the flooding threads, which end before the server does.
    std::atomic<qint64> m_bodyBytesSent{0};
    std::atomic<int> m_floodsRunning{0};
    std::atomic<bool> m_stopping{false};
    std::vector<std::thread> m_floods;
};

// Processes events until `condition` holds; false after `timeoutMs`. For waiting on real I/O
// (a local server, a child process), never on a delay.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);
