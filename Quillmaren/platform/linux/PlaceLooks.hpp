#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Looks at places on the user's file systems for a thread that must never wait long on them (the
// panel's): a place on a network or FUSE mount whose server went away holds whoever looks at it,
// in the kernel, until the server answers.
//
// The looks run on a thread of their own, one at a time in the order asked. ask() waits for a
// look's answer at most `patience`; a look that takes longer is left to end there and its asker
// gets no answer (nothing). While such a look has not ended every ask answers nothing at once,
// without queueing anything, and once the last of them ends `answering` is emitted on the owner's
// thread, so that the owner asks again. Any thread may ask.
//
// The looking thread runs an event loop: what a look makes there (a file-system watch, parented to
// context()) delivers its signals from there.
//
// The end: a thread still held by a look is left running, never destroyed (the toolkit ends the
// process when a running thread is destroyed); a look must therefore use only what it holds.
class PlaceLooks : public QObject {
    Q_OBJECT

public:
    PlaceLooks(const QString& label, std::chrono::milliseconds patience, QObject* parent = nullptr);
    ~PlaceLooks() override;

    template <typename Result>
    std::optional<Result> ask(std::function<Result()> look)
    {
        auto answer = std::make_shared<std::optional<Result>>();
        if (!waitFor([look = std::move(look), answer] { *answer = look(); }))
            return std::nullopt;
        return std::move(*answer);
    }

    // Whether a look outlasted its asker and has not ended yet.
    bool held() const;

    // An object living on the looking thread, for what a look makes there.
    QObject* context() const;

signals:
    // The looks that outlasted their askers have ended: asking answers again.
    void answering();

private:
    struct Shared;

    // Runs `look` on the thread; whether it ended within the patience.
    bool waitFor(std::function<void()> look);

    std::shared_ptr<Shared> m_shared;
};
