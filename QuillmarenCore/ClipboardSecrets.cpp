#include "ClipboardSecrets.hpp"

#include "Graphemes.hpp"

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
        // NAME=value and NAME: value lines whose name speaks of a secret. (*ANY) lets ^ start a
        // line after any line break, not only a line feed.
        compiled(R"((*ANY)^\s*(?:export\s+)?[A-Za-z0-9_]*(?:secret|token|password|passwd|apikey|api_key|privatekey|private_key)[A-Za-z0-9_]*\s*[=:]\s*\S{6,})",
                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption),
    };
    return list;
}

bool isSecret(QStringView text)
{
    QStringView searched = text.first(Graphemes::prefixLength(text, window));
    // The expression engine refuses malformed UTF-16 outright; a stray surrogate must not hide a
    // credential, so it is searched as a replacement character instead.
    QString repaired;
    if (!searched.isValidUtf16()) {
        repaired = searched.toString();
        for (qsizetype index = 0; index < repaired.size(); ++index) {
            const QChar c = repaired[index];
            if (c.isHighSurrogate() && index + 1 < repaired.size() && repaired[index + 1].isLowSurrogate())
                ++index;
            else if (c.isSurrogate())
                repaired[index] = QChar::ReplacementCharacter;
        }
        searched = repaired;
    }
    for (const QRegularExpression& pattern : patterns()) {
        // A failed search (invalid pattern, resource limits) is no match; the next one is tried.
        if (pattern.isValid() && pattern.match(searched).hasMatch())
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
