#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>
#include <vector>

// The settings page's pages and the fixed choices of its pickers: what each choice is called and
// the value it stores. A stored value that is none of a picker's values selects nothing.
namespace SettingsChoices {

// The pages of the settings, in the picker's order; the raw value is also the picker's title.
enum class Page { general, panel, tools, activity };

const std::array<Page, 4>& allPages();
// "General", "Panel", "Tools", "Activity".
QString rawValue(Page page);
// Exactly one of the four raw values (case-sensitive); nothing for any other text.
std::optional<Page> pageFromRawValue(const QString& text);
QString title(Page page);
// The panel is taller while the Tools page shows.
bool showsTools(Page page);

// One choice of a picker: its title (a key of the shared string table) and the value it stores.
struct Choice {
    const char* titleKey;
    QVariant value;
};

// The pickers by name: "openMode" (0 hover, 1 click), "hoverDelay" (seconds), "closeOnLeave"
// (seconds, 0 = never), "panelSize" (false regular, true large), "weatherUnits", "display",
// "language" (raw values). An unknown name has no choices.
const std::vector<Choice>& choices(const QString& picker);
// The position of the choice that stores `value` (seconds compare to a millionth), or -1.
int indexOf(const QString& picker, const QVariant& value);

} // namespace SettingsChoices

// The same for QML:
//
//     model: SettingsChoices.choices("hoverDelay")          // maps with "title" and "value"
//     currentIndex: SettingsChoices.indexOf("hoverDelay", vm.hoverDelay)
class SettingsChoicesForQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsChoices)
    QML_SINGLETON
    // The raw values of the pages, in order.
    Q_PROPERTY(QStringList pages READ pages CONSTANT)

public:
    using QObject::QObject;

    QStringList pages() const;
    Q_INVOKABLE static QString pageTitle(const QString& rawValue);
    Q_INVOKABLE static bool showsTools(const QString& rawValue);
    // Maps with "title" (translated now) and "value".
    Q_INVOKABLE static QVariantList choices(const QString& picker);
    Q_INVOKABLE static int indexOf(const QString& picker, const QVariant& value);
};
