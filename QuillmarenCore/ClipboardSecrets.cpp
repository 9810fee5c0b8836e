#include "ClipboardSecrets.hpp"

#include "Graphemes.hpp"

#include <unicode/uchar.h>

namespace ClipboardSecrets {

namespace {

QRegularExpression compiled(const char* pattern, QRegularExpression::PatternOptions extra = {})
{
    // Unicode properties make \b and \s follow Unicode, as a word boundary and white space do in
    // text; the character classes of the patterns themselves are spelled out in ASCII.
    QRegularExpression expression(QString::fromLatin1(pattern),
                                  QRegularExpression::UseUnicodePropertiesOption
                                      | QRegularExpression::DontCaptureOption | extra);
    expression.optimize();
    return expression;
}

const QString bullets = QString(8, QChar(0x2022));

// A line break in Unicode's sense: LF, CR, NEL and the mandatory breaks (VT, FF, LINE and
// PARAGRAPH SEPARATOR). Printable ASCII never is one, which spares most look-ups.
bool isLineBreak(char16_t c)
{
    if (c >= 0x20 && c < 0x7f)
        return false;
    switch (u_getIntPropertyValue(c, UCHAR_LINE_BREAK)) {
    case U_LB_LINE_FEED:
    case U_LB_CARRIAGE_RETURN:
    case U_LB_NEXT_LINE:
    case U_LB_MANDATORY_BREAK: return true;
    default: return false;
    }
}

// The patterns see every line break as a line feed: the assignment pattern then starts its lines
// after CR, VT, FF, NEL, LINE and PARAGRAPH SEPARATOR too, while the engine only looks for line
// feeds (much faster than recognising every kind of break). Each of them is white space and no
// word character, so no other pattern can tell the difference.
// The engine also refuses malformed UTF-16 outright; a stray surrogate must not hide a credential,
// so it is searched as a replacement character instead.
// Returns a null text when the window can be searched as it is.
QString preparedForSearch(QStringView window)
{
    qsizetype first = 0;
    for (; first < window.size(); ++first) {
        const char16_t c = window[first].unicode();
        if (QChar::isHighSurrogate(c) && first + 1 < window.size() && window[first + 1].isLowSurrogate()) {
            ++first; // a well-formed pair: neither a line break nor malformed
            continue;
        }
        if ((c != u'\n' && isLineBreak(c)) || QChar::isSurrogate(c))
            break;
    }
    if (first == window.size())
        return {};
    QString prepared = window.toString();
    char16_t* units = reinterpret_cast<char16_t*>(prepared.data());
    for (qsizetype index = first; index < prepared.size(); ++index) {
        const char16_t c = units[index];
        if (isLineBreak(c)) {
            units[index] = u'\n';
        } else if (QChar::isHighSurrogate(c) && index + 1 < prepared.size() && QChar::isLowSurrogate(units[index + 1])) {
            ++index;
        } else if (QChar::isSurrogate(c)) {
            units[index] = QChar::ReplacementCharacter;
        }
    }
    return prepared;
}

} // namespace

const QList<QRegularExpression>& patterns()
{
    // A function-local static: built once, on first use from any thread.
    static const QList<QRegularExpression> list{
        // PEM private keys: RSA, EC, OPENSSH, ENCRYPTED and plain PKCS #8.
        compiled(R"(-----BEGIN [A-Z ]*PRIVATE KEY-----)"),
        // Secret, publishable and restricted keys, optionally tagged by environment (live, test),
        // project (proj) or vendor (ant, or).
        compiled(R"(\b(?:sk|pk|rk)[-_](?:live|test|proj|ant|or)?[-_]?[A-Za-z0-9_-]{20,})"),
        // Code-hosting personal access, OAuth, user-to-server, server-to-server and refresh tokens.
        compiled(R"(\b(?:ghp|gho|ghu|ghs|ghr)_[A-Za-z0-9]{30,})"),
        // Fine-grained personal access tokens.
        compiled(R"(\bgithub_pat_[A-Za-z0-9_]{40,})"),
        // Team-chat bot, user, app, refresh and session tokens.
        compiled(R"(\bxox[baprs]-[A-Za-z0-9-]{10,})"),
        // Cloud access key identifiers, long-term and temporary.
        compiled(R"(\b(?:AKIA|ASIA)[A-Z0-9]{16}\b)"),
        // Cloud platform API keys.
        compiled(R"(\bAIza[A-Za-z0-9_-]{35}\b)"),
        // JSON Web Tokens: header and payload are base64url JSON objects, so both start "eyJ".
        compiled(R"(\beyJ[A-Za-z0-9_-]{8,}\.eyJ[A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]{8,})"),
        // HTTP bearer credentials.
        compiled(R"(\bBearer\s+[A-Za-z0-9._~+/=-]{20,})"),
        // NAME=value and NAME: value lines whose name speaks of a secret. The searched text has
        // its line breaks as line feeds (see preparedForSearch). Written for speed: the name is
        // the whole run of word characters before the sign, so the pattern first makes sure a
        // name and a sign follow the line start (prose fails here at its first space) and only
        // then looks for one of the words inside the name. It matches exactly the lines that
        //   ^\s*(?:export\s+)?[A-Za-z0-9_]*(?:secret|token|...)[A-Za-z0-9_]*\s*[=:]\s*\S{6,}
        // matches.
        compiled(R"((*LF)^\s*+(?:export\s+)?+(?=[A-Za-z0-9_]++\s*+[=:]))"
                 R"((?=[A-Za-z0-9_]*?(?:secret|token|password|passwd|apikey|api_key|privatekey|private_key)))"
                 R"([A-Za-z0-9_]++\s*+[=:]\s*+\S{6,})",
                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption),
    };
    return list;
}

bool isSecret(QStringView text)
{
    QStringView searched = text.first(Graphemes::prefixLength(text, window));
    const QString prepared = preparedForSearch(searched);
    if (!prepared.isNull())
        searched = prepared;
    // The assignment pattern, by far the slowest, cannot match without an equals sign or a colon,
    // and most text has neither; looking for them costs next to nothing.
    const QList<QRegularExpression>& list = patterns();
    const qsizetype tried = searched.contains(u'=') || searched.contains(u':') ? list.size() : list.size() - 1;
    for (qsizetype index = 0; index < tried; ++index) {
        const QRegularExpression& pattern = list[index];
        // A failed search (invalid pattern, resource limits) is no match; the next one is tried.
        // The text was checked above, so the engine need not check it again for every pattern.
        if (pattern.isValid()
            && pattern.match(searched, 0, QRegularExpression::NormalMatch,
                             QRegularExpression::DontCheckSubjectStringMatchOption)
                   .hasMatch())
            return true;
    }
    return false;
}

QString mask(const QString& text)
{
    // simplified() splits at Unicode white space and joins the pieces with single spaces.
    const QString collapsed = text.simplified();
    if (Graphemes::count(collapsed, 13) < 13)
        return bullets;
    const qsizetype head = Graphemes::prefixLength(collapsed, 4);
    const qsizetype tail = Graphemes::suffixLength(collapsed, 4);
    return collapsed.first(head) + bullets + collapsed.last(tail);
}

} // namespace ClipboardSecrets
