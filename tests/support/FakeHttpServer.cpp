#include "FakeHttpServer.hpp"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr qint64 pieceSize = 64 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// A piece of a generated body as it goes out: a chunk of its own when the body is chunked,
// followed by the last chunk when it ends the body.
QByteArray wirePiece(qint64 size, bool chunked, bool last)
{
    if (!chunked)
        return QByteArray(size, 'x');
    QByteArray out;
    if (size > 0)
        out = QByteArray::number(size, 16) + "\r\n" + QByteArray(size, 'x') + "\r\n";
    if (last)
        out += "0\r\n\r\n";
    return out;
}

} // namespace

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

FakeHttpServer::FakeHttpServer(QObject* parent) : QObject(parent), m_server(new QTcpServer(this))
{
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, &FakeHttpServer::accept);
}

FakeHttpServer::~FakeHttpServer()
{
    m_stopping = true;
    for (std::thread& writer : m_floods)
        writer.join();
}

QUrl FakeHttpServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort()));
}

void FakeHttpServer::answer(const QString& path, Reply reply)
{
    m_answers.insert(path, std::move(reply));
}

void FakeHttpServer::answerNext(const QString& path, Reply reply)
{
    m_nextAnswers[path].append(std::move(reply));
}

void FakeHttpServer::setHandler(std::function<Reply(const Request&)> handler)
{
    m_handler = std::move(handler);
}

int FakeHttpServer::requestCount(const QString& path) const
{
    return static_cast<int>(std::count_if(m_requests.begin(), m_requests.end(),
                                          [&](const Request& request) { return request.path == path; }));
}

bool FakeHttpServer::waitForRequests(int count, int timeoutMs)
{
    return waitUntil([&] { return m_requests.size() >= count; }, timeoutMs);
}

int FakeHttpServer::heldCount() const
{
    return static_cast<int>(m_held.size());
}

bool FakeHttpServer::release()
{
    if (m_held.empty())
        return false;
    Pending pending = std::move(m_held.front());
    m_held.erase(m_held.begin());
    pending.reply.held = false;
    if (pending.socket)
        send(pending.socket, pending.reply);
    return true;
}

void FakeHttpServer::releaseAll()
{
    while (release()) {
    }
}

void FakeHttpServer::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeHttpServer::read(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();

    Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    const QUrl target(QString::fromLatin1(request.target));
    request.path = target.path();
    request.query = QUrlQuery(target.query(QUrl::FullyEncoded));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    m_requests.append(request);

    const Reply reply = replyFor(request);
    if (reply.held) {
        m_held.push_back(Pending{socket, reply});
        return;
    }
    if (reply.delayMs > 0) {
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(reply.delayMs, this, [this, guarded, reply] {
            if (guarded)
                send(guarded, reply);
        });
        return;
    }
    send(socket, reply);
}

FakeHttpServer::Reply FakeHttpServer::replyFor(const Request& request)
{
    if (m_handler)
        return m_handler(request);
    auto next = m_nextAnswers.find(request.path);
    if (next != m_nextAnswers.end() && !next->isEmpty())
        return next->takeFirst();
    auto standing = m_answers.find(request.path);
    if (standing != m_answers.end())
        return *standing;
    return Reply::with(404, "{}");
}

void FakeHttpServer::send(QTcpSocket* socket, const Reply& reply)
{
    const bool generated = reply.generatedSize >= 0;
    const qint64 size = generated ? reply.generatedSize : reply.body.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    if (reply.announceLength)
        head += "Content-Length: " + QByteArray::number(size) + "\r\n";
    if (generated && reply.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    head += "Connection: close\r\n\r\n";
    if (generated && reply.flood) {
        flood(socket, reply, head);
        return;
    }
    socket->write(head);
    if (reply.drop) {
        // Something of the answer arrived, so no client sends the request again.
        socket->write(QByteArray(size / 2, 'x'));
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    if (!generated) {
        socket->write(reply.body);
        socket->disconnectFromHost();
        return;
    }
    // A large body goes out a piece at a time, as the client takes it.
    auto remaining = std::make_shared<qint64>(size);
    auto pump = [this, socket, remaining, chunked = reply.chunked] {
        while (*remaining >= 0 && socket->bytesToWrite() < 4 * pieceSize) {
            const qint64 piece = std::min(pieceSize, *remaining);
            *remaining -= piece;
            const QByteArray out = wirePiece(piece, chunked, *remaining == 0);
            socket->write(out);
            m_bodyBytesSent += out.size();
            if (*remaining == 0) {
                *remaining = -1;
                socket->disconnectFromHost();
            }
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, pump);
    pump();
}

void FakeHttpServer::flood(QTcpSocket* socket, const Reply& reply, QByteArray head)
{
    // The writer owns a duplicate of the connection: the socket goes at once, and the connection
    // ends when the writer is done with it (or the client closes it).
    const int connection = ::dup(static_cast<int>(socket->socketDescriptor()));
    socket->abort();
    if (connection < 0)
        return;
    // The server's own side keeps little, so what the client takes is what was sent.
    const int sendBuffer = 64 * 1024;
    ::setsockopt(connection, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    ++m_floodsRunning;
    m_floods.emplace_back([this, connection, head = std::move(head), size = reply.generatedSize,
                           chunked = reply.chunked] {
        QByteArray out = head;
        qsizetype at = 0;
        qint64 remaining = size;
        bool ended = false;
        // Sends what is in `out`; false once the connection is gone or the server stops.
        const auto drain = [&](bool countsAsBody) {
            while (at < out.size()) {
                if (m_stopping)
                    return false;
                pollfd writable{connection, POLLOUT, 0};
                if (::poll(&writable, 1, 100) <= 0)
                    continue;
                const ssize_t sent = ::send(connection, out.constData() + at, static_cast<size_t>(out.size() - at),
                                            MSG_NOSIGNAL | MSG_DONTWAIT);
                if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                    continue;
                if (sent <= 0)
                    return false;
                at += sent;
                if (countsAsBody)
                    m_bodyBytesSent += sent;
            }
            out.clear();
            at = 0;
            return true;
        };
        bool open = drain(false);
        while (open && !ended) {
            const qint64 piece = std::min(pieceSize, remaining);
            remaining -= piece;
            ended = remaining == 0;
            out = wirePiece(piece, chunked, ended);
            open = drain(true);
        }
        if (open)
            ::shutdown(connection, SHUT_WR);
        ::close(connection);
        --m_floodsRunning;
    });
}
