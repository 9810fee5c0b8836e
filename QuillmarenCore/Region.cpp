#include "Region.hpp"

namespace Region {

QLocale locale(const QLocale& system, const QLocale& current)
{
    if (system.language() == QLocale::C || system.territory() == QLocale::AnyTerritory)
        return current;
    return system;
}

} // namespace Region
