#pragma once

// Whether the desktop starts the program when the user logs in, and the switch for it. The
// registration is read afresh on every call, so it always says what the desktop will do, also
// after the user changed it elsewhere. Calls touch the disk: make them off the main thread; the
// implementations hold no state of their own and may be called from any thread.
class LoginItem {
public:
    virtual ~LoginItem() = default;

    // Whether the program is registered to start at login.
    virtual bool isEnabled() const = 0;
    // Registers or unregisters the program; returns the registration as it is afterwards (the
    // old one when the change failed).
    virtual bool setEnabled(bool enabled) = 0;
};
