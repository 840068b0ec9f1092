/*
 * Builds the request for an engine's form from its catalogue section. The numbered Input and Value
 * keys become one encoded string of name and value pairs, which then travels in the address or in
 * the body, depending on the method. An engine without an action or a method gets no request and
 * so no turn.
 */
#include "forms/formrequest.h"

#include "platform/ansi.h"
#include "platform/text.h"
#include "platform/urlencoder.h"
#include "submit/placeholders.h"

#include <algorithm>

namespace {

// The bytes the engine reads: UTF-8 when its section says Charset=UTF-8, else the Windows code
// page, where a character outside it goes as a numeric character reference.
std::string inCharset(const std::string &text, bool utf8)
{
    // Must run before urlEncode, which escapes the bytes it is given: "é" in UTF-8 is two bytes
    // and goes out as %C3%A9.
    return utf8 ? text : ansi::encodeWithReferences(text);
}

std::string formData(const TIniFile &catalogue, const std::string &engineSection, const SiteValues &site,
                     const std::function<std::string()> &engineCategory)
{
    const std::string charset = text::upper(catalogue.readString(engineSection, "Charset", {}));
    const bool utf8 = charset == "UTF-8" || charset == "UTF8";
    // The run counts the fields in one byte.
    const int fields = std::min(catalogue.readInteger(engineSection, "NumOfInputs", 0), 255);
    std::string data;
    // Keys are numbered from 1. With NumOfInputs=2 the result is Input1=Value1&Input2=Value2, each
    // part encoded; a count of zero or less gives empty data.
    for (int k = 1; k <= fields; ++k) {
        const std::string number = std::to_string(k);
        if (k > 1)
            data += '&';
        data += urlEncode(inCharset(catalogue.readString(engineSection, "Input" + number, {}), utf8));
        data += '=';
        // The placeholder is filled in before encoding, so an "&" or "=" in the site's own text is
        // escaped and cannot split the pair.
        data += urlEncode(inCharset(
            expandPlaceholder(catalogue.readString(engineSection, "Value" + number, {}), site, engineCategory), utf8));
    }
    return data;
}

} // namespace

std::optional<EngineRequest> buildFormRequest(const TIniFile &catalogue, const std::string &engineSection,
                                              const SiteValues &site,
                                              const std::function<std::string()> &engineCategory)
{
    const std::string action = catalogue.readString(engineSection, "Action", {});
    const std::string method = text::upper(catalogue.readString(engineSection, "Method", {}));
    // Checked before the data is built, so no engine category is asked for on behalf of an engine
    // that is left out.
    if (action.empty() || method.empty())
        return std::nullopt;
    std::string data = formData(catalogue, engineSection, site, engineCategory);
    EngineRequest request;
    request.action = action;
    if (method == "GET") {
        request.method = EngineRequest::Method::Get;
        // The question mark is always added: action "/add" with data "u=a" gives "/add?u=a", and
        // with no fields "/add?".
        request.url = action + "?" + data;
    } else {
        // Another method, such as PUT, still yields a request, but one marked Unsupported and
        // without a body.
        request.method = method == "POST" ? EngineRequest::Method::Post : EngineRequest::Method::Unsupported;
        request.url = action;
        if (method == "POST")
            request.body = std::move(data);
    }
    return request;
}

std::optional<EngineTurn> formTurn(const TIniFile &catalogue, const std::string &engineSection, const SiteValues &site,
                                   const std::function<std::string()> &engineCategory)
{
    auto request = buildFormRequest(catalogue, engineSection, site, engineCategory);
    if (!request)
        return std::nullopt;
    return EngineTurn{engineSection, site, std::move(*request), {}};
}
