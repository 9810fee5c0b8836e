// quillmaren-nowplaying-adapter: the bridge between Quillmaren and the desktop's media players
// (MPRIS on the session bus).
//
//     quillmaren-nowplaying-adapter stream --micros   one JSON record per line while players change
//     quillmaren-nowplaying-adapter send <0..5>       Play, Pause, PlayPause, Stop, Next, Previous
//     quillmaren-nowplaying-adapter seek <micros>     move the playing track to that position
//
// Stream mode runs until the bus connection is lost or the parent goes away. Exit status: 0 done,
// 1 no bus, no player (or none known to be on show, while a stream runs) or the player refused,
// 2 wrong arguments.
#include "MprisCommands.hpp"
#include "MprisFollower.hpp"

#include <QCoreApplication>
#include <QDBusConnection>

#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <sys/prctl.h>

namespace {

int usage()
{
    std::fputs("usage: quillmaren-nowplaying-adapter stream --micros | send <0..5> | seek <microseconds>\n", stderr);
    return 2;
}

void writeLine(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int stream(QCoreApplication& app)
{
    // Ends with the program that reads the stream, also when it could not stop us itself.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() == 1)
        return 1;
    MprisFollower follower(QDBusConnection::sessionBus(), writeLine);
    QObject::connect(&follower, &MprisFollower::lost, &app, [] { QCoreApplication::exit(1); });
    if (!follower.start())
        return 1;
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString mode = arguments.value(0);

    if (mode == QLatin1String("stream")) {
        if (arguments.size() > 2 || (arguments.size() == 2 && arguments[1] != QLatin1String("--micros")))
            return usage();
        return stream(app);
    }
    if (arguments.size() != 2)
        return usage();
    bool ok = false;
    if (mode == QLatin1String("send")) {
        const int command = arguments[1].toInt(&ok);
        if (!ok || !MprisCommands::methodFor(command))
            return usage();
        return MprisCommands::send(QDBusConnection::sessionBus(), command) ? 0 : 1;
    }
    if (mode == QLatin1String("seek")) {
        const qint64 position = arguments[1].toLongLong(&ok);
        if (!ok || position < 0)
            return usage();
        return MprisCommands::seek(QDBusConnection::sessionBus(), position) ? 0 : 1;
    }
    return usage();
}
