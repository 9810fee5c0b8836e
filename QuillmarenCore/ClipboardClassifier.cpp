#include "ClipboardClassifier.hpp"

#include <QUrl>

#include <algorithm>

namespace ClipboardClassifier {

const QSet<QString>& linkSchemes()
{
    static const QSet<QString> schemes{QStringLiteral("http"), QStringLiteral("https")};
    return schemes;
}

ClipboardItem::Kind kind(const QString& forText)
{
    using Kind = ClipboardItem::Kind;
    // trimmed() and isSpace() use the Unicode white-space-and-newline set.
    const QString trimmed = forText.trimmed();
    if (trimmed.isEmpty())
        return Kind::text;
    if (std::any_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isSpace(); }))
        return Kind::text;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return Kind::text;
    if (!linkSchemes().contains(url.scheme().toLower()))
        return Kind::text;
    return url.host().isEmpty() ? Kind::text : Kind::link;
}

} // namespace ClipboardClassifier
