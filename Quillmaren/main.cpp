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
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillmaren/notch/NotchPill.qml")));
    return app.exec();
}
