#pragma once

// How Qt values print in GoogleTest's failure messages (instead of their raw bytes).

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
