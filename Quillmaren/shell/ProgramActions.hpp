#pragma once

#include <QtPlugin>

// What the panel and its pages may ask of the running program as a whole, beyond any one
// service: emptying the shelf ("Clear Shelf"), ending the program a little later (the menu's
// Quit, once the panel has closed) and building the panel's windows anew. The services container
// implements it; the views hand the container around as an object, and the code behind a view
// reaches these through qobject_cast<ProgramActions*>(container).
class ProgramActions {
public:
    virtual ~ProgramActions() = default;

    // Moves every shelf item into the shelf's undo buffer.
    virtual void clearShelf() = 0;
    // Ends the program `seconds` from now. Kept by the program, not by the page that asked,
    // since the page goes away with the panel.
    virtual void quitAfter(double seconds) = 0;
    // Tears the panel window down and builds it again. Callers inside the panel defer it to a
    // later turn of the event loop, since the window they are shown in goes.
    virtual void rebuildApplicationWindows() = 0;
};

#define ProgramActions_iid "org.quillmaren.Quillmaren.ProgramActions"
Q_DECLARE_INTERFACE(ProgramActions, ProgramActions_iid)
