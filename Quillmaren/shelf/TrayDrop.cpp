#include "shelf/TrayDrop.hpp"

TrayDrop& TrayDrop::shared()
{
    static TrayDrop* shelf = new TrayDrop; // lives until the process ends
    return *shelf;
}

void TrayDrop::cleanExpired() {}

void TrayDrop::purgeDeleted() {}

void TrayDrop::waitForCleanup() {}
