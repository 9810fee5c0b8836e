#pragma once

#include "platform/ApplicationDirectory.hpp"

#include <QHash>
#include <QStringList>

// Installed applications a test names; the picker stays open until the test finishes it.
class FakeApplicationDirectory final : public ApplicationDirectory {
public:
    QHash<QString, QString> names;
    QStringList prompts; // "prompt|message" of each picker shown
    std::function<void(std::optional<QString>)> pendingPick;
    std::function<void()> namesChanged;

    std::optional<QString> displayName(const QString& identifier) const override
    {
        if (!names.contains(identifier))
            return std::nullopt;
        return names.value(identifier);
    }
    void setNamesChanged(std::function<void()> changed) override { namesChanged = std::move(changed); }
    void pickApplication(const QString& prompt, const QString& message,
                         std::function<void(std::optional<QString>)> done) override
    {
        prompts << prompt + u'|' + message;
        pendingPick = std::move(done);
    }
    // Closes the picker with a choice, or cancelled.
    void finishPick(std::optional<QString> identifier)
    {
        auto done = std::move(pendingPick);
        pendingPick = nullptr;
        if (done)
            done(std::move(identifier));
    }
};
