#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <map>
#include <optional>

// One freedesktop.org desktop entry file (".desktop"), read strictly: UTF-8 text of groups
// ("[Desktop Entry]") holding "Key=Value" or "Key[locale]=Value" lines, comments ("#") and blank
// lines. A file that breaks the format (a key outside any group, a line that is neither, a key
// with characters other than A-Z, a-z, 0-9 and "-", a group or key given twice, bytes that are
// not UTF-8) is refused as a whole. We never use QSettings for these: it rewrites ";" lists,
// escapes and locale keys in its own way.
class DesktopEntry {
public:
    // Where and why reading failed.
    struct Error {
        int line = 0; // 1-based; 0 for the file as a whole
        QString message;
    };

    // What a field code of the Exec line expands to.
    struct LaunchContext {
        QString iconName;        // the entry's Icon, for %i
        QString name;            // the entry's translated Name, for %c
        QString desktopFilePath; // the entry's own file, for %k
        QStringList files;       // local files, for %f and %F
        QList<QUrl> urls;        // for %u and %U
    };

    static constexpr const char* mainGroup = "Desktop Entry";

    // Reads a whole file. On failure returns nothing and fills `error` when given.
    static std::optional<DesktopEntry> parse(QByteArrayView bytes, Error* error = nullptr);

    bool hasGroup(const QString& group) const;
    // The value exactly as written after "=" (leading white space dropped), with no escapes
    // resolved; `key` may carry a locale suffix ("Name[de]").
    std::optional<QString> rawValue(const QString& group, const QString& key) const;
    // A string value with its escapes (\s \n \t \r \\) resolved.
    std::optional<QString> string(const QString& group, const QString& key) const;
    // The best translation of a localestring for `locale` (a POSIX locale name such as
    // "sr_RS.UTF-8@latin"): key[lang_COUNTRY@MODIFIER], key[lang_COUNTRY], key[lang@MODIFIER],
    // key[lang], then the key itself.
    std::optional<QString> localeString(const QString& group, const QString& key, const QString& locale) const;
    // "true" or "false"; anything else is no value.
    std::optional<bool> boolean(const QString& group, const QString& key) const;
    // A ";"-separated list ("\;" stands for a semicolon inside an element); the trailing ";" is optional.
    QStringList stringList(const QString& group, const QString& key) const;

    // Resolves the escapes of a string value.
    static QString unescape(const QString& raw);
    // The other way round: a text written as a string value (\\, \n, \t, \r, a leading \s).
    static QString escapeString(const QString& text);
    // An Exec value (before escapeString) that runs `arguments` as they are: an argument with a
    // space or another reserved character is quoted, with " ` $ \ escaped inside the quotes, and
    // every "%" is written "%%", so nothing in a path can become a field code or split it.
    static QString execLine(const QStringList& arguments);

    // Splits an Exec value (escapes already resolved, as string() returns it) into the program and
    // its arguments and expands the field codes from `context`. Double quotes group an argument;
    // inside them \" \` \$ and \\ stand for the character, "%%" for "%" (as outside them), and
    // other field codes are left as written. Returns nothing for a malformed line
    // (an unclosed quote, an unknown field code, %F, %U or %i not standing alone) and for an empty one.
    static std::optional<QStringList> execArguments(const QString& exec, const LaunchContext& context);

private:
    std::map<QString, std::map<QString, QString>> m_groups;
};
