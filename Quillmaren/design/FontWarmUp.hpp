#pragma once

// Loads ahead of need what the first text the panel lays out would otherwise load in the middle
// of the first opening: the system's list of fonts (fontconfig's configuration and caches, read on
// first use, after which every window lays all its text out again) and the symbol font. Meant to
// run once the closed notch is on screen, where little text exists, so that this work falls into
// the idle time after the start instead of the first opening. A second call does nothing. Call it
// on the GUI thread.
namespace FontWarmUp {
void run();
}
