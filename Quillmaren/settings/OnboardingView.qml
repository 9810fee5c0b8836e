import QtQuick
import QtQuick.Templates as T
import Quillmaren

// The first-run flow and its quick guide, drawn over the opened panel while onboarding is
// presented. The first run has two steps: choosing up to five favourite tools that lead the tool
// strip, then three tips and how to open the panel. The quick guide shows the same tips and a
// "Done" button. The view keeps nothing: the step and the choice are the onboarding state's.
Item {
    id: root

    required property Onboarding onboarding
    required property ToolSettings tools
    required property HotKeys hotKeys
    required property NotchViewModel vm
    // Step changes show at once, without animation.
    property bool reduceMotion: false
    readonly property alias model: flowModel

    objectName: "onboardingView"

    OnboardingModel {
        id: flowModel
        onboarding: root.onboarding
        tools: root.tools
        hotKeys: root.hotKeys
        // The open mode when the view was built.
        Component.onCompleted: takeOpenMode(root.vm)
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        antialiasing: true
        color: Qt.rgba(0.08, 0.08, 0.08, 1)
    }

    Loader {
        id: face
        anchors.fill: parent
        anchors.margins: 14
        sourceComponent: flowModel.isQuickGuide ? quickGuide : firstRun
    }

    Component {
        id: quickGuide
        Item {
            objectName: "quickGuide"
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("Quick Guide")

            // The tips scroll above the footer when they run past it.
            SettingsScroll {
                objectName: "quickGuideTips"
                width: parent.width
                height: guideFooter.y - 10
                contentHeight: guideTips.height

                Column {
                    id: guideTips
                    width: parent.width - 10 // the scroll bar's room
                    spacing: 14
                    Text {
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        text: qsTr("Quick Guide")
                        textFormat: Text.PlainText
                        color: Design.primaryForeground
                        font.pixelSize: Design.textSize("headline")
                        font.weight: Font.Bold
                    }
                    OnboardingTips {
                        width: parent.width
                    }
                }
            }
            Item {
                id: guideFooter
                objectName: "quickGuideFooter"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Math.max(done.height, customize.height)
                Text {
                    id: customize
                    width: parent.width - done.width - 12
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: qsTr("Customize your tools in Settings → Tools.")
                    textFormat: Text.PlainText
                    color: Design.secondaryForeground
                    font.pixelSize: Design.textSize("caption")
                    wrapMode: Text.WordWrap
                }
                OnboardingButton {
                    id: done
                    objectName: "doneButton"
                    anchors.right: parent.right
                    horizontalPadding: 14
                    text: qsTr("Done")
                    onClicked: flowModel.finish()
                }
            }
        }
    }

    Component {
        id: firstRun
        Item {
            id: flow
            objectName: "firstRun"
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("Getting started")

            Component.onCompleted: flowModel.seedFavorites()

            // The header: the step's title and the step counter.
            Item {
                id: header
                width: parent.width
                height: stepTitle.height
                Text {
                    id: stepTitle
                    objectName: "stepTitle"
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    text: flowModel.stepTitle
                    textFormat: Text.PlainText
                    color: Design.primaryForeground
                    font.pixelSize: Design.textSize("headline")
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "stepCounter"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: flowModel.stepCounter
                    textFormat: Text.PlainText
                    color: Design.secondaryForeground
                    font.pixelSize: Design.textSize("caption")
                }
            }

            // The step's body, between the header and the buttons.
            Item {
                id: body
                y: header.height + 12
                width: parent.width
                height: buttons.y - 12 - y

                property int shownStep: flowModel.step
                onShownStepChanged: {
                    if (!root.reduceMotion)
                        stepIn.restart();
                }
                NumberAnimation {
                    id: stepIn
                    objectName: "stepAnimation"
                    target: body
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: NotchLayout.springDuration(0.2, 1.0)
                    easing: NotchLayout.springEasing(0.2, 1.0)
                }

                // Step 1: the favourites.
                Column {
                    visible: flowModel.step === 0
                    width: parent.width
                    height: parent.height
                    spacing: 10

                    Text {
                        id: intro
                        width: parent.width
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: qsTr("Choose up to five tools to put first in your strip. All other tools stay available.")
                        textFormat: Text.PlainText
                        color: Design.secondaryForeground
                        font.pixelSize: Design.textSize("callout")
                        wrapMode: Text.WordWrap
                    }
                    SettingsScroll {
                        id: gridScroll
                        width: parent.width
                        height: parent.height - intro.height - counter.height - 2 * parent.spacing
                        contentHeight: grid.height

                        Grid {
                            id: grid
                            objectName: "favoritesGrid"
                            readonly property real tileWidth: (gridScroll.width - 10 - 3 * columnSpacing) / 4
                            columns: 4
                            columnSpacing: 6
                            rowSpacing: 6

                            Repeater {
                                model: flowModel.tiles
                                delegate: T.AbstractButton {
                                    id: tile
                                    required property var modelData
                                    objectName: "favorite_" + modelData.tool.rawValue
                                    width: Math.max(10, grid.tileWidth)
                                    height: 30
                                    enabled: modelData.enabled
                                    hoverEnabled: true
                                    focusPolicy: Qt.NoFocus
                                    Accessible.name: modelData.tool.title
                                    Accessible.selectable: true
                                    Accessible.selected: modelData.chosen
                                    Accessible.onPressAction: if (enabled) clicked()
                                    onClicked: flowModel.toggleFavorite(modelData.tool, modelData.chosen)
                                    opacity: enabled ? 1 : 0.4

                                    background: Rectangle {
                                        radius: 8
                                        antialiasing: true
                                        color: tile.modelData.chosen ? Design.selectedFill : Design.surfaceFill
                                    }
                                    contentItem: Item {
                                        SymbolImage {
                                            id: tileSymbol
                                            x: 8
                                            width: 18
                                            anchors.verticalCenter: parent.verticalCenter
                                            symbol: tile.modelData.tool.symbol
                                            size: 11
                                        }
                                        Text {
                                            x: tileSymbol.x + tileSymbol.width + 6
                                            width: parent.width - x - 8 - (check.visible ? check.width + 6 : 0)
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: tile.modelData.tool.title
                                            textFormat: Text.PlainText
                                            color: Design.primaryForeground
                                            font.pixelSize: Design.textSize("caption")
                                            fontSizeMode: Text.HorizontalFit
                                            minimumPixelSize: Math.floor(Design.textSize("caption") * 0.85)
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                        }
                                        SymbolImage {
                                            id: check
                                            objectName: "favoriteCheck"
                                            visible: tile.modelData.chosen
                                            anchors.right: parent.right
                                            anchors.rightMargin: 8
                                            anchors.verticalCenter: parent.verticalCenter
                                            symbol: "checkmark"
                                            size: 9
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Text {
                        id: counter
                        objectName: "favoritesCounter"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: flowModel.favoritesCounter
                        textFormat: Text.PlainText
                        color: Design.secondaryForeground
                        font.pixelSize: Design.textSize("caption")
                    }
                }

                // Step 2: the tips and how to open the panel.
                Item {
                    visible: flowModel.step !== 0
                    width: parent.width
                    height: parent.height

                    // The tips scroll above the hint when they run past it.
                    SettingsScroll {
                        width: parent.width
                        height: openHintRow.y - 10
                        contentHeight: firstRunTips.height

                        OnboardingTips {
                            id: firstRunTips
                            width: parent.width - 10 // the scroll bar's room
                        }
                    }
                    Row {
                        id: openHintRow
                        anchors.bottom: parent.bottom
                        spacing: 5
                        SymbolImage {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "keyboard"
                            size: 10
                            color: Design.accentColor
                        }
                        Text {
                            objectName: "openHint"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, openHintRow.parent.width - 15)
                            wrapMode: Text.WordWrap
                            text: flowModel.openHint
                            textFormat: Text.PlainText
                            color: Design.accentColor
                            font.pixelSize: Design.textSize("caption")
                        }
                    }
                }
            }

            // The buttons.
            Row {
                id: buttons
                anchors.bottom: parent.bottom
                width: parent.width
                height: primary.height
                spacing: 8
                layoutDirection: Qt.RightToLeft

                OnboardingButton {
                    id: primary
                    objectName: "primaryButton"
                    text: flowModel.primaryTitle
                    enabled: flowModel.canContinue
                    onClicked: flowModel.primaryAction()
                }
                ChipStyle {
                    objectName: "backButton"
                    visible: flowModel.step !== 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Back")
                    textSize: Design.textSize("callout")
                    onClicked: flowModel.back()
                }
            }
            T.AbstractButton {
                id: keepSetup
                objectName: "keepSetupButton"
                visible: flowModel.step === 0
                anchors.left: parent.left
                anchors.verticalCenter: buttons.verticalCenter
                implicitWidth: keepLabel.implicitWidth
                implicitHeight: keepLabel.implicitHeight + 8
                text: qsTr("Keep my setup")
                hoverEnabled: true
                focusPolicy: Qt.NoFocus
                Accessible.onPressAction: clicked()
                onClicked: flowModel.finish()
                background: null
                contentItem: Text {
                    id: keepLabel
                    text: keepSetup.text
                    textFormat: Text.PlainText
                    color: keepSetup.hovered ? Design.primaryForeground : Design.secondaryForeground
                    font.pixelSize: Design.textSize("callout")
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
