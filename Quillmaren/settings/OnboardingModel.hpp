#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HotKeys;
class NotchViewModel;
class Onboarding;
class ToolSettings;

// What the onboarding view shows and does, over the shared onboarding state (step, favourites,
// quick guide), the tool settings and the hot keys. It keeps nothing of its own but the open
// mode the panel had when the view was built (for the open hint). Everything it shows follows
// the three owners.
//
//     OnboardingModel { id: model; onboarding: root.onboarding; tools: root.tools; hotKeys: root.hotKeys }
class OnboardingModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Onboarding* onboarding READ onboarding WRITE setOnboarding NOTIFY ownersChanged)
    Q_PROPERTY(ToolSettings* tools READ tools WRITE setTools NOTIFY ownersChanged)
    Q_PROPERTY(HotKeys* hotKeys READ hotKeys WRITE setHotKeys NOTIFY ownersChanged)
    // The panel opens on a click (else on hover).
    Q_PROPERTY(bool clickMode READ clickMode WRITE setClickMode NOTIFY changed)
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(bool isQuickGuide READ isQuickGuide NOTIFY changed)
    // One map per tool of the order: "tool", "chosen", "enabled".
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(int favoriteCount READ favoriteCount NOTIFY changed)
    Q_PROPERTY(QString stepTitle READ stepTitle NOTIFY changed)
    Q_PROPERTY(QString stepCounter READ stepCounter NOTIFY changed)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)
    Q_PROPERTY(QString favoritesCounter READ favoritesCounter NOTIFY changed)
    Q_PROPERTY(QString openHint READ openHint NOTIFY changed)
    Q_MOC_INCLUDE("shell/HotKeys.hpp")
    Q_MOC_INCLUDE("shell/Onboarding.hpp")
    Q_MOC_INCLUDE("shell/ToolSettings.hpp")

public:
    explicit OnboardingModel(QObject* parent = nullptr);
    ~OnboardingModel() override;

    Onboarding* onboarding() const { return m_onboarding; }
    void setOnboarding(Onboarding* onboarding);
    ToolSettings* tools() const { return m_tools; }
    void setTools(ToolSettings* tools);
    HotKeys* hotKeys() const { return m_hotKeys; }
    void setHotKeys(HotKeys* hotKeys);
    bool clickMode() const { return m_clickMode; }
    void setClickMode(bool clickMode);

    int step() const;
    bool isQuickGuide() const;
    QVariantList tiles() const;
    int favoriteCount() const;
    QString stepTitle() const;
    QString stepCounter() const;
    QString primaryTitle() const;
    bool canContinue() const;
    QString favoritesCounter() const;
    QString openHint() const;

    // Takes the panel's open mode as it is now (the view is built with it).
    Q_INVOKABLE void takeOpenMode(NotchViewModel* vm);
    // The first-run face came on screen: preselects favourites when none are chosen.
    Q_INVOKABLE void seedFavorites();
    // A tap on the tile of `tool` (a `tool` value or raw value) that was drawn `wasChosen`.
    Q_INVOKABLE void toggleFavorite(const QVariant& tool, bool wasChosen);
    // "Continue": to the second step. "Get Started": the favourites lead the tool order (and are
    // enabled), the first enabled tool is selected, and the flow finishes.
    Q_INVOKABLE void primaryAction();
    // "Back".
    Q_INVOKABLE void back();
    // "Keep my setup" and "Done": the flow ends, the tools stay as they are.
    Q_INVOKABLE void finish();

signals:
    void ownersChanged();
    void changed();

private:
    void observe();

    QPointer<Onboarding> m_onboarding;
    QPointer<ToolSettings> m_tools;
    QPointer<HotKeys> m_hotKeys;
    bool m_clickMode = false;
    QList<QMetaObject::Connection> m_observers;
};
