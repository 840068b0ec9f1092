#pragma once

#include "catalogue/inifile.h"

#include <string>
#include <vector>

// Where the program reaches Google: the Search Console API, the consent page and the token
// service, as the first Google Search Console engine of the catalogue names them (Action,
// AuthorizationAddress, TokenAddress), else Google's own.
struct GoogleAddresses {
    std::string api = "https://www.googleapis.com/webmasters/v3/";
    std::string authorization = "https://accounts.google.com/o/oauth2/v2/auth";
    std::string token = "https://oauth2.googleapis.com/token";
};

inline constexpr const char *kGoogleProtocol = "GoogleSearchConsole";

GoogleAddresses googleAddresses(const TIniFile &catalogue, const std::vector<std::string> &captions);
