#pragma once

#include "storage/Persist.hpp"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

// A Persist owned by an observable QObject. Every assignment announces itself through the owner's
// change signal, even when the value is equal (observers of the owner redraw); subscribers get the
// current value at once and then every assignment.
//
//     class ToolSettings : public QObject {
//         PublishedPersist<QString> m_selected{QStringLiteral("selectedTool"), QStringLiteral("shelf"),
//                                              [this] { emit selectedToolChanged(); }};
//     };
//
// The announcement runs after the new value is in place, so a slot reading the property sees it.
template <typename T>
class PublishedPersist {
public:
    PublishedPersist(const QString& key, T defaultValue, std::function<void()> announce = {},
                     std::shared_ptr<PersistProvider> provider = std::make_shared<FileStorage>(),
                     qint64 maximumBytes = AtomicFile::settingLimit)
        : m_persist(key, std::move(defaultValue), std::move(provider), maximumBytes), m_announce(std::move(announce))
    {
    }

    const T& value() const { return m_persist.value(); }
    const QString& setAside() const { return m_persist.setAside(); }

    void set(T value)
    {
        m_persist.set(std::move(value));
        if (m_announce)
            m_announce();
        publish();
    }

    // Calls `receiver` with the current value now and with every later assignment, for as long as
    // `context` lives.
    void subscribe(QObject* context, std::function<void(const T&)> receiver)
    {
        receiver(value());
        m_subscribers.push_back({QPointer<QObject>(context), std::move(receiver)});
    }

private:
    struct Subscriber {
        QPointer<QObject> context;
        std::function<void(const T&)> receiver;
    };

    void publish()
    {
        std::erase_if(m_subscribers, [](const Subscriber& s) { return s.context.isNull(); });
        const auto subscribers = m_subscribers; // a receiver may subscribe again
        for (const Subscriber& s : subscribers)
            if (!s.context.isNull())
                s.receiver(value());
    }

    Persist<T> m_persist;
    std::function<void()> m_announce;
    std::vector<Subscriber> m_subscribers;
};
