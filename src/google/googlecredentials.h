#pragma once

#include "google/accesstoken.h"
#include "google/oauthclient.h"
#include "google/serviceaccount.h"
#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "platform/phrase.h"
#include "platform/redaction.h"

#include <optional>
#include <string>
#include <vector>

// Who the program is at Google: the service account of a key file, else the user who signed
// in (the refresh token in the secret store); and the access token it has, kept until it
// expires.
class GoogleCredentials
{
public:
    // keyFile: the site's service account key file, empty for the user's sign-in;
    // tokenAddress: where a user's access is renewed. False, with the refusal, when there
    // are no credentials.
    bool prepare(const std::string &keyFile, const std::string &tokenAddress, Phrase &refusal);

    // An access token, a new one when the last has expired or forceNew; nothing, with the
    // problem and the HTTP status, when Google gave none.
    std::optional<std::string> accessToken(const ApiCaller &call, const NetworkSettings &network, bool forceNew,
                                           std::string &problem, int &code);

    // The secrets that the credentials hold, as a text made from an answer is to hide them.
    const Redaction &secrets() const { return m_secrets; }

    // The service account's address; empty for a user's sign-in.
    std::string serviceAccount() const { return m_account ? m_account->clientEmail : std::string(); }

private:
    std::string m_keyFile; // whose account m_account is
    std::optional<ServiceAccount> m_account;
    std::string m_tokenAddress;
    std::optional<OAuthClient> m_oauthClient;
    std::string m_refreshToken;
    AccessToken m_token;
    Redaction m_secrets;
};

// The properties in Search Console that the credentials reach ("https://www.example.com/",
// "sc-domain:example.com"); nothing, with the problem, when Google did not list them.
std::optional<std::vector<std::string>> googleProperties(THttpCli &client, const NetworkSettings &network,
                                                         const std::string &api, GoogleCredentials &credentials,
                                                         std::string &problem);
