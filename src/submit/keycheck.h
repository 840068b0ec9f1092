#pragma once

#include "platform/httpcli.h"
#include "submit/siteinfo.h"

#include <string>

// Where IndexNow engines read the site's key: the key location the site file names, else
// /<key>.txt at the root of the site's address (in its ASCII form).
std::string keyFileAddress(const SiteInfo &site);

struct KeyCheck {
    bool passed = false;
    std::string verdict; // what was found, and what to do when the check failed
};

// Reads the key file: the check passes when it answers 200 with the key as its whole text,
// white space around it aside. Without a key, or with one that is no IndexNow key, nothing
// is read.
KeyCheck checkIndexNowKey(THttpCli &http, const SiteInfo &site);
