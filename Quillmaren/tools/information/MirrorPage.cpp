#include "tools/information/MirrorPage.hpp"

#include <QCoreApplication>
#include <QVariantList>

#include <algorithm>

namespace MirrorPage {

double previewWidth(double available, bool expanded)
{
    const double width = std::max(0.0, available);
    return expanded ? width : std::min(width, maximumPreviewWidth);
}

std::optional<Explanation> explanation(CameraService::Access access, bool hasSettings)
{
    const QString symbol = QStringLiteral("camera");
    switch (access) {
    case CameraService::Access::granted:
        return std::nullopt;
    case CameraService::Access::notDetermined:
        return Explanation{
            symbol, QCoreApplication::translate("MirrorView", "Check yourself before a call"),
            QCoreApplication::translate("MirrorView",
                                        "Allow Quillmaren to use the camera. It's only on while this tab is open."),
            {Action::allowAccess}};
    case CameraService::Access::denied:
        // Nobody grants camera access on Linux: the device node's permissions decide.
        return Explanation{symbol, QCoreApplication::translate("MirrorView", "Camera access is off"),
                           QCoreApplication::translate("MirrorView",
                                                       "Quillmaren may not open the camera. Check that your user is in "
                                                       "the \"video\" group and that the camera's device can be "
                                                       "opened, then check again."),
                           hasSettings ? QList<Action>{Action::openSettings, Action::checkAgain}
                                       : QList<Action>{Action::checkAgain}};
    case CameraService::Access::noCamera:
        return Explanation{symbol, QCoreApplication::translate("MirrorView", "No camera found"), QString(), {}};
    }
    return std::nullopt;
}

QString actionTitle(Action action)
{
    switch (action) {
    case Action::allowAccess:
        return QCoreApplication::translate("MirrorView", "Allow Access…");
    case Action::openSettings:
        return QCoreApplication::translate("MirrorView", "Open Camera Settings");
    case Action::checkAgain:
        return QCoreApplication::translate("MirrorView", "Check Again");
    }
    return {};
}

QString actionId(Action action)
{
    switch (action) {
    case Action::allowAccess:
        return QStringLiteral("allowAccess");
    case Action::openSettings:
        return QStringLiteral("openSettings");
    case Action::checkAgain:
        return QStringLiteral("checkAgain");
    }
    return {};
}

} // namespace MirrorPage

QVariantMap MirrorPageRules::explanation(int access, bool hasSettings)
{
    const auto shown = MirrorPage::explanation(static_cast<CameraService::Access>(access), hasSettings)
                           .value_or(MirrorPage::Explanation{QStringLiteral("camera"), {}, {}, {}});
    QVariantList actions;
    for (MirrorPage::Action action : shown.actions) {
        actions << QVariantMap{{QStringLiteral("id"), MirrorPage::actionId(action)},
                               {QStringLiteral("title"), MirrorPage::actionTitle(action)}};
    }
    return {{QStringLiteral("symbol"), shown.symbol},
            {QStringLiteral("title"), shown.title},
            {QStringLiteral("message"), shown.message},
            {QStringLiteral("actions"), actions}};
}
