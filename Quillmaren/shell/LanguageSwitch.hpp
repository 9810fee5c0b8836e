#pragma once

#include "Language.hpp"
#include "Scheduler.hpp"

#include <QLocale>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QTranslator;
class RestartPrompt;
class UserDefaults;

// The in-app language switch. The application's own preferred language lives in the user
// defaults under "AppleLanguages" (a one-element list); while it has none, the system's preferred
// UI languages count. The string tables (Qt Linguist, built into the application) follow the
// choice at once, and a restart is offered for what only a new instance picks up.
//
// Wiring: the application keeps one switch, made with the standard user defaults, the main
// scheduler and a RestartAlert holding the entry's relaunch:
//     RestartAlert alert(relaunch);   // relaunch: start a new instance, then quit normally
//     LanguageSwitch languages(UserDefaults::standard(), QtScheduler::main(), alert);
//     languages.installAtLaunch();    // before the first view is built
// and the panel's view model calls apply() each time its "selectedLanguage" setting changes to
// another value (not for the value loaded at launch).
class LanguageSwitch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")

public:
    static constexpr const char* appleLanguagesKey = "AppleLanguages";

    // `systemLanguages` gives the system's preferred UI languages, most preferred first.
    LanguageSwitch(UserDefaults& defaults, Scheduler& scheduler, RestartPrompt& restartPrompt,
                   std::function<QStringList()> systemLanguages = systemUILanguages, QObject* parent = nullptr);
    ~LanguageSwitch() override;

    // The desktop's preferred UI languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    static QStringList systemUILanguages();
    // The message of the restart offer, in the current language.
    static QString restartMessage();

    // The application's own list when it has one, else the system's.
    QStringList preferredLanguages() const;
    // The code of the string table in use: the application's own language when it has one
    // (English when no table serves it), else the first system language that has a table.
    QString effectiveCode() const;
    // The code whose table is installed now.
    QString installedCode() const { return m_installedCode; }

    // Installs the table of effectiveCode(); no alert.
    void installAtLaunch();

    // The locale that names dates, weekdays and relative times (and writes numbers) in the
    // language of the string table in use (effectiveCode()), in `system`'s region where Qt has
    // the language for it (else the language's own region): nothing when `system` speaks that
    // language already (de_CH with the German table, en_GB or C with the English one), so that
    // its own formats stay. This holds while following the system too: a Spanish system, which
    // has no table, shows English texts and so English dates. Made the default at launch, so
    // that no page mixes the language of the texts with the system's ("aktualisiert 19 hours
    // ago", "updated hace 5 horas"). What is the region's (measurement system, currency, first
    // day of the week) is not taken from it but from Region::locale(): the system's region.
    std::optional<QLocale> ownLocale(const QLocale& system = QLocale::system()) const;

    // Makes `language` current. A fixed language is stored as the application's own preferred
    // language, unless the preferred list already begins with its code exactly; "Follow System"
    // removes the application's own choice, if it has one. After a change the string lookups
    // switch at once and the restart is offered 0.5 s later.
    void apply(Language language);
    // Stores `code` as the application's own preferred language and switches the lookups to it.
    void setAppleLanguage(const QString& code);

signals:
    // The installed table changed (the lookups now answer in `code`).
    void languageChanged(const QString& code);

private:
    void install(const QString& code);
    void offerRestart();

    UserDefaults& m_defaults;
    Scheduler& m_scheduler;
    RestartPrompt& m_restartPrompt;
    std::function<QStringList()> m_systemLanguages;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator; // Qt's own words
    QString m_installedCode;
    ScheduledWork m_pendingOffer;
};
