#include "shell/AppDelegate.hpp"
#include "shell/Places.hpp"

#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuillmarenPlugin)

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Quillmaren"));
    QApplication::setOrganizationDomain(QStringLiteral("org.quillmaren"));
    QApplication app(argc, argv);

    // The delegate keeps running only while "ProcessIdentifier" names this process.
    QDir().mkpath(App::supportDirectory());
    QSaveFile identifier(App::processIdentifierFile());
    if (identifier.open(QIODevice::WriteOnly)) {
        identifier.write(QByteArray::number(QCoreApplication::applicationPid()));
        identifier.commit();
    }

    const auto delegate = AppDelegate::createForLaunch();
    return app.exec();
}
