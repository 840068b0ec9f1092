#include "desktop/desktopservices.h"

#include "desktop/qtdesktopservices.h"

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
        services = std::make_unique<QtDesktopServices>();
    return *services;
}

void DesktopServices::install(std::unique_ptr<DesktopServices> services)
{
    installedServices() = std::move(services);
}
