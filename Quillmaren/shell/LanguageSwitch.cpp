#include "shell/LanguageSwitch.hpp"

#include "shell/RestartPrompt.hpp"
#include "storage/UserDefaults.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

LanguageSwitch::LanguageSwitch(UserDefaults& defaults, Scheduler& scheduler, RestartPrompt& restartPrompt,
                               std::function<QStringList()> systemLanguages, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_scheduler(scheduler),
      m_restartPrompt(restartPrompt),
      m_systemLanguages(std::move(systemLanguages))
{
}

LanguageSwitch::~LanguageSwitch()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QStringList LanguageSwitch::systemUILanguages()
{
    return QLocale::system().uiLanguages();
}

QString LanguageSwitch::restartMessage()
{
    return tr("The language has been changed. The app will restart for the changes to take effect.");
}

QStringList LanguageSwitch::preferredLanguages() const
{
    // A stored value that is not a list of texts counts as absent.
    const QStringList own = m_defaults.stringListValue(QString::fromLatin1(appleLanguagesKey));
    return own.isEmpty() ? m_systemLanguages() : own;
}

QString LanguageSwitch::effectiveCode() const
{
    const QStringList own = m_defaults.stringListValue(QString::fromLatin1(appleLanguagesKey));
    if (!own.isEmpty())
        return Languages::tableCode(own.first()).value_or(QStringLiteral("en"));
    return Languages::followSystemCode(m_systemLanguages());
}

void LanguageSwitch::installAtLaunch()
{
    install(effectiveCode());
}

std::optional<QLocale> LanguageSwitch::ownLocale(const QLocale& system) const
{
    const QString code = effectiveCode();
    // The C locale names its days and months in English.
    const std::optional<QString> spoken =
        system.language() == QLocale::C ? std::optional(QStringLiteral("en")) : Languages::tableCode(system.name());
    if (spoken == code)
        return std::nullopt;
    const QLocale language(code);
    // Qt keeps the language's own region where it has no data for the pair.
    return QLocale(language.language(), language.script(), system.territory());
}

void LanguageSwitch::apply(Language language)
{
    const auto code = Languages::code(language);
    if (!code) {
        // Follow the system: drop the application's own choice, so that a later change of the
        // system's languages reaches the application too.
        if (!m_defaults.contains(QString::fromLatin1(appleLanguagesKey)))
            return;
        m_defaults.remove(QString::fromLatin1(appleLanguagesKey));
        install(effectiveCode());
        offerRestart();
        return;
    }
    const QStringList preferred = preferredLanguages();
    if (!preferred.isEmpty() && preferred.first() == *code)
        return;
    setAppleLanguage(*code);
    offerRestart();
}

void LanguageSwitch::setAppleLanguage(const QString& code)
{
    m_defaults.setValue(QString::fromLatin1(appleLanguagesKey), QStringList{code});
    install(effectiveCode());
}

void LanguageSwitch::install(const QString& code)
{
    if (code == m_installedCode && m_translator)
        return;
    auto translator = std::make_unique<QTranslator>();
    QString name = code;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (!translator->load(QStringLiteral(":/i18n/quillmaren_") + name))
        translator.reset(); // no table: the source texts (English) show
    // Qt's own words (its file chooser's "Look in:", "Cancel", ...), from Qt's tables where they
    // are installed.
    auto qtTranslator = std::make_unique<QTranslator>();
    if (!qtTranslator->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtTranslator.reset();
    for (QTranslator* old : {m_translator.get(), m_qtTranslator.get()}) {
        if (old)
            QCoreApplication::removeTranslator(old);
    }
    m_translator = std::move(translator);
    m_qtTranslator = std::move(qtTranslator);
    // (Installed last, the program's own table is asked first.)
    for (QTranslator* table : {m_qtTranslator.get(), m_translator.get()}) {
        if (table)
            QCoreApplication::installTranslator(table);
    }
    if (code != m_installedCode) {
        m_installedCode = code;
        emit languageChanged(code);
    }
}

void LanguageSwitch::offerRestart()
{
    m_pendingOffer = m_scheduler.after(0.5, [this] { m_restartPrompt.showRestartAlert(restartMessage()); });
}
