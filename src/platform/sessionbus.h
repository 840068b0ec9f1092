#pragma once

#include <chrono>
#include <string>

// Whether the session bus that DBUS_SESSION_BUS_ADDRESS names answers a client's first words of
// its authentication within the limit: a bus that accepts a connection and never answers would
// hold the program in the bus library's own wait, which no time limit reaches. Empty when it
// answers (or is reached some other way than a local socket), else why it is out of reach.
std::string sessionBusTrouble(std::chrono::milliseconds limit);
