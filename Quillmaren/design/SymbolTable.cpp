#include "design/SymbolTable.hpp"

#include <QFontDatabase>
#include <QMutex>
#include <QSet>

#include <cstdio>

namespace SymbolTable {

namespace {
// Symbol name → Material glyph. The filled variant of a symbol is its name followed by ".fill".
constexpr Entry table[] = {
    // Tools
    {"tray.full", "inbox", 0xe156},
    {"list.clipboard", "content_paste", 0xe14f},
    {"music.note", "music_note", 0xe405},
    {"timer", "timer", 0xe425},
    {"note.text", "sticky_note_2", 0xf1fc},
    {"checkmark.circle", "check_circle_outline", 0xe92d},
    {"checkmark.circle.fill", "check_circle", 0xe86c},
    {"calendar", "calendar_today", 0xe935},
    {"checklist", "checklist", 0xe6b1},
    {"cloud.sun", "cloud", 0xe2bd, Drawing::glyph, 0xe430 /* wb_sunny */},
    {"cloud.sun.fill", "cloud", 0xe2bd, Drawing::glyph, 0xe430 /* wb_sunny */, "cloud.sun"},
    {"chart.line.uptrend.xyaxis", "show_chart", 0xe6e1},
    {"ruler", "straighten", 0xe41c},
    {"face.smiling", "sentiment_satisfied", 0xe813},
    {"face.smiling.fill", "emoji_emotions", 0xea22},
    {"square.2.layers.3d", "layers", 0xe53b},
    {"scroll", "receipt_long", 0xef6e},
    {"camera", "photo_camera", 0xe412},
    {"cpu", "memory", 0xe322},
    // Panel header, menu and tools grid
    {"pin", "push_pin", 0xf10d, Drawing::outline},
    {"pin.fill", "push_pin", 0xf10d},
    {"arrow.up.left.and.arrow.down.right", "open_in_full", 0xf1ce},
    {"arrow.down.right.and.arrow.up.left", "close_fullscreen", 0xf1cf},
    {"magnifyingglass", "search", 0xe8b6},
    {"ellipsis", "more_horiz", 0xe5d3},
    {"square.grid.2x2", "grid_view", 0xe9b0},
    {"gearshape", "settings", 0xe8b8},
    {"arrow.down.circle", "arrow_circle_down", 0xf181},
    {"arrow.triangle.2.circlepath", "sync", 0xe627},
    {"trash", "delete_outline", 0xe92e},
    {"trash.fill", "delete", 0xe872},
    {"power", "power_settings_new", 0xe8ac},
    {"xmark", "close", 0xe5cd},
    {"bell", "notifications_none", 0xe7f5},
    {"bell.fill", "notifications", 0xe7f4},
    {"bolt.fill", "bolt", 0xea0b},
    {"line.3.horizontal", "menu", 0xe5d2},
    {"keyboard", "keyboard", 0xe312},
    {"return", "keyboard_return", 0xe31b},
    {"app", "crop_square", 0xe3c6},
    {"chevron.left", "chevron_left", 0xe5cb},
    {"chevron.right", "chevron_right", 0xe5cc},
    {"chevron.down", "expand_more", 0xe5cf},
    // Lists, rows and chips
    {"text.alignleft", "format_align_left", 0xe236},
    {"link", "link", 0xe157},
    {"photo", "photo", 0xe410},
    {"doc", "insert_drive_file", 0xe24d},
    {"key.fill", "vpn_key", 0xe0da},
    {"bookmark", "bookmark_border", 0xe867},
    {"bookmark.fill", "bookmark", 0xe866},
    {"pencil", "edit", 0xe3c9},
    {"plus", "add", 0xe145},
    {"plus.circle.fill", "add_circle", 0xe147},
    {"checkmark", "check", 0xe5ca},
    {"circle", "radio_button_unchecked", 0xe836},
    {"star", "star_border", 0xe83a},
    {"star.fill", "star", 0xe838},
    {"flag", "outlined_flag", 0xe16e},
    {"flag.fill", "flag", 0xe153},
    {"doc.on.doc", "content_copy", 0xe14d},
    {"lock.shield", "security", 0xe32a},
    {"exclamationmark.triangle", "warning_amber", 0xf083},
    {"exclamationmark.circle", "error_outline", 0xe001},
    {"questionmark.circle", "help_outline", 0xe8fd},
    {"tray.and.arrow.down", "move_to_inbox", 0xe168},
    {"text.viewfinder", "document_scanner", 0xe5fa},
    {"camera.viewfinder", "crop_free", 0xe3c2},
    {"square.and.arrow.up", "ios_share", 0xe6b8},
    {"airplayaudio", "wifi_tethering", 0xe1e2},
    {"paperplane", "send", 0xe163},
    {"arrow.up.arrow.down", "swap_vert", 0xe8d5},
    {"arrow.left.arrow.right", "swap_horiz", 0xe8d4},
    {"arrow.up", "arrow_upward", 0xe5d8},
    {"arrow.down", "arrow_downward", 0xe5db},
    {"arrow.clockwise", "refresh", 0xe5d5},
    {"folder", "folder", 0xe2c7},
    // Media and timers
    {"play.fill", "play_arrow", 0xe037},
    {"pause.fill", "pause", 0xe034},
    {"stop.fill", "stop", 0xe047},
    {"play.circle", "play_circle_outline", 0xe039},
    {"pause.circle.fill", "pause_circle_filled", 0xe035},
    {"backward.fill", "fast_rewind", 0xe020},
    {"forward.fill", "fast_forward", 0xe01f},
    {"forward.end.fill", "skip_next", 0xe044},
    {"arrow.counterclockwise", "replay", 0xe042},
    {"gobackward.10", "replay_10", 0xe059},
    {"tortoise.fill", "directions_walk", 0xe536},
    {"hare.fill", "directions_run", 0xe566},
    {"arrow.left.and.right.righttriangle.left.righttriangle.right", "flip", 0xe3e8},
    // Converter categories
    {"scalemass", "scale", 0xeb5f},
    {"thermometer.medium", "thermostat", 0xf076},
    {"drop", "water_drop", 0xe798},
    {"speedometer", "speed", 0xe9e4},
    {"dollarsign.circle", "paid", 0xf041},
    // Weather
    {"sun.max.fill", "wb_sunny", 0xe430},
    {"moon.stars.fill", "bedtime", 0xef44},
    {"moon.fill", "dark_mode", 0xe51c},
    {"cloud.moon.fill", "nights_stay", 0xea46},
    {"cloud.fill", "cloud", 0xe2bd},
    {"cloud.fog.fill", "foggy", 0xe818},
    {"cloud.drizzle.fill", "grain", 0xe3ea},
    {"cloud.rain.fill", "umbrella", 0xf1ad},
    {"cloud.heavyrain.fill", "invert_colors", 0xe891},
    {"cloud.snow.fill", "ac_unit", 0xeb3b},
    {"cloud.bolt.rain.fill", "thunderstorm", 0xebdb},
    {"location", "near_me", 0xe569},
    {"location.fill", "near_me", 0xe569, Drawing::glyph, 0, "location"},
    // System monitor
    {"memorychip", "developer_board", 0xe30d},
    {"internaldrive", "storage", 0xe1db},
    {"wifi.slash", "wifi_off", 0xe648},
    {"battery.100percent", "battery_full", 0xe1a4},
    {"battery.75percent", "battery_5_bar", 0xebd4},
    {"battery.50percent", "battery_4_bar", 0xebe2},
    {"battery.25percent", "battery_2_bar", 0xebe0},
    {"battery.100percent.bolt", "battery_charging_full", 0xe1a3},
};

constexpr char32_t placeholder = 0xe909; // indeterminate_check_box

constexpr const char* fontFile = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr const char* familyName = "Material Icons";
} // namespace

std::span<const Entry> entries()
{
    return table;
}

const Entry* find(const QString& symbol, bool fill)
{
    if (fill && !symbol.endsWith(QLatin1String(".fill"))) {
        if (const Entry* filled = find(symbol + QLatin1String(".fill")))
            return filled;
    }
    for (const Entry& entry : table) {
        if (symbol == QLatin1String(entry.symbol))
            return &entry;
    }
    return nullptr;
}

QString glyph(const QString& symbol, bool fill)
{
    if (const Entry* entry = find(symbol, fill)) {
        const char32_t codePoint = entry->codePoint;
        return QString::fromUcs4(&codePoint, 1);
    }
    static QMutex mutex;
    static QSet<QString> reported;
    {
        QMutexLocker lock(&mutex);
        if (!reported.contains(symbol)) {
            reported.insert(symbol);
            std::fprintf(stderr, "[!] no icon for the symbol \"%s\"\n", qPrintable(symbol));
        }
    }
    return QString::fromUcs4(&placeholder, 1);
}

Drawing drawing(const QString& symbol, bool fill)
{
    const Entry* entry = find(symbol, fill);
    return entry ? entry->drawing : Drawing::glyph;
}

QString behindGlyph(const QString& symbol, bool fill)
{
    const Entry* entry = find(symbol, fill);
    return entry && entry->behind ? QString::fromUcs4(&entry->behind, 1) : QString();
}

QString fontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(fontFile));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        // Without the file the installed font is still found by name through fontconfig.
        return families.isEmpty() ? QString::fromLatin1(familyName) : families.first();
    }();
    return family;
}

} // namespace SymbolTable

SymbolLookup::SymbolLookup(QObject* parent) : QObject(parent) {}

QString SymbolLookup::fontFamily() const
{
    return SymbolTable::fontFamily();
}

QStringList SymbolLookup::names() const
{
    QStringList list;
    for (const auto& entry : SymbolTable::entries())
        list.append(QString::fromLatin1(entry.symbol));
    return list;
}

QString SymbolLookup::glyph(const QString& symbol, bool fill) const
{
    return SymbolTable::glyph(symbol, fill);
}

bool SymbolLookup::outlined(const QString& symbol, bool fill) const
{
    return SymbolTable::drawing(symbol, fill) == SymbolTable::Drawing::outline;
}

QString SymbolLookup::behind(const QString& symbol, bool fill) const
{
    return SymbolTable::behindGlyph(symbol, fill);
}

bool SymbolLookup::contains(const QString& symbol) const
{
    return SymbolTable::find(symbol) != nullptr;
}
