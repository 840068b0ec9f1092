#pragma once

#include "platform/httpcli.h"
#include "platform/networksettings.h"

#include <chrono>

// How long a request of a test may go without progress, or take as a whole: long enough for a
// loaded machine, short enough that a server that misbehaves fails the test at once instead of
// holding up the suite until ctest gives up.
inline constexpr std::chrono::seconds kTestTimeLimit{10};

// The HTTP client of a test, with that limit.
class TestClient : public THttpCli
{
public:
    TestClient() { setTimeout(kTestTimeLimit); }
};

// How a test reaches its servers: without a proxy, with that limit everywhere.
inline NetworkSettings testNetwork()
{
    NetworkSettings network;
    network.silenceLimit = kTestTimeLimit;
    network.limits = {kTestTimeLimit, kTestTimeLimit};
    return network;
}
