#pragma once

#include "shell/Tool.hpp"

#include <QStringList>

// The raw values of tools in their order, for comparing an order with a list of names.
inline QStringList toolNames(const QList<Tool>& tools)
{
    QStringList names;
    for (Tool tool : tools)
        names << tool.rawValue();
    return names;
}
