// The calendar and reminders gallery pages build their services from the testing types.
#include "CalendarTesting.hpp"

#include <QCoreApplication>

Q_COREAPP_STARTUP_FUNCTION(registerCalendarTestingTypes)
