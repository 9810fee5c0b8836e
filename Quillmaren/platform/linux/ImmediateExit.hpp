#pragma once

// Ends the process at once, with `status`, without its usual tear-down (see WorkQueue: work left
// running at the program's end).
//
// A thread the kernel holds keeps a process from ending: a read from a network or FUSE mount that
// no longer answers cannot be interrupted, and the process lingers until the mount answers. Its
// descriptors stay open as long, and with them its connections: the X server keeps its hot keys,
// selections and windows, the session bus its name, so that the next instance finds its hot keys
// "held by another program". Every descriptor but the standard streams is closed first (what it
// printed is flushed), so that a process that lingers holds nothing of the desktop.
[[noreturn]] void exitImmediately(int status);
