#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <span>

// Views name their icons by the platform symbol names of the pages ("pin.fill", "tray.full",
// "cloud.rain.fill"); this is the one table that turns such a name into a glyph of the Material
// icon font (Debian's fonts-material-design-icons-iconfont). To support a new symbol, add one
// line to the table in SymbolTable.cpp: the name, the Material glyph's name and its code point
// (from the package's scss/_variables.scss); a test checks every line against that file.
namespace SymbolTable {

struct Entry {
    const char* symbol;    // the symbol name the views use
    const char* glyphName; // the Material icon's name
    char32_t codePoint;    // the Material icon's code point
};

std::span<const Entry> entries();

// The entry for `symbol`; with `fill`, the filled variant ("bookmark" → "bookmark.fill") when the
// table has one. Nothing for a name the table lacks.
const Entry* find(const QString& symbol, bool fill = false);

// The text that draws `symbol` in the icon font; for a name the table lacks, a placeholder
// glyph (a box with a dash), and a one-time "[!]" line on standard error.
QString glyph(const QString& symbol, bool fill = false);

// The icon font's family name; the font file is registered with the application on first use.
QString fontFamily();

} // namespace SymbolTable

// The table as QML reads it: `Symbols.glyph("pin", true)`, `Symbols.fontFamily`.
class SymbolLookup : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Symbols)
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    // Every symbol name of the table, in table order.
    Q_PROPERTY(QStringList names READ names CONSTANT)

public:
    explicit SymbolLookup(QObject* parent = nullptr);

    QString fontFamily() const;
    QStringList names() const;
    Q_INVOKABLE QString glyph(const QString& symbol, bool fill = false) const;
    Q_INVOKABLE bool contains(const QString& symbol) const;
};
