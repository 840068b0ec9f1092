/*
 * Gives a client its proxy and silence limit before a request, the proxy being chosen for each
 * address.
 */
#include "platform/networksettings.h"

void NetworkSettings::prepare(THttpCli &client, const std::string &url) const
{
    // Calling an empty std::function would throw, so it is tested first.
    const ProxySettings proxy = proxyFor ? proxyFor(url) : ProxySettings{};
    client.setProxy(proxy.server, proxy.port);
    client.setTimeout(silenceLimit);
}

std::function<ProxySettings(const std::string &url)> fixedProxy(ProxySettings proxy)
{
    return [proxy = std::move(proxy)](const std::string &) { return proxy; };
}
