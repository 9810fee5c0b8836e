#include "clipboard/ThumbnailCache.hpp"

QImage ThumbnailCache::find(const QString& key)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return {};
    m_uses.splice(m_uses.end(), m_uses, found->use);
    return found->image;
}

void ThumbnailCache::insert(const QString& key, const QImage& image, qint64 cost)
{
    remove(key);
    if (cost > m_costLimit)
        return;
    m_uses.push_back(key);
    m_entries.insert(key, Entry{image, cost, std::prev(m_uses.end())});
    m_total += cost;
    trim();
}

void ThumbnailCache::remove(const QString& key)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return;
    m_total -= found->cost;
    m_uses.erase(found->use);
    m_entries.erase(found);
}

void ThumbnailCache::trim()
{
    while (!m_uses.empty() && (m_total > m_costLimit || count() > m_countLimit))
        remove(m_uses.front());
}
