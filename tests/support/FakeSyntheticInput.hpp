#pragma once

#include "Clock.hpp"
#include "platform/FrontmostApplication.hpp"
#include "platform/SyntheticInput.hpp"

#include <QList>

// Records the keystrokes it is asked to post, with the time of each when given a clock. Like the
// real one it posts only when the application in front (when given) is the target.
class FakeSyntheticInput final : public SyntheticInput {
public:
    struct Post {
        Keystroke keystroke;
        qint64 processId;
        double at; // seconds on the clock, 0 without one
    };

    bool trusted = true;
    bool failPosts = false;
    int refreshes = 0;
    const Clock* clock = nullptr;
    FrontmostApplication* frontmost = nullptr;
    QList<Post> posted;

    bool isTrusted() const override { return trusted; }
    bool refresh() override
    {
        ++refreshes;
        return trusted;
    }
    bool post(const Keystroke& keystroke, qint64 processId) override
    {
        if (!trusted || failPosts)
            return false;
        if (frontmost) {
            const auto front = frontmost->current();
            if (!front || front->processId != processId)
                return false;
        }
        posted.append({keystroke, processId, clock ? clock->now().sinceReference : 0});
        return true;
    }
};
