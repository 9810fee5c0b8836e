// The shelf's gallery pages build their shelf and panel from the testing types.
#include "ShelfTestingTypes.hpp"

#include <QCoreApplication>

Q_COREAPP_STARTUP_FUNCTION(registerShelfTestingTypes)
