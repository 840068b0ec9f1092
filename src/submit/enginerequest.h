#pragma once

#include <cstddef>
#include <string>

// What an engine is sent: a GET of an address, a POST or a PUT of a body to it, or nothing
// when the method is none of them.
struct EngineRequest {
    enum class Method { Get, Post, Put, Unsupported };

    Method method = Method::Unsupported;
    std::string url;
    std::string action;        // the section's Action, the form data not added: where batches go
    std::string body;          // POST and PUT only
    std::string contentType;   // POST and PUT only; empty: form data
    std::size_t addresses = 1; // how many of the site's addresses the request submits
};
