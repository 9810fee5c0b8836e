#pragma once

#include "Hashing.hpp"

#include <QString>

// One emoji of the picker with the words it is found by. Identified by `emoji`.
struct EmojiEntry {
    QString emoji;    // one scalar, one scalar + U+FE0F, or a flag of two regional indicators
    QString keywords; // lower-case words separated by single spaces
    bool isFlag = false;

    const QString& id() const { return emoji; }

    friend bool operator==(const EmojiEntry&, const EmojiEntry&) = default;
};

inline size_t qHash(const EmojiEntry& entry, size_t seed = 0) noexcept
{
    return Hasher(seed).add(entry.emoji).add(entry.keywords).add(entry.isFlag).value();
}
