#pragma once

#include "submit/siteinfo.h"

#include <string>

// Where a key file lets IndexNow engines take pages: on its host and port, inside its folder;
// http and https may mix, as IndexNow allows, unless the key file lies in a folder of its
// own, whose addresses all begin with its scheme.
class KeyScope
{
public:
    struct Place {
        std::string scheme;
        std::string host; // lower case, in its ASCII form
        std::string port; // empty for the scheme's own
        std::string folder;
    };

    explicit KeyScope(const std::string &keyLocation);

    const std::string &host() const { return m_place.host; }
    // Why IndexNow engines may not take the address (in its ASCII form); empty when they may.
    std::string problemOf(const std::string &address) const;
    bool covers(const std::string &address) const { return problemOf(address).empty(); }

private:
    Place m_place;
};

// The host whose pages IndexNow engines take for the site, the key file's: lower case, in its
// ASCII form; empty when the site has no address.
std::string keyHost(const SiteInfo &site);
