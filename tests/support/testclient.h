#pragma once

#include "platform/httpcli.h"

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
