// The planning pages' gallery renders build their services from the planning fixture.
#include "PlanningFixture.hpp"

#include <QCoreApplication>

Q_COREAPP_STARTUP_FUNCTION(registerPlanningTestingTypes)
