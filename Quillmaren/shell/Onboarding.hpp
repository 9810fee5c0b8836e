#pragma once

#include "shell/Tool.hpp"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class UserDefaults;

// The state behind the two-step first-run flow, its replay as a quick guide, and the context tips
// the user has dismissed for good. It keeps two facts in the user defaults:
// "hasCompletedOnboarding" and "dismissedContextTips".
class Onboarding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the services container")
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY stepChanged)
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY isPresentedChanged)
    Q_PROPERTY(bool isQuickGuide READ isQuickGuide WRITE setQuickGuide NOTIFY isQuickGuideChanged)
    Q_PROPERTY(QVariantList favorites READ favoriteList WRITE setFavoriteList NOTIFY favoritesChanged)
    Q_PROPERTY(QStringList dismissedTips READ dismissedTipList NOTIFY dismissedTipsChanged)

public:
    static constexpr const char* completedKey = "hasCompletedOnboarding";
    static constexpr const char* dismissedTipsKey = "dismissedContextTips";

    explicit Onboarding(UserDefaults& defaults, QObject* parent = nullptr);

    int step() const { return m_step; }
    bool isPresented() const { return m_isPresented; }
    bool isQuickGuide() const { return m_isQuickGuide; }
    const QSet<Tool>& favorites() const { return m_favorites; }
    const QSet<QString>& dismissedTips() const { return m_dismissedTips; }

    void setStep(int step);
    void setPresented(bool presented);
    void setQuickGuide(bool quickGuide);
    void setFavorites(const QSet<Tool>& favorites);
    void setDismissedTips(const QSet<QString>& tips);

    // From the first page to the choice of favourites; from there, finishes the flow.
    Q_INVOKABLE void advance();
    // One step back, never below the first page.
    Q_INVOKABLE void back();
    // Hides the flow; outside the quick guide it also remembers that the first run is done.
    Q_INVOKABLE void finish();
    // Remembers a dismissed tip for good. Observers hear of it every time, also when the tip was
    // dismissed before.
    Q_INVOKABLE void dismissTip(const QString& tipID);
    // Shows the flow again as a quick guide, at the step it was left on.
    Q_INVOKABLE void showQuickGuide();

    QVariantList favoriteList() const;
    void setFavoriteList(const QVariantList& tools);
    QStringList dismissedTipList() const;

signals:
    void stepChanged();
    void isPresentedChanged();
    void isQuickGuideChanged();
    void favoritesChanged();
    void dismissedTipsChanged();

private:
    UserDefaults& m_defaults;
    int m_step = 0;
    bool m_isPresented = true;
    bool m_isQuickGuide = false;
    QSet<Tool> m_favorites;
    QSet<QString> m_dismissedTips;
};
