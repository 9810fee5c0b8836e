#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>

class QObject;
class UserDefaults;

// The visual vocabulary every page of the panel shares: the four translucent surface fills, the
// accent colours the user can choose from, and the platform's standard colours and text sizes
// the pages draw with. QML reads the same values through the `Design` singleton (DesignTokens).
namespace Design {

// Pure white at rising opacities; a surface shows at most one of them at a time.
QColor surfaceFill();  // 0.08: a surface at rest, and the backing of a selected chip
QColor hoverFill();    // 0.14: a surface under the pointer
QColor selectedFill(); // 0.22: a selected surface
QColor pressedFill();  // 0.28: a surface while its button is held down

// The accent colours the user can choose from, in the order the settings page shows them.
enum class Accent { system, mint, blue, purple, pink, orange, yellow, graphite, sage, sky, lavender, rose, sand };

const std::array<Accent, 13>& allAccents();
// The case name ("mint"): the stored form.
QString rawValue(Accent accent);
// The accent whose name equals `text` exactly (case-sensitive, no trimming); nothing otherwise.
std::optional<Accent> accentFromRawValue(const QString& text);
// The untranslated title key ("Automatic", "Mint", ...).
const char* titleKey(Accent accent);
// The title in the current language.
QString title(Accent accent);
// The accent's colour. `system` is the desktop palette's highlight colour at the time of the call.
QColor color(Accent accent);

// The user-defaults key holding the chosen accent by raw value.
inline constexpr const char* accentColorKey = "accentColor";
inline constexpr Accent defaultAccent = Accent::mint;
// The chosen accent; a missing value or one that names no accent reads as `mint`.
Accent chosenAccent(const UserDefaults& defaults);

// The platform's standard colours as the dark panel shows them ("red", "orange", "yellow",
// "green", "mint", "teal", "cyan", "blue", "indigo", "purple", "pink", "brown", "gray");
// an unknown name gives an invalid colour.
QColor standardColor(const QString& name);

// Foreground styles on the dark panel.
QColor primaryForeground();
QColor secondaryForeground();
QColor tertiaryForeground();

// The platform's text styles, as pixel sizes of the application font.
struct TextStyle {
    const char* name;
    int pixelSize;
    int weight; // QFont::Weight
};
const std::array<TextStyle, 11>& textStyles();
// The pixel size of a named text style ("body", "callout", "footnote", "caption", ...); 13 (body)
// for an unknown name.
int textSize(const QString& style);

// The weight (QFont::Weight) that draws `text` semibold. Chinese, Japanese and Korean fonts have
// no semibold face, and a regular face is emboldened only for a bold request: text with such
// characters asks for bold, any other text for semibold.
int semiboldWeight(const QString& text);

// Whether `c` breaks a line: "\n", "\r", "\v", "\f", U+0085, U+2028 or U+2029.
bool isLineBreak(QChar c);

// A text from outside on one line: each run of line breaks as one space. A text item shows only
// the first line of a text with breaks, and does not always mark with an ellipsis that more follows.
QString oneLine(const QString& text);

// How a wrapped text item breaks the lines of `text` (a QTextOption::WrapMode, as the text items
// take it): between words, unless it holds a long run with no place to break a line (a pasted
// blob, minified text). For every line it makes of such a run the toolkit first looks for a word
// boundary to the end of the run, so laying it out between words takes time growing with the
// square of the run's length: seconds for a few hundred thousand characters, on the panel's
// thread. A run of more than `anywhereFrom` characters is broken anywhere; one of more than
// `unbrokenFrom` is not broken at all, as the editors take minutes to break such a run anywhere.
// Text in scripts written without spaces (Chinese, Japanese, Thai) has places to break between
// its words.
int wrapModeFor(QStringView text, qsizetype anywhereFrom = 1000, qsizetype unbrokenFrom = 200000);

// Before a text item that breaks its lines takes `text` (shown in place of its text, or put in by
// a paste): sets it to break them as `text` needs, where that breaks fewer. A text item lays out
// a new text as it takes it, before a `wrapMode: Design.wrapMode(text)` binding sees the text, so
// that first layout would be the slow one; the binding then goes on following the text.
void prepareWrapFor(QObject* textItem, QStringView text);

} // namespace Design
