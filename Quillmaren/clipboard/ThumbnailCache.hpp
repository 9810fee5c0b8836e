#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <list>

// Small pictures by key, least recently used first out, bounded both by total cost (bytes of the
// bitmaps) and by number of entries. Main thread only.
class ThumbnailCache {
public:
    ThumbnailCache(qint64 costLimit, int countLimit) : m_costLimit(costLimit), m_countLimit(countLimit) {}

    // The picture, which becomes the most recently used; a null image when there is none.
    QImage find(const QString& key);
    bool contains(const QString& key) const { return m_entries.contains(key); }
    // Keeps the picture, dropping the least recently used ones beyond the limits. A picture that
    // alone costs more than the limit is not kept.
    void insert(const QString& key, const QImage& image, qint64 cost);
    void remove(const QString& key);

    int count() const { return static_cast<int>(m_entries.size()); }
    qint64 totalCost() const { return m_total; }

private:
    struct Entry {
        QImage image;
        qint64 cost;
        std::list<QString>::iterator use;
    };
    void trim();

    qint64 m_costLimit;
    int m_countLimit;
    qint64 m_total = 0;
    QHash<QString, Entry> m_entries;
    std::list<QString> m_uses; // most recently used at the back
};
