// The information pages' gallery renders build their services from the testing types.
#include "InformationTesting.hpp"

#include <QCoreApplication>

Q_COREAPP_STARTUP_FUNCTION(registerInformationTestingTypes)
