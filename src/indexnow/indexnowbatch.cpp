/*
 * Cuts the page list into consecutive slices and writes each as a complete JSON body, with the
 * site's host, key and key location repeated in each. The JSON is written by hand into one string,
 * with the values escaped on the way.
 */
#include "indexnow/indexnowbatch.h"

#include <algorithm>
#include <string_view>

namespace {

void appendJsonString(std::string &json, std::string_view value)
{
    static constexpr char kHex[] = "0123456789abcdef";
    json += '"';
    for (const char c : value) {
        // Where char is signed, a UTF-8 byte above 0x7F would be negative and pass for a control
        // character; as unsigned it is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 0xF];
        } else {
            json += c;
        }
    }
    json += '"';
}

} // namespace

std::vector<IndexNowBatch> indexNowBatches(const IndexNowPages &site, const std::vector<Page> &pages)
{
    std::vector<IndexNowBatch> batches;
    // 25000 pages give batches of 10000, 10000 and 5000; an empty list gives none.
    for (std::size_t first = 0; first < pages.size(); first += kIndexNowBatchSize) {
        const std::size_t end = std::min(pages.size(), first + kIndexNowBatchSize);
        std::string json = "{\"host\":";
        appendJsonString(json, site.host);
        json += ",\"key\":";
        appendJsonString(json, site.key);
        json += ",\"keyLocation\":";
        appendJsonString(json, site.keyLocation);
        json += ",\"urlList\":[";
        for (std::size_t i = first; i < end; ++i) {
            if (i > first)
                json += ',';
            appendJsonString(json, pages[i].address);
        }
        json += "]}";
        batches.push_back({std::move(json), end - first});
    }
    return batches;
}
