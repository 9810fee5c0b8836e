#pragma once

#include "platform/FrontmostApplication.hpp"

#include <QList>
#include <QSet>

#include <functional>

// The application in front, as a test sets it. bringToFront() also announces the change, as the
// window system does; activations are recorded and by default succeed without changing anything
// (set `onActivate` to bring the application to the front, or `activationFails`).
class FakeFrontmostApplication final : public FrontmostApplication {
public:
    std::optional<AppProcess> front;
    QSet<qint64> terminated;
    QList<AppProcess> activations;
    bool activationFails = false;
    std::function<void(const AppProcess&)> onActivate;

    static AppProcess app(qint64 pid, const QString& identifier, bool regular = true)
    {
        return AppProcess{pid, identifier, regular, quint64(pid) * 16};
    }

    void bringToFront(const std::optional<AppProcess>& app)
    {
        front = app;
        if (app)
            emit activated(*app);
    }

    std::optional<AppProcess> current() const override { return front; }
    bool isTerminated(const AppProcess& app) const override { return terminated.contains(app.processId); }
    bool activate(const AppProcess& app) override
    {
        activations.append(app);
        if (activationFails)
            return false;
        if (onActivate)
            onActivate(app);
        return true;
    }
};
