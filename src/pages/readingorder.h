#pragma once

#include "pages/indexreadings.h"
#include "pages/page.h"

#include <string>
#include <unordered_map>
#include <vector>

// The pages in the order an engine's day of index readings goes to them: first those changed
// since they were last read (their moment, the <lastmod> or when the engine took them, is
// later), then those never read, then the longest unchecked; each address once.
std::vector<std::string> readingOrder(const std::vector<Page> &pages,
                                      const std::unordered_map<std::string, IndexReading> &before);
