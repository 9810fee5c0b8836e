#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

// A fetch held where no stop request reaches it (a calendar or an applications folder on a mount
// that stopped answering) until answer(), which its end does, or 20 seconds at most: a test that
// would wait for it fails instead of hanging. Give whileFetching() to the fake that fetches; it may
// outlive the test's objects.
class HeldFetch {
public:
    HeldFetch() = default;
    ~HeldFetch() { answer(); }
    HeldFetch(const HeldFetch&) = delete;
    HeldFetch& operator=(const HeldFetch&) = delete;

    std::function<void(const std::stop_token&)> whileFetching() const
    {
        return [state = m_state](const std::stop_token&) {
            state->started = true;
            for (int i = 0; i < 20000 && !state->answered; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            state->ended = true;
        };
    }
    bool started() const { return m_state->started; }
    bool ended() const { return m_state->ended; }
    void answer() const { m_state->answered = true; }

private:
    struct State {
        std::atomic<bool> started = false;
        std::atomic<bool> answered = false;
        std::atomic<bool> ended = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
