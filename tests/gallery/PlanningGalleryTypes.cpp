// The planning tools' gallery pages build their services from the testing types.
#include "PlanningTesting.hpp"

#include <QCoreApplication>

Q_COREAPP_STARTUP_FUNCTION(registerPlanningTestingTypes)
