import QtQuick
import "notch"

// The first-run flow over the opened panel, on both steps, and the quick guide.
Column {
    width: 900
    spacing: 2

    NotchStage {
        caption: "first run: choosing favourites (the first four enabled tools preselected)"
        height: 440
        panel.opened: true
        panel.onboardingShown: true
    }
    NotchStage {
        caption: "first run: getting around, in click mode with the toggle chord"
        height: 440
        panel.opened: true
        Component.onCompleted: {
            panel.vm.openMode = 1;
            panel.services.onboarding.step = 1;
            panel.onboardingShown = true;
        }
    }
    NotchStage {
        caption: "the quick guide"
        height: 390
        panel.opened: true
        Component.onCompleted: panel.services.onboarding.showQuickGuide()
    }
}
