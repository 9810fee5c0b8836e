#pragma once

#include <QTemporaryDir>

// Points every place of the application (XDG data, config and runtime folders, HOME) at a fresh
// temporary folder for the lifetime of the object, and puts the previous environment back after.
// Writes stopped by a test that played a replaced instance (AtomicFile::stopWrites) go on again
// at both ends.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString path() const { return m_dir.path(); }
    QString dataHome() const { return m_dir.path() + QStringLiteral("/data"); }
    QString configHome() const { return m_dir.path() + QStringLiteral("/config"); }
    QString runtimeDir() const { return m_dir.path() + QStringLiteral("/run"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved[4];
};
