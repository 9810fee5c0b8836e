#pragma once

#include "notch/NotchViewModel.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The body of the opened panel: which page shows and the bar above the page. Where each page
// comes from is the program's tools table (the services container's pageUrl and pageProperties).
namespace NotchContent {

using ContentType = NotchViewModel::ContentType;

// "tool" (the selected tool's page), "menu", "settings", "tools" or "search".
QString pageKind(ContentType contentType);

// "notice" while a notice shows on the page, else "tip" while a tip is offered, else "".
QString barKind(bool hasNotice, bool hasTip);
// The bar's height (28 notice, 44 tip, 0 none); the panel adds 8 points of gap to it.
double barHeight(const QString& kind);

} // namespace NotchContent

// The same for QML: `NotchContent.pageKind(vm.contentType)`, `NotchContent.barKind(...)`.
class NotchContentRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(NotchContent)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString pageKind(int contentType);
    Q_INVOKABLE static QString barKind(const QVariant& visibleNotice, const QVariant& currentTip);
    Q_INVOKABLE static double barHeight(const QString& kind) { return NotchContent::barHeight(kind); }
};
