#include "platform/DirectPaste.hpp"

#include "platform/Pasteboard.hpp"

namespace DirectPaste {

Keystroke keystroke(AppProcess::PasteStyle style)
{
    switch (style) {
    case AppProcess::PasteStyle::terminal: return Keystroke::terminalPaste();
    case AppProcess::PasteStyle::primarySelection:
    case AppProcess::PasteStyle::shiftInsert: return Keystroke::pasteSelection();
    case AppProcess::PasteStyle::standard:
    case AppProcess::PasteStyle::byHand: break;
    }
    return Keystroke::paste();
}

bool post(SyntheticInput& input, Pasteboard& pasteboard, const AppProcess& target)
{
    if (target.pasteStyle == AppProcess::PasteStyle::byHand)
        return false;
    if (target.pasteStyle == AppProcess::PasteStyle::primarySelection && !pasteboard.copyToPrimarySelection())
        return false;
    return input.post(keystroke(target.pasteStyle), target.processId);
}

} // namespace DirectPaste
