// The quick-search gallery pages fill the catalogue from the testing types.
#include "SearchTesting.hpp"

#include <QCoreApplication>

Q_COREAPP_STARTUP_FUNCTION(registerSearchTestingTypes)
