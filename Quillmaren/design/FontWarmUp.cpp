#include "design/FontWarmUp.hpp"

#include "design/SymbolTable.hpp"

#include <QFontDatabase>

namespace FontWarmUp {

void run()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    (void)QFontDatabase::families();
    (void)SymbolTable::fontFamily();
}

} // namespace FontWarmUp
