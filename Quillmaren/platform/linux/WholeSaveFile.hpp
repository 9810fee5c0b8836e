#pragma once

#include <QSaveFile>

// Commits a QSaveFile only when every byte written to it reached the file.
//
// Qt 6.4's QSaveFile::commit() overlooks a failure of the last buffered write (a full disk, a
// quota, the file size limit): it puts the file cut short, often empty, in place of the old one
// and reports success. Flushing first catches that failure: the old file stays, the new one is
// discarded when the QSaveFile goes, and errorString() says why.
inline bool commitWhole(QSaveFile& file)
{
    return file.flush() && file.commit();
}
