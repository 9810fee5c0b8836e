#pragma once

#include <QString>

// The scratch folder (appTemporaryDirectory()) must be this user's own: where XDG_RUNTIME_DIR is
// missing it sits below the shared temporary folder under a predictable name, so whatever another
// user placed there (a link, a folder of theirs) is never followed, emptied or written into.
namespace ScratchFolder {

// Empties the folder and creates it again, 0700. When another user's folder or link holds its
// place, the scratch folder is a new one beside it for the run, of a name nobody could know
// (one "[!] " line says so). False (with one "[!] " line) when no folder is private afterwards.
bool prepare();

// Removes the folder with everything in it. A link in its place is removed, never followed; a
// folder of another user is left alone.
void remove();

// The folder exists, is a real folder (not a link), belongs to this user and only they can use it.
bool isPrivate();

// Deletes a copy made in a folder of its own, `place`/<identifier>/<name>, together with that
// folder. Anything else (a file elsewhere, a folder not named by an identifier, a link in the
// folder's place) is left alone.
void removeCopy(const QString& copy, const QString& place);

} // namespace ScratchFolder
