#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuillmarenPlugin)

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Quillmaren"));
    QApplication::setOrganizationDomain(QStringLiteral("org.quillmaren"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QQmlApplicationEngine engine;
    // Qt 6.4 does not look for QML modules in the resources by itself: `import Quillmaren` needs it.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillmaren/notch/NotchPill.qml")));
    return app.exec();
}
