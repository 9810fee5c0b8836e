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
//
// The font has one style, so where a symbol's plain and filled forms must look different and the
// font has only one glyph, the plain one is drawn as the glyph's outline; where the font lacks a
// picture that two of its glyphs make together (a sun behind a cloud), an entry names a second
// glyph drawn behind the first. No two names look the same unless the table says so.
namespace SymbolTable {

enum class Drawing {
    glyph,   // the glyph as the font draws it
    outline, // only the glyph's outline
};

struct Entry {
    const char* symbol;    // the symbol name the views use
    const char* glyphName; // the Material icon's name
    char32_t codePoint;    // the Material icon's code point
    Drawing drawing = Drawing::glyph;
    char32_t behind = 0;              // a second glyph drawn smaller behind, to the upper right
    const char* sameAs = nullptr;     // another name meant to look the same (the font has one form)
};

std::span<const Entry> entries();

// The entry for `symbol`; with `fill`, the filled variant ("bookmark" → "bookmark.fill") when the
// table has one. Nothing for a name the table lacks.
const Entry* find(const QString& symbol, bool fill = false);

// The text that draws `symbol` in the icon font; for a name the table lacks, a placeholder
// glyph (a box with a dash), and a one-time "[!]" line on standard error.
QString glyph(const QString& symbol, bool fill = false);

// How `symbol` is drawn, and the text of the glyph drawn behind it ("" for none).
Drawing drawing(const QString& symbol, bool fill = false);
QString behindGlyph(const QString& symbol, bool fill = false);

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
    // Whether the symbol is drawn as its glyph's outline, and the glyph behind it ("" for none).
    Q_INVOKABLE bool outlined(const QString& symbol, bool fill = false) const;
    Q_INVOKABLE QString behind(const QString& symbol, bool fill = false) const;
    Q_INVOKABLE bool contains(const QString& symbol) const;
};
