#pragma once

#include "indexnow/indexnowpages.h"

#include <cstddef>
#include <string>
#include <vector>

// The most addresses IndexNow takes in one request.
inline constexpr std::size_t kIndexNowBatchSize = 10000;

// One request: its JSON body {"host":...,"key":...,"keyLocation":...,"urlList":[...]} and how
// many addresses it carries, at most kIndexNowBatchSize, the pages taken in their order.
struct IndexNowBatch {
    std::string body;
    std::size_t addresses = 0;
};
std::vector<IndexNowBatch> indexNowBatches(const IndexNowPages &site, const std::vector<Page> &pages);
