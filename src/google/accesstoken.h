#pragma once

#include "google/oauthclient.h"
#include "google/serviceaccount.h"
#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "submit/apicall.h"

#include <optional>
#include <string>

// A bearer token and when it stops being good (milliseconds since 1970).
struct AccessToken {
    std::string value;
    qint64 expiresAtMs = 0;

    // Good for a minute more at least.
    bool usableAt(qint64 nowMs) const { return !value.empty() && nowMs < expiresAtMs - 60000; }
};

// Exchanges the account's signed assertion at its token address for an access token of the
// scope. Nothing when that failed: then problem says why, naming neither the key nor a token,
// and code holds the HTTP status (0 when none came).
std::optional<AccessToken> serviceAccountToken(const ApiCaller &call, const NetworkSettings &network,
                                               const ServiceAccount &account, const std::string &scope,
                                               std::string &problem, int &code);

// The same for a user who signed in: the refresh token exchanged at the token address.
std::optional<AccessToken> refreshedToken(const ApiCaller &call, const NetworkSettings &network,
                                          const std::string &tokenAddress, const OAuthClient &oauthClient,
                                          const std::string &refreshToken, std::string &problem, int &code);
