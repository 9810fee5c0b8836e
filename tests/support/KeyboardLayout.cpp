#include "KeyboardLayout.hpp"

#include "ChildProcess.hpp"

#include <xcb/xcb.h>
// xkb.h names a member "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

namespace {
QString display()
{
    return qEnvironmentVariable("DISPLAY");
}

// Runs a program to its end; true when it exited with 0.
bool run(const QString& program, const QStringList& arguments)
{
    ChildProcess process(program, arguments);
    return process.waitForFinished() && process.exitedWith(0);
}
} // namespace

KeyboardLayout::KeyboardLayout() : m_keymap(m_folder.filePath(QStringLiteral("saved.xkb")))
{
    m_saved = m_folder.isValid() && run(QStringLiteral("xkbcomp"), {QStringLiteral("-w0"), display(), m_keymap});
}

KeyboardLayout::~KeyboardLayout()
{
    if (!m_saved)
        return;
    run(QStringLiteral("xkbcomp"), {QStringLiteral("-w0"), m_keymap, display()});
    lockGroup(0);
}

bool KeyboardLayout::set(const QStringList& setxkbmapArguments)
{
    return m_saved && run(QStringLiteral("setxkbmap"), setxkbmapArguments);
}

bool KeyboardLayout::lockGroup(int group)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool locked = false;
    if (!xcb_connection_has_error(connection)) {
        xcb_xkb_use_extension_reply_t* use = xcb_xkb_use_extension_reply(
            connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
        if (use && use->supported) {
            xcb_xkb_latch_lock_state(connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, std::uint8_t(group), 0, 0, 0);
            xcb_xkb_get_state_reply_t* state = xcb_xkb_get_state_reply(
                connection, xcb_xkb_get_state(connection, XCB_XKB_ID_USE_CORE_KBD), nullptr);
            locked = state && state->lockedGroup == group;
            std::free(state);
        }
        std::free(use);
    }
    xcb_disconnect(connection);
    return locked;
}
