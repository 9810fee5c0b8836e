#pragma once

#include "tools/planning/DebouncedTextFile.hpp"

#include <QString>

// What a page tells the user about the file behind a text they edit (the quick note, the
// teleprompter's script): why the last save failed (the text is too large, or the disk's error),
// until a save succeeds; else, once, where a stored text that could not be read was kept. That
// file was moved aside before anything could overwrite it and the text started empty; the word
// about it goes when the text holds something again. The owner words both; this keeps which one
// shows and says when the shown word changed.
class TextFileNotice {
public:
    // The word the page shows; "" when there is nothing to say.
    const QString& text() const { return m_save.isEmpty() ? m_read : m_save; }

    // At the start: the word about a stored text that could not be read.
    void setUnreadable(QString notice) { m_read = std::move(notice); }

    // The text was edited; once it holds something, the word about the unreadable file goes.
    // Returns whether text() changed.
    bool edited(bool holdsText);

    // A save ended. A written text ends the word about saving; otherwise the word is `tooLarge`,
    // its %1 the file's cap as a size, or `failed`, its %1 the disk's error. Returns whether
    // text() changed.
    bool saved(const DebouncedTextFile::Outcome& outcome, qint64 maximumBytes, const QString& tooLarge,
               const QString& failed);

private:
    bool set(QString read, QString save);

    QString m_read;
    QString m_save;
};
