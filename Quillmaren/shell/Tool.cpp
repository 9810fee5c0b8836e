#include "shell/Tool.hpp"

#include "design/Design.hpp"
#include "storage/UserDefaults.hpp"

#include <QCoreApplication>

namespace {

struct ToolFacts {
    const char* rawValue;
    const char* title;
    const char* symbol;
    const char* tint;
};

// In declaration order of Tool::Case.
constexpr ToolFacts facts[Tool::count] = {
    {"shelf", QT_TRANSLATE_NOOP("Localizable", "File Shelf"), "tray.full", "blue"},
    {"clipboard", QT_TRANSLATE_NOOP("Localizable", "Clipboard"), "list.clipboard", "mint"},
    {"nowPlaying", QT_TRANSLATE_NOOP("Localizable", "Now Playing"), "music.note", "pink"},
    {"timers", QT_TRANSLATE_NOOP("Localizable", "Timers"), "timer", "orange"},
    {"quickNote", QT_TRANSLATE_NOOP("Localizable", "Quick Note"), "note.text", "yellow"},
    {"todos", QT_TRANSLATE_NOOP("Localizable", "To-Dos"), "checkmark.circle", "green"},
    {"calendar", QT_TRANSLATE_NOOP("Localizable", "Calendar"), "calendar", "red"},
    {"reminders", QT_TRANSLATE_NOOP("Localizable", "Reminders"), "checklist", "orange"},
    {"weather", QT_TRANSLATE_NOOP("Localizable", "Weather"), "cloud.sun", "cyan"},
    {"stocks", QT_TRANSLATE_NOOP("Localizable", "Stocks"), "chart.line.uptrend.xyaxis", "green"},
    {"converter", QT_TRANSLATE_NOOP("Localizable", "Converter"), "ruler", "indigo"},
    {"emoji", QT_TRANSLATE_NOOP("Localizable", "Emoji"), "face.smiling", "yellow"},
    {"shortcuts", QT_TRANSLATE_NOOP("Localizable", "Shortcuts"), "square.2.layers.3d", "purple"},
    {"teleprompter", QT_TRANSLATE_NOOP("Localizable", "Teleprompter"), "scroll", "teal"},
    {"mirror", QT_TRANSLATE_NOOP("Localizable", "Mirror"), "camera", "gray"},
    {"system", QT_TRANSLATE_NOOP("Localizable", "System"), "cpu", "green"},
};

} // namespace

const std::array<Tool, Tool::count>& Tool::allCases()
{
    static const std::array<Tool, count> all = [] {
        std::array<Tool, count> tools;
        for (int i = 0; i < count; ++i)
            tools[i] = Tool(static_cast<Case>(i));
        return tools;
    }();
    return all;
}

std::optional<Tool> Tool::fromRawValue(const QString& rawValue)
{
    for (int i = 0; i < count; ++i) {
        if (rawValue == QLatin1String(facts[i].rawValue))
            return Tool(static_cast<Case>(i));
    }
    return std::nullopt;
}

QString Tool::rawValue() const
{
    return QLatin1String(facts[m_case].rawValue);
}

QString Tool::title() const
{
    return QCoreApplication::translate("Localizable", facts[m_case].title);
}

QString Tool::symbol() const
{
    return QLatin1String(facts[m_case].symbol);
}

QString Tool::tintName() const
{
    return QLatin1String(facts[m_case].tint);
}

QColor Tool::tint() const
{
    return Design::standardColor(QLatin1String(facts[m_case].tint));
}

int Tool::contentHeight() const
{
    return contentHeight(UserDefaults::standard());
}

int Tool::contentHeight(const UserDefaults& defaults) const
{
    switch (m_case) {
    case system:
        return 186;
    case clipboard:
        return 320;
    case converter:
        return defaults.stringValue(QStringLiteral("converterCategory")) == QLatin1String("currency") ? 236 : 212;
    default:
        return 210;
    }
}

namespace Tools {

QVariantList toVariantList(const QList<Tool>& tools)
{
    QVariantList values;
    values.reserve(tools.size());
    for (Tool tool : tools)
        values.append(QVariant::fromValue(tool));
    return values;
}

std::optional<Tool> fromVariant(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Tool>())
        return value.value<Tool>();
    if (value.metaType() == QMetaType::fromType<QString>())
        return Tool::fromRawValue(value.toString());
    return std::nullopt;
}

QList<Tool> fromVariantList(const QVariantList& values)
{
    QList<Tool> tools;
    for (const QVariant& value : values) {
        if (auto tool = fromVariant(value))
            tools.append(*tool);
    }
    return tools;
}

} // namespace Tools

QVariantList ToolRegistry::allCases() const
{
    const auto& all = Tool::allCases();
    return Tools::toVariantList(QList<Tool>(all.begin(), all.end()));
}

QVariant ToolRegistry::fromRawValue(const QString& rawValue) const
{
    if (auto tool = Tool::fromRawValue(rawValue))
        return QVariant::fromValue(*tool);
    return {};
}
