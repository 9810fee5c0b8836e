// The panel's gallery pages build their view models from the testing types.
#include "NotchTesting.hpp"

#include <QCoreApplication>

Q_COREAPP_STARTUP_FUNCTION(registerNotchTestingTypes)
