import QtQuick
import QtQuick.Layouts
import Quillmaren

// The shared controls in their states, on the panel's black.
Rectangle {
    id: page
    width: 820
    height: column.implicitHeight + 40
    color: "black"

    component Caption: Text {
        color: Design.secondaryForeground
        font.pixelSize: 10
        horizontalAlignment: Text.AlignHCenter
    }
    component Heading: Text {
        color: Design.primaryForeground
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
    component Labelled: Column {
        property string caption
        spacing: 4
        Caption { text: parent.caption; anchors.horizontalCenter: parent.horizontalCenter }
    }

    ColumnLayout {
        id: column
        x: 20
        y: 20
        width: page.width - 40
        spacing: 14

        Heading { text: "Design fills and accents" }
        Row {
            spacing: 10
            Repeater {
                model: [["surfaceFill", Design.surfaceFill], ["hoverFill", Design.hoverFill],
                        ["selectedFill", Design.selectedFill], ["pressedFill", Design.pressedFill]]
                Column {
                    spacing: 4
                    Rectangle { width: 80; height: 28; radius: 8; color: modelData[1] }
                    Caption { text: modelData[0]; width: 80 }
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: Design.accents
                Column {
                    spacing: 3
                    width: 52
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 22; height: 22; radius: 11
                        color: Design.accentColorOf(modelData)
                        border.width: modelData === Design.accent ? 2 : 0
                        border.color: "white"
                    }
                    Caption { text: Design.accentTitle(modelData); width: 52 }
                }
            }
        }

        Heading { text: "IconButtonStyle (26 × 24, 28 × 24, 32 × 30)" }
        Row {
            spacing: 16
            Labelled { caption: "rest"; IconButtonStyle { width: 26; height: 24; SymbolImage { symbol: "pin"; size: 14 } } }
            Labelled {
                caption: "hover"
                IconButtonStyle {
                    width: 26; height: 24
                    Component.onCompleted: surface.hovering = true
                    SymbolImage { symbol: "magnifyingglass"; size: 14 }
                }
            }
            Labelled { caption: "pressed"; IconButtonStyle { width: 26; height: 24; down: true; SymbolImage { symbol: "ellipsis"; size: 14 } } }
            Labelled { caption: "selected"; IconButtonStyle { width: 28; height: 24; isSelected: true; SymbolImage { symbol: "pin"; fill: true; size: 14 } } }
            Labelled {
                caption: "selected + hover"
                IconButtonStyle {
                    width: 28; height: 24; isSelected: true
                    Component.onCompleted: surface.hovering = true
                    SymbolImage { symbol: "tray.full"; fill: true; size: 14 }
                }
            }
            Labelled { caption: "selected + pressed"; IconButtonStyle { width: 32; height: 30; isSelected: true; down: true; SymbolImage { symbol: "list.clipboard"; fill: true; size: 14 } } }
        }

        Heading { text: "RowButtonStyle" }
        Row {
            spacing: 10
            Repeater {
                model: [["rest", false, false, false], ["hover", true, false, false], ["selected", false, true, false],
                        ["selected + hover", true, true, false], ["pressed", false, false, true],
                        ["pressed + selected", false, true, true]]
                Labelled {
                    caption: modelData[0]
                    RowButtonStyle {
                        isSelected: modelData[2]
                        down: modelData[3]
                        Component.onCompleted: surface.hovering = modelData[1]
                        Row {
                            padding: 8
                            spacing: 6
                            SymbolImage { symbol: "text.alignleft"; size: 13; color: Design.secondaryForeground }
                            Text { text: "A clip"; color: Design.primaryForeground; font.pixelSize: 13 }
                        }
                    }
                }
            }
        }

        Heading { text: "ChipStyle" }
        Row {
            spacing: 10
            Labelled { caption: "not selected"; ChipStyle { SymbolImage { symbol: "pin"; size: 13 } } }
            Labelled { caption: "selected"; ChipStyle { isSelected: true; SymbolImage { symbol: "pin"; fill: true; size: 13 } } }
            Labelled { caption: "text"; ChipStyle { text: "Check Again" } }
            Labelled { caption: "text, selected"; ChipStyle { text: "Snippets"; isSelected: true } }
            Labelled { caption: "disabled"; ChipStyle { text: "New Snippet"; enabled: false } }
        }

        Heading { text: "PressScaleStyle and GlassCircle" }
        Row {
            spacing: 18
            Labelled {
                caption: "rest"
                PressScaleStyle {
                    Item {
                        width: 44; height: 44
                        GlassCircle { anchors.fill: parent; tint: "orange"; panelIsKey: true }
                        SymbolImage { anchors.centerIn: parent; symbol: "play.fill"; size: 18 }
                    }
                }
            }
            Labelled {
                caption: "pressed"
                PressScaleStyle {
                    down: true
                    Item {
                        width: 44; height: 44
                        GlassCircle { anchors.fill: parent; tint: "orange"; panelIsKey: true }
                        SymbolImage { anchors.centerIn: parent; symbol: "pause.fill"; size: 18 }
                    }
                }
            }
            Labelled { caption: "no tint"; Item { width: 34; height: 34; GlassCircle { anchors.fill: parent } SymbolImage { anchors.centerIn: parent; symbol: "arrow.counterclockwise"; size: 14 } } }
            Labelled { caption: "no tint, not key"; Item { width: 34; height: 34; GlassCircle { anchors.fill: parent; panelIsKey: false } SymbolImage { anchors.centerIn: parent; symbol: "forward.end.fill"; size: 14 } } }
            Labelled { caption: "tint, key"; Item { width: 44; height: 44; GlassCircle { anchors.fill: parent; tint: "orange"; panelIsKey: true } } }
            Labelled { caption: "tint, not key"; Item { width: 44; height: 44; GlassCircle { anchors.fill: parent; tint: "orange"; panelIsKey: false } } }
            Labelled { caption: "wide frame"; Item { width: 70; height: 40; GlassCircle { anchors.fill: parent } } }
        }

        Heading { text: "glassField and UndoBar" }
        Row {
            spacing: 16
            GlassField {
                width: 260
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    SymbolImage { symbol: "magnifyingglass"; color: Design.secondaryForeground }
                    Text { text: "Search"; color: Design.tertiaryForeground; font.pixelSize: 13 }
                }
            }
            UndoBar { width: 300; message: "Todo deleted" }
        }

        Heading { text: "EmptyState" }
        Row {
            spacing: 16
            Rectangle {
                width: 380; height: 170; radius: 12; color: "#111"
                EmptyState {
                    anchors.fill: parent
                    symbol: "list.clipboard"
                    title: "Nothing copied yet"
                    message: "Copy something and it shows up here."
                }
            }
            Rectangle {
                width: 380; height: 170; radius: 12; color: "#111"
                EmptyState {
                    anchors.fill: parent
                    symbol: "camera"
                    title: "Camera access is off"
                    ChipStyle { text: "Open Camera Settings" }
                    ChipStyle { text: "Check Again" }
                }
            }
        }
    }
}
