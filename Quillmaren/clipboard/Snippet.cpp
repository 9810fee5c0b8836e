#include "clipboard/Snippet.hpp"

#include <QHashFunctions>

using namespace JSONCoding;

Json Snippet::toJson() const
{
    return ObjectWriter().field("id", id).field("name", name).field("text", text).take();
}

Snippet Snippet::fromJson(const Json& json)
{
    const ObjectReader reader(json);
    return Snippet{reader.required<QUuid>("id"), reader.required<QString>("name"), reader.required<QString>("text")};
}

size_t qHash(const Snippet& snippet, size_t seed) noexcept
{
    return qHashMulti(seed, snippet.id, snippet.name, snippet.text);
}
