#pragma once

#include "ChildProcess.hpp"

#include <QPoint>

#include <optional>

// The test client's drop target: a window of another program that takes drops, asks for their
// data after the drop as receiving programs do, and tells what arrived ("text <Base64 of the
// text>" when text came, then "dropped <Base64 of the URLs, one a line>"). Needs the test
// client's path (QUILLMAREN_TEST_CLIENT). One that peeks also asks for the URLs as a drag enters,
// as programs that take only some files do ("peeked <Base64 of them>").
class DropReceiver {
public:
    enum class Asks { atTheDrop, alsoAsADragEnters };

    explicit DropReceiver(Asks asks = Asks::atTheDrop)
        : m_process(QStringLiteral(QUILLMAREN_TEST_CLIENT),
                    asks == Asks::atTheDrop ? QStringList{QStringLiteral("drop")}
                                            : QStringList{QStringLiteral("drop"), QStringLiteral("peek")})
    {
    }

    // Its centre on the screen once it shows; nothing when it did not come up.
    std::optional<QPoint> centre()
    {
        QByteArray ready;
        if (!m_process.waitForLineWhere([&](const QByteArray& line) {
                ready = line;
                return line.startsWith("ready ");
            }))
            return std::nullopt;
        const QList<QByteArray> at = ready.split(' ');
        if (at.size() != 3)
            return std::nullopt;
        return QPoint(at[1].toInt(), at[2].toInt());
    }

    // What the next drop brought: its URLs, one a line; nothing when no drop came in time.
    std::optional<QByteArray> dropped()
    {
        QByteArray line;
        if (!m_process.waitForLineWhere([&](const QByteArray& seen) {
                line = seen;
                return seen.startsWith("dropped");
            }))
            return std::nullopt;
        return QByteArray::fromBase64(line.mid(int(qstrlen("dropped "))));
    }

    ChildProcess& process() { return m_process; }

private:
    ChildProcess m_process;
};
