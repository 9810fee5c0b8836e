#pragma once

#include <QObject>
#include <QSettings>
#include <QVariant>

#include <memory>

// Simple flags and choices ("showNotchActivity", "accentColor", ...), kept in one INI file in
// the config folder. Every write announces the key, so observers can follow a setting.
class UserDefaults : public QObject {
    Q_OBJECT

public:
    // A store backed by the INI file at `path`.
    explicit UserDefaults(const QString& path, QObject* parent = nullptr);
    ~UserDefaults() override;

    // The application's own store: configDirectory()/Quillmaren.conf.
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
    // Writes pending changes to disk (also done automatically by QSettings).
    void sync();

    QString fileName() const;

signals:
    void changed(const QString& key);

private:
    std::unique_ptr<QSettings> m_settings;
};
