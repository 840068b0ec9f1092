/*
 * Turns an engine's section of the catalogue into the request its form expects. The section's
 * Action and Method are read first, and without both of them there is no request. Otherwise the
 * numbered Input and Value entries are joined into form data, with placeholders filled from the
 * site.
 */
#include "submit/enginerequest.h"

#include "platform/ansi.h"
#include "platform/urlencoder.h"
#include "submit/placeholders.h"

#include <algorithm>

namespace {

std::string formData(const TIniFile &catalogue, const std::string &engineSection, const SiteValues &site,
                     const std::function<std::string()> &engineCategory)
{
    // The run counts the fields in one byte.
    const int fields = std::min(catalogue.readInteger(engineSection, "NumOfInputs", 0), 255);
    // A count of 0 or less leaves the data empty; a NumOfInputs of 300 stops at field 255.
    std::string data;
    for (int k = 1; k <= fields; ++k) {
        const std::string number = std::to_string(k);
        if (k > 1)
            data += '&';
        data += urlEncode(catalogue.readString(engineSection, "Input" + number, {}));
        data += '=';
        // Expanding comes before encoding, so what the site's values bring in is encoded too.
        data += urlEncode(
            expandPlaceholder(catalogue.readString(engineSection, "Value" + number, {}), site, engineCategory));
    }
    return data;
}

} // namespace

std::optional<EngineRequest> buildEngineRequest(const TIniFile &catalogue, const std::string &engineSection,
                                                const SiteValues &site,
                                                const std::function<std::string()> &engineCategory)
{
    const std::string action = catalogue.readString(engineSection, "Action", {});
    // Upper case lets "post" match "POST" below.
    const std::string method = ansi::upper(catalogue.readString(engineSection, "Method", {}));
    if (action.empty() || method.empty())
        return std::nullopt;
    std::string data = formData(catalogue, engineSection, site, engineCategory);
    if (method == "GET")
        return EngineRequest{EngineRequest::Method::Get, action + "?" + data, {}};
    if (method == "POST")
        return EngineRequest{EngineRequest::Method::Post, action, std::move(data)};
    // Any other method still gives a request, which a caller can tell from the nullopt of an
    // incomplete section.
    return EngineRequest{EngineRequest::Method::Unsupported, action, {}};
}
