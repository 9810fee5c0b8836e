// gallery language: de
// gallery wide font
import QtQuick
import "notch"
import "settings"

// The settings and the guides in German, in a font as wide as a user may choose: nothing runs off
// the panel or over another text; what does not fit scrolls.
Column {
    width: 900
    spacing: 2

    Repeater {
        model: ["Activity", "Tools"]
        delegate: SettingsStage {
            required property string modelData
            caption: modelData
            page: modelData
        }
    }
    NotchStage {
        caption: "first run"
        height: 440
        panel.opened: true
        panel.onboardingShown: true
    }
    NotchStage {
        caption: "first run: getting around"
        height: 440
        panel.opened: true
        Component.onCompleted: {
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
