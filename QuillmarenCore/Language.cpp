#include "Language.hpp"

#include <QCoreApplication>
#include <QLocale>

namespace Languages {

namespace {
struct LanguageInfo {
    Language language;
    const char* rawValue; // also the title key of the shared string table
    const char* code;     // nullptr for `system`
};

constexpr LanguageInfo infos[] = {
    {Language::system, QT_TRANSLATE_NOOP("Localizable", "Follow System"), nullptr},
    {Language::english, QT_TRANSLATE_NOOP("Localizable", "English"), "en"},
    {Language::german, QT_TRANSLATE_NOOP("Localizable", "German"), "de"},
    {Language::simplifiedChinese, QT_TRANSLATE_NOOP("Localizable", "Simplified Chinese"), "zh-Hans"},
    {Language::traditionalChinese, QT_TRANSLATE_NOOP("Localizable", "Traditional Chinese"), "zh-Hant"},
    {Language::japanese, QT_TRANSLATE_NOOP("Localizable", "Japanese"), "ja"},
    {Language::french, QT_TRANSLATE_NOOP("Localizable", "French"), "fr"},
};

const LanguageInfo& info(Language language)
{
    return infos[static_cast<int>(language)];
}
} // namespace

const std::array<Language, 7>& allCases()
{
    static const std::array<Language, 7> cases = {Language::system,           Language::english,
                                                  Language::german,           Language::simplifiedChinese,
                                                  Language::traditionalChinese, Language::japanese,
                                                  Language::french};
    return cases;
}

QString rawValue(Language language)
{
    return QString::fromLatin1(info(language).rawValue);
}

std::optional<Language> fromRawValue(const QString& text)
{
    for (const auto& entry : infos) {
        if (text == QLatin1String(entry.rawValue))
            return entry.language;
    }
    return std::nullopt;
}

const char* titleKey(Language language)
{
    return info(language).rawValue;
}

QString title(Language language)
{
    return QCoreApplication::translate("Localizable", info(language).rawValue);
}

std::optional<QString> code(Language language)
{
    const char* text = info(language).code;
    if (!text)
        return std::nullopt;
    return QString::fromLatin1(text);
}

const QStringList& tableCodes()
{
    static const QStringList codes = [] {
        QStringList list;
        for (const auto& entry : infos) {
            if (entry.code)
                list.append(QString::fromLatin1(entry.code));
        }
        return list;
    }();
    return codes;
}

std::optional<QString> tableCode(const QString& languageTag)
{
    const QString tag = languageTag.trimmed();
    if (tag.isEmpty())
        return std::nullopt;
    // "C" and "POSIX" name no language; QLocale would read them as English.
    if (tag == QLatin1String("C") || tag.startsWith(QLatin1String("POSIX")))
        return std::nullopt;
    const QLocale locale(tag);
    switch (locale.language()) {
    case QLocale::English:
        return QStringLiteral("en");
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::French:
        return QStringLiteral("fr");
    case QLocale::Japanese:
        return QStringLiteral("ja");
    case QLocale::Chinese:
        // QLocale fills in the script a region uses: zh-TW, zh-HK and zh-MO are traditional.
        return locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh-Hant")
                                                                 : QStringLiteral("zh-Hans");
    default:
        return std::nullopt;
    }
}

QString followSystemCode(const QStringList& preferredLanguages)
{
    for (const QString& tag : preferredLanguages) {
        if (auto table = tableCode(tag))
            return *table;
    }
    return QStringLiteral("en");
}

} // namespace Languages

JSONCoding::Json JSONCoding::Coder<Language>::encode(Language value)
{
    return toStdString(Languages::rawValue(value));
}

Language JSONCoding::Coder<Language>::decode(const Json& json)
{
    const QString text = Coder<QString>::decode(json);
    if (auto language = Languages::fromRawValue(text))
        return *language;
    throw DecodeError("not a language: " + json.dump());
}
