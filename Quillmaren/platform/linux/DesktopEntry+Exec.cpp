#include "platform/linux/DesktopEntry.hpp"

namespace {

bool isSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

QString urlText(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

std::optional<QStringList> DesktopEntry::execArguments(const QString& exec, const LaunchContext& context)
{
    QStringList arguments;
    QString current;
    bool started = false; // the argument holds something, be it only an empty quoted text
    bool quoted = false;

    const auto finish = [&] {
        if (started)
            arguments.append(current);
        current.clear();
        started = false;
    };

    const qsizetype size = exec.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' && i + 1 < size
                       && (exec[i + 1] == u'"' || exec[i + 1] == u'`' || exec[i + 1] == u'$' || exec[i + 1] == u'\\')) {
                current.append(exec[++i]);
            } else if (c == u'%' && i + 1 < size && exec[i + 1] == u'%') {
                // A written percent sign is "%%" everywhere, quoted or not, as launchers read it.
                current.append(exec[++i]);
            } else {
                // Field codes inside quotes are not expanded.
                current.append(c);
            }
            continue;
        }
        if (isSeparator(c)) {
            finish();
            continue;
        }
        if (c == u'"') {
            quoted = true;
            started = true;
            continue;
        }
        if (c != u'%') {
            current.append(c);
            started = true;
            continue;
        }

        if (i + 1 == size)
            return std::nullopt; // a lone "%" at the end
        const QChar code = exec[++i];
        const bool standsAlone = !started && (i + 1 == size || isSeparator(exec[i + 1]));
        switch (code.unicode()) {
        case u'%':
            current.append(u'%');
            started = true;
            break;
        case u'f':
            if (!context.files.isEmpty()) {
                current.append(context.files.front());
                started = true;
            }
            break;
        case u'u':
            if (!context.urls.isEmpty()) {
                current.append(urlText(context.urls.front()));
                started = true;
            }
            break;
        case u'c':
            current.append(context.name);
            started = true;
            break;
        case u'k':
            current.append(context.desktopFilePath);
            started = true;
            break;
        case u'F':
        case u'U':
        case u'i':
            if (!standsAlone)
                return std::nullopt;
            if (code == u'F') {
                arguments.append(context.files);
            } else if (code == u'U') {
                for (const QUrl& url : context.urls)
                    arguments.append(urlText(url));
            } else if (!context.iconName.isEmpty()) {
                arguments << QStringLiteral("--icon") << context.iconName;
            }
            break;
        case u'd':
        case u'D':
        case u'n':
        case u'N':
        case u'v':
        case u'm':
            break; // deprecated codes expand to nothing
        default:
            return std::nullopt;
        }
    }
    if (quoted)
        return std::nullopt;
    finish();
    if (arguments.isEmpty() || arguments.front().isEmpty())
        return std::nullopt;
    return arguments;
}

QString DesktopEntry::execLine(const QStringList& arguments)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QStringList written;
    for (QString argument : arguments) {
        argument.replace(u'%', QStringLiteral("%%"));
        bool needsQuotes = argument.isEmpty();
        for (QChar c : std::as_const(argument))
            needsQuotes = needsQuotes || reserved.contains(c);
        if (!needsQuotes) {
            written.append(argument);
            continue;
        }
        QString quoted = QStringLiteral("\"");
        for (QChar c : std::as_const(argument)) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted.append(u'\\');
            quoted.append(c);
        }
        quoted.append(u'"');
        written.append(quoted);
    }
    return written.join(u' ');
}
