#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// iCalendar text read as text, without libical: where each component of a calendar begins and
// ends, so that a change to one component replaces exactly its lines and leaves every other byte
// of the file as it was (also parts libical could not read, which it would not write back).
namespace ICalendarText {

// One component directly inside a VCALENDAR.
struct Block {
    QByteArray kind; // "VTODO", "VEVENT", ... (upper case)
    QString uid;     // its UID, unfolded and unescaped; empty when it has none
    bool hasRecurrenceId = false;
    qsizetype begin = 0; // the start of its BEGIN line
    qsizetype end = 0;   // just after the line break of its END line
};

// The components directly inside the text's VCALENDARs, in order. Lines may end in CRLF or LF and
// may be folded; nesting (a VALARM in a VTODO) belongs to its component. A byte order mark at the
// start belongs to no line.
QList<Block> components(const QByteArray& text);

// One property line of a component's own (not of a component nested in it), as it stands in the
// text: unfolded, its name in upper case, and where its physical lines lie.
struct PropertyLine {
    QByteArray name;
    QByteArray text; // unfolded, without its line break
    qsizetype begin = 0;
    qsizetype end = 0; // just after its last line break
};

// The component's own property lines, in order.
QList<PropertyLine> propertiesOf(const QByteArray& text, const Block& block);

// 3 when the text starts with a UTF-8 byte order mark (as many Windows programs write), else 0.
qsizetype byteOrderMarkLength(QByteArrayView text);

// `inserted` (iCalendar text with CRLF line ends) with the line ends that `original` uses.
QByteArray withLineEndsOf(QByteArray inserted, const QByteArray& original);

} // namespace ICalendarText
