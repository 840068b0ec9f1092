#pragma once

#include "catalogue/inifile.h"
#include "submit/siteinfo.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// What an engine's form becomes: a GET of the action address with the form data as its
// query, a POST of the form data to it, or nothing sent when the method is neither.
struct EngineRequest {
    enum class Method { Get, Post, Unsupported };

    Method method = Method::Unsupported;
    std::string url;
    std::string action;        // the section's Action, the form data not added: where IndexNow batches go
    std::string body;          // POST only
    bool indexNow = false;     // the section says Protocol=IndexNow: its answers have IndexNow's meanings
    std::string contentType;   // POST only; empty: form data
    std::size_t addresses = 1; // how many of the site's addresses the request submits
};

// The request of the engine's section of the catalogue, its form values filled from the
// site; nothing when the section has no Action or no Method, which leaves the engine out.
// Field names and values are form encoded in the engine's charset (Charset=UTF-8, else the
// Windows code page); the engine category is asked for only when a value names it.
std::optional<EngineRequest> buildEngineRequest(const TIniFile &catalogue, const std::string &engineSection,
                                                const SiteValues &site,
                                                const std::function<std::string()> &engineCategory);
