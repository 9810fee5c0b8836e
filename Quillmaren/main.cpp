#include "notch/NotchWindowController.hpp"

#include <QApplication>
#include <QScreen>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(QuillmarenPlugin)

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Quillmaren"));
    QApplication::setOrganizationDomain(QStringLiteral("org.quillmaren"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    // The panel's window spans the top of the display: full width, at most 640 points high.
    const QRect display = screen->geometry();
    const QRect frame(display.x(), display.y(), display.width(), std::min(display.height(), 640));
    NotchWindowController controller(screen, frame, nullptr);
    return app.exec();
}
