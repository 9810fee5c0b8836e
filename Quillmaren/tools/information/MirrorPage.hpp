#pragma once

#include "tools/information/CameraService.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the mirror page shows: the preview's width, and the explanation with its actions while the
// camera cannot be shown.
namespace MirrorPage {

// The preview is at most 260 wide unless the panel is expanded.
inline constexpr double maximumPreviewWidth = 260;
double previewWidth(double available, bool expanded);

enum class Action { allowAccess, openSettings, checkAgain };

struct Explanation {
    QString symbol;
    QString title;
    QString message; // empty: none
    QList<Action> actions;
};
// The explanation for an access other than granted; nothing for granted (the preview shows).
// Denied offers the desktop's camera settings where it has any (`hasSettings`), then "Check
// Again".
std::optional<Explanation> explanation(CameraService::Access access, bool hasSettings = true);
QString actionTitle(Action action);
// "allowAccess", "openSettings", "checkAgain".
QString actionId(Action action);

} // namespace MirrorPage

// The same for QML: `MirrorPage.explanation(camera.access, camera.hasSettings)` gives {symbol,
// title, message, actions: [{id, title}]} (empty texts and no actions while access is granted).
class MirrorPageRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MirrorPage)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static double previewWidth(double available, bool expanded)
    {
        return MirrorPage::previewWidth(available, expanded);
    }
    Q_INVOKABLE static QVariantMap explanation(int access, bool hasSettings);
    // Whether the page shows the preview (access granted).
    Q_INVOKABLE static bool showsPreview(int access) { return !MirrorPage::explanation(CameraService::Access(access)); }
};
