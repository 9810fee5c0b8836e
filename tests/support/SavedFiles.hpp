#pragma once

#include "storage/PersistWriter.hpp"
#include "TestFiles.hpp"

#include <QByteArray>
#include <QFile>
#include <QString>

// The files the program saves in the background (on the writer queues), as they are once every
// save asked for so far has landed.
namespace SavedFiles {

inline bool exists(const QString& path)
{
    PersistWriter::flush();
    return QFile::exists(path);
}

inline void remove(const QString& path)
{
    PersistWriter::flush();
    QFile::remove(path);
}

// The file's bytes, or "<missing>" (as TestFiles::read).
inline QByteArray read(const QString& path)
{
    PersistWriter::flush();
    return TestFiles::read(path);
}

} // namespace SavedFiles
