#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The user's shortcuts: small programs the user made, each known by its name, that the
// shortcuts page lists and runs.
class ShortcutRunner {
public:
    // What one invocation of the tool gave: its exit status (0: success) and its standard output.
    struct Output {
        int status = 0;
        QString text;

        friend bool operator==(const Output&, const Output&) = default;
    };
    using Finished = std::function<void(std::optional<Output>)>;

    virtual ~ShortcutRunner() = default;

    // The shortcuts, one name per line of the output's text; nothing when the listing could not
    // be made at all. Runs on a background thread: it only reads files.
    virtual std::optional<Output> list() const = 0;

    // Starts the named shortcut and returns at once. `finished` runs later on the main thread,
    // once and only while `context` lives: with the output when the shortcut has ended, or with
    // nothing when it could not start. A name that does not name a shortcut does not start.
    virtual void run(const QString& name, QObject* context, Finished finished) = 0;

    // Shows the place the shortcuts come from to the user, creating it when needed.
    virtual void reveal() = 0;
};
