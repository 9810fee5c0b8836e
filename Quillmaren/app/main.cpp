#include "app/AppDelegate.hpp"
#include "app/ProgramEntry.hpp"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuillmarenPlugin)

int main(int argc, char* argv[])
{
    return ProgramEntry::run(argc, argv, [](Platform& platform) { return AppDelegate::createForLaunch(platform); });
}
