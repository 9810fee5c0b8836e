#pragma once

#include "JSONCoding.hpp"
#include "storage/AtomicFile.hpp"

#include <QString>

#include <optional>

// One JSON document below the support folder, such as "Todos/todos.json".
//
//     JSONStore<TodoList> store{QStringLiteral("Todos/todos.json")};
//     TodoList list = store.load().value_or(TodoList{});
//     store.save(list);
//
// load() yields nothing for a missing, unreadable or undecodable file; the owner then uses its own
// default. Something that exists but is no document of ours — not a regular file, larger than the
// store's cap, not decodable — is first moved aside (its name + ".corrupt"), so the owner's next
// save cannot destroy it; the owner learns the copy's name, to tell the user once. save() creates
// the folders (0700) and replaces the file atomically with mode 0600; a document over the store's
// cap is never written (the store would refuse to read it back: the previous file stays). A
// failure prints one line "[!] failed to save <name>: <error>" and is otherwise swallowed. The store keeps no state: copies are interchangeable, and ordering
// the saves of one file is the owner's business. T needs JSON coding (see JSONCoding.hpp).
namespace JSONStoreDetail {
QString locationBelowSupport(const QString& relativePath);
// Writes atomically; prints the failure line on failure.
bool write(const QString& url, const QByteArray& bytes);
// The same on the documents' writer queue (PersistWriter), whose quit tries a failed write again.
void writeInBackground(const QString& url, const QByteArray& bytes);
void reportSaveFailure(const QString& url, const QString& error);
} // namespace JSONStoreDetail

template <typename T>
class JSONStore {
public:
    // `relativePath` is below the support folder; nothing is touched on disk. A document larger
    // than `maximumBytes` is not read.
    explicit JSONStore(const QString& relativePath, qint64 maximumBytes = AtomicFile::storeLimit)
        : m_url(JSONStoreDetail::locationBelowSupport(relativePath)), m_maximumBytes(maximumBytes)
    {
    }

    const QString& url() const { return m_url; }

    qint64 maximumBytes() const { return m_maximumBytes; }

    // `setAside`, when given, receives the name of the ".corrupt" copy when the document was
    // moved aside, and is left alone otherwise.
    std::optional<T> load(QString* setAside = nullptr) const
    {
        const std::optional<QByteArray> bytes = AtomicFile::readOrSetAside(m_url, m_maximumBytes, setAside);
        if (!bytes)
            return std::nullopt;
        try {
            return JSONCoding::decodeDocument<T>(*bytes);
        } catch (const std::exception&) {
            AtomicFile::moveAside(m_url, setAside);
            return std::nullopt;
        }
    }

    // The document `value` encodes to, when it is within the store's cap; else nothing, and
    // `error` (when given) says why. Nothing is printed.
    std::optional<QByteArray> encode(const T& value, QString* error = nullptr) const
    {
        QByteArray bytes;
        try {
            bytes = JSONCoding::encodeDocument(value);
        } catch (const std::exception& failure) {
            if (error)
                *error = QString::fromUtf8(failure.what());
            return std::nullopt;
        }
        if (!AtomicFile::fitsLimit(bytes.size(), m_maximumBytes, error))
            return std::nullopt;
        return bytes;
    }

    // Writes a document `encode` made. True when it landed on disk.
    bool write(const QByteArray& document) const { return JSONStoreDetail::write(m_url, document); }

    // Writes a document `encode` made off the calling thread, after every write queued before it:
    // on the documents' writer queue (PersistWriter::documents, whose flush() waits for it; the
    // quit's PersistWriter::flushRetryingFailedWrites tries it again when it failed). A main thread
    // never waits on the disk.
    void writeInBackground(const QByteArray& document) const { JSONStoreDetail::writeInBackground(m_url, document); }
    // save() in the background (encoded here). False when the value cannot be encoded within the cap.
    bool saveInBackground(const T& value) const
    {
        const std::optional<QByteArray> document = encodeOrReport(value);
        if (document)
            writeInBackground(*document);
        return document.has_value();
    }

    // True when the document landed on disk.
    bool save(const T& value) const
    {
        const std::optional<QByteArray> document = encodeOrReport(value);
        return document && write(*document);
    }

private:
    // `encode` that prints the failure line when it gives nothing.
    std::optional<QByteArray> encodeOrReport(const T& value) const
    {
        QString error;
        std::optional<QByteArray> document = encode(value, &error);
        if (!document)
            JSONStoreDetail::reportSaveFailure(m_url, error);
        return document;
    }

    QString m_url;
    qint64 m_maximumBytes;
};
