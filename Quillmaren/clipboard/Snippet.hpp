#pragma once

#include "JSONCoding.hpp"

#include <QMetaType>
#include <QString>
#include <QUuid>

// A text the user saved under a name to paste again and again. A plain value: `id` is fixed when
// the snippet is made; `name` is what the list shows (possibly empty); `text` is exactly what was
// entered. Stored as {"id": <upper-case UUID>, "name": ..., "text": ...}; other keys are ignored
// when reading and a lower-case identifier is accepted.
struct Snippet {
    Q_GADGET
    Q_PROPERTY(QString id READ idText CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    QUuid id;
    QString name;
    QString text;

    // The identifier as stored and as QML sees it.
    QString idText() const { return JSONCoding::uuidText(id); }

    JSONCoding::Json toJson() const;
    static Snippet fromJson(const JSONCoding::Json& json);

    friend bool operator==(const Snippet&, const Snippet&) = default;
};

size_t qHash(const Snippet& snippet, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(Snippet)
