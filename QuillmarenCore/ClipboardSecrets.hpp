#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringView>

// Recognises credentials (keys, tokens, passwords) in copied text, and masks them for display.
namespace ClipboardSecrets {

// Only the first this many user-perceived characters of a text are searched.
inline constexpr qsizetype window = 4000;

// The credential patterns in the order they are tried, compiled once per process:
//  1 private-key PEM block headers        6 cloud access key identifiers
//  2 API keys with a key-type prefix      7 cloud platform API keys
//  3 classic code-hosting tokens          8 JSON Web Tokens
//  4 fine-grained code-hosting tokens     9 HTTP bearer credentials
//  5 team-chat tokens                    10 secret assignments in config and shell lines
// isSecret hands them the text with every kind of line break written as a line feed.
const QList<QRegularExpression>& patterns();

// True when one of the patterns matches wholly inside the first `window` characters.
bool isSecret(QStringView text);

// White space collapsed to single spaces; then eight bullets when fewer than 13 characters remain,
// else the first 4 characters, eight bullets and the last 4.
QString mask(const QString& text);

} // namespace ClipboardSecrets
