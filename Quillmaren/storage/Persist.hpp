#pragma once

#include "JSONCoding.hpp"
#include "storage/AtomicFile.hpp"
#include "storage/FileStorage.hpp"
#include "storage/PersistWriter.hpp"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// One structured setting kept as a bare JSON value in its own file (by default "Config"/key).
//
//     Persist<double> keepInterval{QStringLiteral("keepInterval"), 86400};
//     keepInterval.set(3600);          // the file follows shortly, written in the background
//
// The value is loaded once, in the constructor: a missing, unreadable or undecodable file gives
// the default (anything there that is no setting of ours — not a regular file, over its cap (1 MiB
// unless the owner says otherwise), not decodable — is first moved aside as name + ".corrupt").
// The start value is written back at once unless the file holds its very encoding, and after
// that every assignment whose encoding differs from the previous one. Encoding and writing run on
// the PersistWriter queue, in assignment order, each write atomic with mode 0600; an encoding over
// the cap is never written (it could not be read back: one "[!] failed to save" line, the file
// keeps its last value); a write that fails otherwise (a full disk) is tried again at the quit's
// PersistWriter::flushRetryingFailedWrites(). PersistWriter::shared().flush() waits for them.
// A Persist of a key made again later in the run starts from the value last assigned to it, also
// when its write is still on its way or was kept off the disk.

template <typename T>
class Persist {
public:
    Persist(const QString& key, T defaultValue,
            std::shared_ptr<PersistProvider> provider = std::make_shared<FileStorage>(),
            qint64 maximumBytes = AtomicFile::settingLimit)
        : m_channel(std::make_shared<Channel>(key, std::move(provider), maximumBytes)),
          m_value(load(std::move(defaultValue)))
    {
        queueWrite(false);
    }
    Persist(const Persist&) = delete;
    Persist& operator=(const Persist&) = delete;

    const T& value() const { return m_value; }
    // The name of the ".corrupt" copy when the stored value was moved aside at load, else "".
    const QString& setAside() const { return m_setAside; }

    // Readers see `value` at once; the file follows in the background.
    void set(T value)
    {
        m_value = std::move(value);
        queueWrite(true);
    }

    // The encoding of a value, or nothing when it cannot be encoded (a non-finite number).
    static std::optional<QByteArray> encodeValue(const T& value)
    {
        try {
            return JSONCoding::encodeDocument(value);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

private:
    // What the background writes share; outlives the Persist while writes are queued.
    struct Channel {
        Channel(QString k, std::shared_ptr<PersistProvider> p, qint64 limit)
            : key(std::move(k)), provider(std::move(p)), path(provider->pathForKey(key)), maximumBytes(limit)
        {
        }
        const QString key;
        const std::shared_ptr<PersistProvider> provider;
        const QString path; // as at the start, for the reads and the pending writes
        const qint64 maximumBytes;
        // Touched only on the writer thread: the encoding handed on last (nothing included).
        std::optional<std::optional<QByteArray>> previous;
    };

    T load(T fallback)
    {
        const QString& path = m_channel->path;
        // The same setting made again in this run (the panel's model, when the panel is rebuilt
        // for another display) starts from the value last assigned: a write still on its way
        // lands first, and one a full or read-only disk kept off the file counts as written.
        if (PersistWriter::writePending(path))
            PersistWriter::shared().flush();
        if (const std::optional<QByteArray> unlanded = PersistWriter::unlandedWrite(path)) {
            try {
                T value = JSONCoding::decodeDocument<T>(*unlanded);
                m_channel->previous = unlanded;
                return value;
            } catch (const std::exception&) {
            }
        }
        const std::optional<QByteArray> bytes =
            AtomicFile::readOrSetAside(path, m_channel->maximumBytes, &m_setAside);
        if (!bytes)
            return fallback;
        try {
            T value = JSONCoding::decodeDocument<T>(*bytes);
            // The start value goes back only where the file does not hold its encoding already:
            // every start would otherwise write each setting again (seconds each on a slow disk,
            // ahead of every later change and of the quit's writes).
            m_channel->previous = std::optional<QByteArray>(*bytes);
            return value;
        } catch (const std::exception&) {
            AtomicFile::moveAside(path, &m_setAside);
            return fallback;
        }
    }

    // `assigned`: a value set in the run, which a Persist of the key made meanwhile waits for (the
    // start value's write-back holds what such a Persist would read anyway).
    void queueWrite(bool assigned)
    {
        if (assigned)
            PersistWriter::writeQueued(m_channel->path);
        PersistWriter::shared().run([channel = m_channel, value = m_value, assigned] {
            struct Done {
                const QString& path;
                bool assigned;
                ~Done()
                {
                    if (assigned)
                        PersistWriter::writeDone(path);
                }
            } done{channel->path, assigned};
            std::optional<QByteArray> encoding = encodeValue(value);
            if (channel->previous && *channel->previous == encoding)
                return;
            channel->previous = encoding;
            if (!encoding)
                return;
            QString tooLarge;
            if (!AtomicFile::fitsLimit(encoding->size(), channel->maximumBytes, &tooLarge)) {
                PersistWriter::reportFailedSave(channel->key, tooLarge);
                return;
            }
            const QString path = channel->provider->pathForKey(channel->key);
            QString error;
            const bool landed = AtomicFile::write(path, *encoding, &error);
            PersistWriter::noteWrite(path, *encoding, landed, error);
        });
    }

    std::shared_ptr<Channel> m_channel;
    QString m_setAside; // before m_value: load() fills it in
    T m_value;
};
