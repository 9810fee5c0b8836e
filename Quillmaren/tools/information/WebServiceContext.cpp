#include "tools/information/WebServiceContext.hpp"

#include "Clock.hpp"
#include "Region.hpp"
#include "shell/QtScheduler.hpp"
#include "storage/PersistWriter.hpp"
#include "storage/UserDefaults.hpp"

WebServiceContext WebServiceContext::completed() const
{
    Q_ASSERT(web);
    WebServiceContext context = *this;
    if (!context.scheduler)
        context.scheduler = &QtScheduler::main();
    if (!context.clock)
        context.clock = &Clock::system();
    if (!context.defaults)
        context.defaults = &UserDefaults::standard();
    if (!context.saves)
        context.saves = &PersistWriter::shared();
    if (!context.region)
        context.region = [] { return Region::locale(); };
    return context;
}

QLocale WebServiceContext::currentRegion() const
{
    return region ? region() : Region::locale();
}
