#pragma once

#include "notch/NotchViewModel.hpp"
#include "shell/Tool.hpp"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ToolSettings;

// The opened panel's header: its two sides beside the camera housing, how many tool tabs fit
// one side, its buttons and its page titles. The tools grid lists what the tabs leave out by
// the same rule.
namespace NotchHeader {

using ContentType = NotchViewModel::ContentType;

// The width of each side: max(80, (panel width − 2 × spacing − notch width) × 0.5 − 12); 80
// also when that is not a number.
double sideWidth(double panelWidth, double spacing, double notchWidth);

// How many items (tabs and the More Tools button, 26 points wide and 2 apart) fit a side: the
// whole part of (side width + 2) ÷ 28, and 2 when that is below 3.
int tabCapacity(double sideWidth);

// The tools without a tab for that capacity, in the user's order.
QList<Tool> overflowTools(const ToolSettings& tools, int capacity);

// The left side shows the tool tabs on the tool page and the tools grid; the other pages show
// their title there.
bool showsTabs(ContentType contentType);

struct Button {
    QString id; // "pin", "expand", "search", "menu"
    QString symbol;
    bool on = false;
    QString help; // also the accessibility label
    bool dot = false;
    friend bool operator==(const Button&, const Button&) = default;
};

struct ButtonInputs {
    bool pinned = false;
    bool expanded = false;
    bool canExpand = false;
    ContentType contentType = ContentType::normal;
    bool updateAvailable = false;
};

// The right side's buttons in order: pin, expand (only while the page can expand), quick
// search, menu.
QList<Button> buttons(const ButtonInputs& inputs);

// The title on the left side of the menu, settings and search pages, and the version beside
// it (settings only; empty without one).
QString title(ContentType contentType, const QString& displayName);
QString titleVersion(ContentType contentType, const QString& version);

} // namespace NotchHeader

// The same for QML: `NotchHeader.sideWidth(...)`, `NotchHeader.buttons(...)`, ...; content types
// are the view model's values.
class NotchHeaderRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(NotchHeader)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static double sideWidth(double panelWidth, double spacing, double notchWidth)
    {
        return NotchHeader::sideWidth(panelWidth, spacing, notchWidth);
    }
    Q_INVOKABLE static int tabCapacity(double sideWidth) { return NotchHeader::tabCapacity(sideWidth); }
    Q_INVOKABLE static bool showsTabs(int contentType);
    // Maps {id, symbol, on, help, dot}.
    Q_INVOKABLE static QVariantList buttons(bool pinned, bool expanded, bool canExpand, int contentType,
                                            bool updateAvailable);
    // The application's display name and version are the process's own.
    Q_INVOKABLE static QString title(int contentType);
    Q_INVOKABLE static QString titleVersion(int contentType);
};
