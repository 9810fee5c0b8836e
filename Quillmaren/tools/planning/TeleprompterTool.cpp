#include "tools/planning/TeleprompterTool.hpp"

#include "tools/planning/TeleprompterService.hpp"

namespace TeleprompterTool {

PanelHold hold(bool isEditing, bool isRunning)
{
    if (isEditing)
        return PanelHold::none;
    return isRunning ? PanelHold::againstLeavingAndClicksOutside : PanelHold::againstLeaving;
}

PanelPage page(TeleprompterService& prompter)
{
    PanelPage page;
    page.view = QStringLiteral("tools/planning/TeleprompterView.qml");
    page.services = QVariantMap{{QStringLiteral("prompter"), QVariant::fromValue(&prompter)}};
    page.holdsPanel = [&prompter] { return hold(prompter.isEditing(), prompter.isRunning()); };
    page.flushOnClose = [&prompter] { prompter.flush(); };
    // Off screen the script stands still where it was, and an edit in progress is written.
    page.takesShown = true;
    page.disappeared = [&prompter] {
        prompter.pause();
        prompter.flush();
    };
    return page;
}

} // namespace TeleprompterTool
