#include "shelf/DragExport.hpp"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <mutex>

namespace {

constexpr int lookInterval = 10; // ms between looks at the copy while waiting for it

} // namespace

// Shared by the main thread and the copy, which may outlive the export.
struct DragExport::State {
    std::mutex lock;
    bool done = false;     // the copy has ended
    bool unwanted = false; // nobody takes the file any more: whoever holds it deletes it
    std::optional<QString> file;
};

DragExport::DragExport(Make make, Discard discard, Run runInBackground, int patienceMs)
    : m_make(std::move(make)),
      m_discard(std::move(discard)),
      m_runInBackground(std::move(runInBackground)),
      m_patience(patienceMs),
      m_state(std::make_shared<State>())
{
}

DragExport::~DragExport() = default;

std::optional<QString> DragExport::file()
{
    if (!m_started) {
        m_started = true;
        m_runInBackground([state = m_state, make = m_make, discard = m_discard] {
            std::optional<QString> made = make();
            {
                std::lock_guard hold(state->lock);
                state->done = true;
                if (!state->unwanted) {
                    state->file = std::move(made);
                    return;
                }
            }
            if (made)
                discard(*made);
        });
    }
    const auto isDone = [state = m_state] {
        std::lock_guard hold(state->lock);
        return state->done;
    };
    if (!isDone()) {
        // Nothing here may touch this object once the loop has run: a drop's data can be deleted
        // with its drag meanwhile.
        QEventLoop loop;
        QTimer look;
        const QDeadlineTimer deadline(m_patience);
        QObject::connect(&look, &QTimer::timeout, &loop, [&loop, &deadline, isDone] {
            if (isDone() || deadline.hasExpired())
                loop.quit();
        });
        look.start(lookInterval);
        std::shared_ptr<State> state = m_state;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        std::lock_guard hold(state->lock);
        if (!state->done) {
            state->unwanted = true; // too late: deleted when it is done
            return std::nullopt;
        }
        return state->file;
    }
    std::lock_guard hold(m_state->lock);
    return m_state->file;
}

void DragExport::dragEnded(bool dropped)
{
    if (dropped)
        return;
    std::optional<QString> made;
    {
        std::lock_guard hold(m_state->lock);
        m_state->unwanted = true;
        made = std::exchange(m_state->file, std::nullopt);
    }
    if (made)
        m_runInBackground([discard = m_discard, file = *made] { discard(file); });
}
