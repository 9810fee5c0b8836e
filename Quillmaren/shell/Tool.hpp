#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

class UserDefaults;

// One of the sixteen tools the panel hosts. A small value: the case plus what every part of the
// program needs to show it. The raw value (the case name) is what the settings store.
class Tool {
    Q_GADGET
    QML_VALUE_TYPE(tool)
    Q_PROPERTY(QString rawValue READ rawValue CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString tintName READ tintName CONSTANT)
    Q_PROPERTY(QColor tint READ tint CONSTANT)
    Q_PROPERTY(int contentHeight READ contentHeight)

public:
    // Declaration order is the default order of the tools.
    enum Case : int {
        shelf,
        clipboard,
        nowPlaying,
        timers,
        quickNote,
        todos,
        calendar,
        reminders,
        weather,
        stocks,
        converter,
        emoji,
        shortcuts,
        teleprompter,
        mirror,
        system,
    };
    Q_ENUM(Case)

    static constexpr int count = 16;

    constexpr Tool() = default;
    constexpr Tool(Case value) : m_case(value) {} // NOLINT: a case is a tool

    constexpr Case value() const { return m_case; }
    constexpr operator Case() const { return m_case; } // NOLINT: lets a tool be switched over

    // Every tool in declaration order.
    static const std::array<Tool, count>& allCases();
    // Exact, case-sensitive match of a raw value; anything else (the empty text too) is no tool.
    static std::optional<Tool> fromRawValue(const QString& rawValue);

    QString rawValue() const;
    // The localised title; the English text is the key and the fallback.
    QString title() const;
    // The name of the symbol image the views draw for the tool.
    QString symbol() const;
    // The name of the tool's standard tint ("blue", "mint", ...) and its colour.
    QString tintName() const;
    QColor tint() const;
    // Height in points of the tool's page in the opened panel. The converter's page is taller
    // while its category is "currency"; the user default is read afresh on every call.
    int contentHeight() const;
    int contentHeight(const UserDefaults& defaults) const;

    friend constexpr bool operator==(Tool a, Tool b) { return a.m_case == b.m_case; }
    friend constexpr bool operator<(Tool a, Tool b) { return a.m_case < b.m_case; }

private:
    Case m_case = shelf;
};

inline size_t qHash(Tool tool, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(tool.value()), seed);
}

template <>
struct std::hash<Tool> {
    size_t operator()(Tool tool) const noexcept { return std::hash<int>{}(static_cast<int>(tool.value())); }
};

Q_DECLARE_METATYPE(Tool)

namespace Tools {

// Tools as QML sees them in lists (each element a `tool` value), and back. Elements that are no
// tool (neither a tool value nor a known raw value) are skipped.
QVariantList toVariantList(const QList<Tool>& tools);
QList<Tool> fromVariantList(const QVariantList& values);
// A tool value, or the tool whose raw value a text holds.
std::optional<Tool> fromVariant(const QVariant& value);

} // namespace Tools

// The tool registry for QML: every tool and the look-up by raw value.
class ToolRegistry : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Tools)
    QML_SINGLETON
    Q_PROPERTY(QVariantList allCases READ allCases CONSTANT)

public:
    using QObject::QObject;

    QVariantList allCases() const;
    // The tool of a raw value, or undefined.
    Q_INVOKABLE QVariant fromRawValue(const QString& rawValue) const;
};
