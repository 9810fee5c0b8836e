#include "TemporaryHome.hpp"

#include "storage/AtomicFile.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/Places.hpp"
#include "storage/UserDefaults.hpp"

#include <QDir>
#include <QFile>

namespace {
const char* const variables[4] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"};
}

TemporaryHome::TemporaryHome()
{
    for (int i = 0; i < 4; ++i)
        m_saved[i] = qgetenv(variables[i]);
    const QString paths[4] = {m_dir.path() + QStringLiteral("/home"), dataHome(), configHome(), runtimeDir()};
    for (int i = 0; i < 4; ++i) {
        QDir().mkpath(paths[i]);
        qputenv(variables[i], paths[i].toUtf8());
    }
    QFile::setPermissions(runtimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    App::resolvePlaces();
    UserDefaults::resetStandard();
    // A test that played a replaced instance stopped the process's writes.
    AtomicFile::resumeWrites();
}

TemporaryHome::~TemporaryHome()
{
    // Settings writes still queued belong to this home.
    PersistWriter::flush();
    for (int i = 0; i < 4; ++i)
        qputenv(variables[i], m_saved[i]);
    App::resolvePlaces();
    UserDefaults::resetStandard();
    AtomicFile::resumeWrites();
}
