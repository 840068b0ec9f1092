#pragma once

#include "pages/pagechecks.h"
#include "platform/networksettings.h"
#include "submit/pagechecker.h"

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Checks pages on several connections at once, each with a client and a checker of its own in
// a thread of its own, taking the next page as it is done with one. The caller's thread keeps
// dispatching its events meanwhile and is told how many are done. stop ends the checks between
// pages; a page left unchecked says so.
std::vector<PageCheck> checkInParallel(const std::vector<std::pair<std::string, const KeptCheck *>> &pages,
                                       const NetworkSettings &network, const PageChecker::Limits &limits,
                                       int connections, const std::atomic<bool> &stop,
                                       const std::function<void(std::size_t done)> &progress);
