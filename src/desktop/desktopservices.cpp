/*
 * Holds the one set of services the whole program shares; install() must come before the first
 * instance(), which otherwise ends the program through qFatal.
 */
#include "desktop/desktopservices.h"

namespace {

std::unique_ptr<DesktopServices> &installedServices()
{
    static std::unique_ptr<DesktopServices> services;
    return services;
}

} // namespace

DesktopServices &DesktopServices::instance()
{
    auto &services = installedServices();
    if (!services)
        qFatal("no desktop services are installed");
    return *services;
}

void DesktopServices::install(std::unique_ptr<DesktopServices> services)
{
    installedServices() = std::move(services);
}
