#pragma once

#include "platform/httpcli.h"
#include "platform/productinfo.h"
#include "platform/proxysettings.h"
#include "platform/usersettings.h"

#include <chrono>
#include <functional>
#include <string>

// How every client of the program reaches the network: the proxy for each address, how long
// a connection may stay silent, how long the requests of the program's own may take as a
// whole, and the name they give.
struct NetworkSettings {
    std::function<ProxySettings(const std::string &url)> proxyFor; // none: no proxy
    std::chrono::seconds silenceLimit{0};                          // 0: none, as the window has always had
    TimeLimits limits;
    std::string userAgent = programUserAgent();

    // Sets the client for a request to the address.
    void prepare(THttpCli &client, const std::string &url) const;
    // A request of the program's own to a peer ("site", "engine"), its answer kept up to
    // bodyLimit bytes.
    OwnRequest ownRequest(std::string peer, qint64 bodyLimit, std::chrono::seconds timeLimit) const
    {
        OwnRequest own;
        own.userAgent = userAgent;
        own.peer = std::move(peer);
        own.bodyLimit = bodyLimit;
        own.timeLimit = timeLimit;
        return own;
    }
};

// The same proxy for every address.
std::function<ProxySettings(const std::string &url)> fixedProxy(ProxySettings proxy);
