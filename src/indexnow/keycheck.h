#pragma once

#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "platform/phrase.h"
#include "submit/apicall.h"
#include "submit/siteinfo.h"

#include <string>

// Where IndexNow engines read the site's key: the key location the site file names, else
// /<key>.txt at the root of the site's address (in its ASCII form).
std::string keyFileAddress(const SiteInfo &site);

struct KeyCheck {
    bool passed = false;
    Phrase verdict;     // what was found, and what to do when the check failed
    int statusCode = 0; // of the key file's reply; 0 when none came
};

// The most a key file may hold: a key and some white space.
inline constexpr qint64 kKeyFileLimit = 1024;

// Reads the key file: the check passes when it answers 200 with the key as its whole text,
// white space around it aside. Without a key, with one that is no IndexNow key, or with an
// address that no request may carry, nothing is read; a reading that takes longer than the
// answers' time limit as a whole fails.
KeyCheck checkIndexNowKey(const ApiCaller &call, const SiteInfo &site, const NetworkSettings &network);
