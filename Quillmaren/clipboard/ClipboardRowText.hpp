#pragma once

#include "ClipboardItem.hpp"
#include "Date.hpp"

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

// What one row of the clipboard page says about a clip: its title, second line, age, icon and
// help texts. Pure functions of the clip (and of now, the home folder, the click setting), in the
// current language; the row recomputes them every time it is drawn. What is the same for every
// row (the copy time's format in the locale and time zone) is made once, as a CopyTimeFormat.
namespace ClipboardRowText {

// The title's length limits, in user-perceived characters.
inline constexpr qsizetype titleSource = 600; // a text clip's title looks at no more than this
inline constexpr qsizetype imageLineLimit = 80; // the recognised line of an image's subtitle

// A secret text: its masked preview. Text: the first 600 characters with every run of white space
// and line breaks made one space. Link: its first non-empty line. Image: "Image". Files: the one
// name, "<first name> and <n> more", or "" without paths.
QString title(const ClipboardItem& clip);

// How many lines the title may take: 2 for text clips (secret ones too), 1 for the other kinds.
int titleLines(const ClipboardItem& clip);

// A secret text: "Sensitive · hidden"; other text: none. Link: the host of the trimmed text read
// as an address; none when it is not one or has no host. Image: "Image · <first non-empty line
// of the recognised text, cut to 80 characters>", or "Image · original kept". Files: none without
// paths; for one, the folder holding it with the home folder shown as "~"; else "<n> files".
std::optional<QString> subtitle(const ClipboardItem& clip, const QString& homePath);

// `path` with a leading `home` written as "~" — only where the home folder is the whole path or a
// whole leading folder of it ("/home/al" leaves "/home/alice" alone).
QString abbreviatingHome(const QString& path, const QString& homePath);

// The age of a copy in whole minutes, truncated: "now" below one minute (also for a date in the
// future), then "<n>m" below an hour, "<n>h" below a day and "<n>d".
QString ageText(Date copiedAt, Date now);

// When ageText(copiedAt, now) next reads differently: the next whole minute, hour or day of the
// age (the first minute for a copy in the future); nothing for a date that is not finite.
std::optional<Date> nextAgeChange(Date copiedAt, Date now);

// The copy time as the age's help: abbreviated date and short time in a locale and time zone.
// Working out the format takes a look at the locale's patterns and the zone: make one for all
// the rows a page shows, not one per row.
class CopyTimeFormat {
public:
    // The current locale in the system's time zone.
    CopyTimeFormat();
    CopyTimeFormat(const QLocale& locale, const QTimeZone& zone);

    QString text(Date copiedAt) const;

private:
    QLocale m_locale;
    QTimeZone m_zone;
    QString m_pattern;
};

// The row's help: "Click to paste" or "Click to copy".
QString clickHelp(bool pasteOnClick);
// The copied mark's label: "Selected" with paste on click, else "Copied".
QString copiedMark(bool pasteOnClick);
// The hint for the keyboard shortcut that pastes the row: "Ctrl+3".
QString shortcutHint(int number);
// Its help: "Press Ctrl+3 to paste" or "Press Ctrl+3 to copy".
QString shortcutHelp(int number, bool pasteOnClick);

// The row's icon. Every clip has a symbol tile to fall back on; an image clip shows its thumbnail
// in its place once there is one, a file clip with paths the icon of its first file's type.
struct Icon {
    QString symbol;
    QString color; // a standard colour's name, or "secondary"
    bool thumbnail = false;
    std::optional<QString> filePath; // the file whose type's icon stands in for the tile
    friend bool operator==(const Icon&, const Icon&) = default;
};
Icon icon(const ClipboardItem& clip);

} // namespace ClipboardRowText
