#pragma once

#include "platform/DesktopActions.hpp"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The items of one drop, handed from a drop target to whoever imports or shares them. Made by
// the drop target, owned by the QML engine.
class DroppedItems : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a FileDropArea")
    Q_PROPERTY(int count READ count CONSTANT)

public:
    explicit DroppedItems(DesktopActions::Providers providers, QObject* parent = nullptr)
        : QObject(parent), m_providers(std::move(providers))
    {
    }

    const DesktopActions::Providers& providers() const { return m_providers; }
    int count() const { return static_cast<int>(m_providers.size()); }

private:
    DesktopActions::Providers m_providers;
};
