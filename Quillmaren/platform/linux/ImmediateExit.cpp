#include "platform/linux/ImmediateExit.hpp"

#include <climits>
#include <cstdio>
#include <unistd.h>

void exitImmediately(int status)
{
    std::fflush(nullptr);
    ::close_range(3, UINT_MAX, 0);
    ::_exit(status);
}
