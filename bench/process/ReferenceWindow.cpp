// References for what the process bench measures, bare Qt Quick windows on the software scene
// graph with Qt's defaults otherwise, so that their cost is what the toolkit itself asks of the
// machine:
//   badge   the size of a closed notch with its badge, whose text counts down once a second as
//           the timer badge does (one redraw a second);
//   spring  a panel of a few dozen texts and rounded boxes that springs open from a notch and
//           closed again, each way every 0.6 s (the bench's open/close pace).
//
//   QuillmarenReferenceWindow [badge|spring]   (on the display DISPLAY names; ends when terminated)
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    view.setColor(Qt::black);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    const bool spring = argc > 1 && qstrcmp(argv[1], "spring") == 0;
    QQmlComponent badge(view.engine());
    badge.setData(spring ? R"(
import QtQuick
Item {
    property bool open: false
    width: 640; height: 400
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: open ? 640 : 180; height: open ? 380 : 32; radius: 18; color: "#101010"; clip: true
        Behavior on width { SpringAnimation { spring: 3; damping: 0.35 } }
        Behavior on height { SpringAnimation { spring: 3; damping: 0.35 } }
        Row {
            x: 16; y: 12; spacing: 12; opacity: open ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
            Repeater { model: 16; Text { color: "white"; font.pixelSize: 12; text: "Tool " + index } }
        }
        Grid {
            x: 16; y: 56; columns: 3; spacing: 12; opacity: open ? 1 : 0
            Repeater {
                model: 12
                Rectangle {
                    width: 190; height: 60; radius: 10; color: "#222"
                    Text { anchors.centerIn: parent; color: "#ccc"; text: "Item " + index }
                }
            }
        }
    }
    Timer { interval: 600; repeat: true; running: true; onTriggered: parent.open = !parent.open }
}
)"
                        : R"(
import QtQuick
Rectangle {
    property int secondsLeft: 25 * 60
    width: 240; height: 32; radius: 12; color: "#101010"
    Text {
        anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter
        color: "white"; font.pixelSize: 12; font.weight: Font.Medium
        text: Math.floor(parent.secondsLeft / 60) + ":" + String(parent.secondsLeft % 60).padStart(2, "0")
    }
    Timer { interval: 1000; repeat: true; running: true; onTriggered: parent.secondsLeft -= 1 }
}
)",
                  QUrl());
    QObject* root = badge.create();
    if (!root) {
        qWarning("%s", qPrintable(badge.errorString()));
        return 1;
    }
    view.setContent(QUrl(), &badge, root);
    // At the bottom left, away from the program's panel at the top centre.
    view.setGeometry(spring ? QRect(0, 1080 - 400, 640, 400) : QRect(0, 1080 - 32, 240, 32));
    view.show();
    return app.exec();
}
