#pragma once

// What the application's benchmarks share: a private home for the files they write, and running
// the event loop until something has happened.

#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

// XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR in a temporary folder (each 0700), with the
// places resolved from them and the user defaults read anew: nothing lands in the user's folders.
class BenchHome {
public:
    BenchHome()
    {
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            const QString path = m_folder.filePath(QString::fromLatin1(variable));
            QDir().mkpath(path);
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv(variable, path.toUtf8());
        }
        App::resolvePlaces();
        UserDefaults::resetStandard();
    }

private:
    QTemporaryDir m_folder;
};

// Runs the event loop until `done` holds (at most ten seconds); whether it holds then.
template <typename Done>
bool runEventsUntil(Done done)
{
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(10000);
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(1);
    loop.exec();
    return done();
}
