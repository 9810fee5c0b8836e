#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

// Simple flags and choices ("showNotchActivity", "accentColor", ...), kept in one INI file in
// the config folder. Every write announces the key, so observers can follow a setting.
//
// A file that cannot be the program's settings is never silently replaced: one that is no INI
// text (binary, not UTF-8, lines that are neither sections, comments nor "key=value") is moved
// aside as name + ".corrupt" and the settings start empty; one whose flags or whole numbers hold
// something else ("showNotchActivity=maybe") is copied aside the same way and loses only those
// keys (their defaults apply), the others are kept. The first prints
// "[!] could not read <name>; kept it as <copy>", the second
// "[!] could not read all of <name>; kept a copy as <copy>"; setAside() names the copy. When that copy
// cannot be written (a full disk), the file is left whole where it is, mistyped keys included
// (their readers take the defaults all the same), and the next start tries again.
//
// The file is read once, when the store is made; the values live in memory from then on. Changes
// are written after the next turn of the event loop on the settings' writer queue (PersistWriter),
// never on the main thread, which a slow disk would stop for as long as the write takes; sync()
// and the store's end write at once, on the calling thread. Each write puts every value there, the
// last ones assigned: when the file cannot be written (its folder is a file or read-only, the
// disk is full) the program keeps the values for the run, the file stays as it was, the next write
// tries again with every change, and "[!] failed to save <name>: <why>" is printed once.
class UserDefaults : public QObject {
    Q_OBJECT

public:
    // A store backed by the INI file at `path`.
    explicit UserDefaults(const QString& path, QObject* parent = nullptr);
    ~UserDefaults() override;

    // The application's own store: configDirectory()/Quillmaren.conf. It lives as long as the
    // process and is not destroyed at its end (the quit syncs it before).
    static UserDefaults& standard();
    // Drops the standard store so that the next call re-reads the (possibly changed) places; tests only.
    static void resetStandard();

    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    bool boolValue(const QString& key, bool fallback) const;
    double doubleValue(const QString& key, double fallback) const;
    qint64 integerValue(const QString& key, qint64 fallback) const;
    QString stringValue(const QString& key, const QString& fallback = {}) const;
    QStringList stringListValue(const QString& key) const;

    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes pending changes to disk now (they are written soon after each change anyway).
    void sync();

    QString fileName() const;
    // The name of the ".corrupt" copy made when the file was opened, else "".
    const QString& setAside() const { return m_setAside; }

    // Whether `bytes` can be an INI file of settings at all (see above).
    static bool isSettingsText(const QByteArray& bytes);
    // What a key whose type matters must hold: a flag ("true", "false", "1", "0") or a whole number.
    enum class ValueKind { flag, wholeNumber };
    static std::optional<ValueKind> kindOf(const QString& key);
    static bool holdsKind(const QVariant& stored, ValueKind kind);
    // Whether `bytes`, as written for `keyCount` keys, holds a line for each and ends where a line
    // does: a write cut short does not.
    static bool isWholeSettingsText(const QByteArray& bytes, qsizetype keyCount);

signals:
    void changed(const QString& key);

private:
    struct Writer;
    void dropMistypedKeys();
    // Hands the values to the writer, once they changed since it last had them.
    void handOver();
    // Writes the changes after the next turn of the event loop, on the writer queue.
    void syncSoon();

    QString m_setAside;
    QString m_path;
    // Every value, as read and as assigned since (the file's keys, groups as "group/key").
    QMap<QString, QVariant> m_values;
    // Keys removed since the values were last handed over.
    QSet<QString> m_removed;
    bool m_changed = false;
    bool m_syncQueued = false;
    // Shared with the writes queued: they may run after the store is gone.
    std::shared_ptr<Writer> m_writer;
};
