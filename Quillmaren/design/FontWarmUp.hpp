#pragma once

class QQuickWindow;

// Loads ahead of need what the first text the panel lays out would otherwise load in the middle
// of the first opening: the system's list of fonts (fontconfig's configuration and caches, read on
// first use, after which every window lays all its text out again), the symbol font, and the
// fonts of the text styles' and the symbols' sizes at the weights the pages use (each font is made
// once per run, a millisecond of fontconfig's matching apiece). Meant to run once the closed notch
// is on screen, where little text exists, so that this work falls into the idle time after the
// start instead of the first opening; `window` is that window (the fonts are made after its next
// frame, which drops the fonts made before the symbol font came). A second call does nothing. Call
// it on the GUI thread.
namespace FontWarmUp {
void run(QQuickWindow* window = nullptr);
}
