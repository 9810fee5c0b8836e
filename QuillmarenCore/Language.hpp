#pragma once

#include "JSONCoding.hpp"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The languages the user can run the application in. Stored by raw value (the setting
// "selectedLanguage"); the raw value is also the key of the language's localised name.
enum class Language { system, english, german, simplifiedChinese, traditionalChinese, japanese, french };

namespace Languages {

// The seven languages in the order the settings page offers them.
const std::array<Language, 7>& allCases();

// "Follow System", "English", "German", "Simplified Chinese", "Traditional Chinese", "Japanese",
// "French".
QString rawValue(Language language);
// The language whose raw value equals `text` exactly (case-sensitive); nothing otherwise.
std::optional<Language> fromRawValue(const QString& text);
// The untranslated title key (the raw value) and its translation in the current language.
const char* titleKey(Language language);
QString title(Language language);

// The language code of a fixed choice ("en", "de", "zh-Hans", "zh-Hant", "ja", "fr"); nothing for
// `system`, whose code follows the system's languages.
std::optional<QString> code(Language language);

// The codes the application has string tables for, in the order of the languages above.
const QStringList& tableCodes();
// The table that serves a language tag such as "de-DE", "zh-HK" or "zh-Hant-TW" (a Chinese tag
// without a script gets the script its region uses); nothing when no table serves it.
std::optional<QString> tableCode(const QString& languageTag);
// What following the system means: the first of the user's preferred UI languages that has a
// table; "en" when none has.
QString followSystemCode(const QStringList& preferredLanguages);

} // namespace Languages

// Coded as the raw value (a JSON string); any other text fails to decode.
template <>
struct JSONCoding::Coder<Language> {
    static Json encode(Language value);
    static Language decode(const Json& json);
};
