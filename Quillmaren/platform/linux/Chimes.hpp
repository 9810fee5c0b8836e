#pragma once

#include <QString>

#include <vector>

// The short alert sounds of the program, synthesised rather than read from disk: mono 32-bit float
// samples at 44,100 Hz, peaking at 0.5, faded in and out so that they start and end without a
// click.
//   "Glass"  a bright bell-like ping (a focus phase is over), about 0.9 s
//   "Hero"   a rising four-note arpeggio (a break is over), about 1.1 s
//   beep     a plain short tone (something did not work), 0.15 s
namespace Chimes {

inline constexpr int sampleRate = 44100;

// The samples of a named sound; empty for a name that is not one of them.
std::vector<float> named(const QString& name);
std::vector<float> beep();

} // namespace Chimes
