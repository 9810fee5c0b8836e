#pragma once

#include <functional>
#include <memory>

// The program's start and end, run once by main():
//  1. fixes the places from the environment, creates the support folder (0700);
//  2. under the instance lock, asks the instance named in "ProcessIdentifier" to quit; waits for
//     it to end (at most 3 s: it quits still named, so its pending writes land); then, under the
//     lock again, empties and recreates the scratch folder (0700) and writes our own identifier
//     there (on failure: the "Error" alert, then exit status 1);
//  3. lets the shelf drop expired items;
//  4. ends the process with status 0 when its own executable is deleted;
//  5. turns SIGTERM into the normal quit;
//  6. creates the application delegate (`makeDelegate`) and runs the event loop;
//  7. after the loop: destroys the delegate, lands pending settings writes, and removes the scratch
//     folder and "ProcessIdentifier" while the file still names this process;
//  8. when the display goes away under it (the desktop session ended), runs the delegate's quit
//     sequence and lands pending writes before Qt ends the process.
// The desktop's facilities (the Linux platform) are made right after the application object and
// live until the entry returns; the delegate receives them.
class AppDelegate;
class Platform;

namespace ProgramEntry {

using DelegateFactory = std::function<std::unique_ptr<AppDelegate>(Platform&)>;

int run(int argc, char** argv, const DelegateFactory& makeDelegate);

} // namespace ProgramEntry
