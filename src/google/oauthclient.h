#pragma once

#include <optional>
#include <string>

// The OAuth client of a Google Cloud desktop application, by which the program asks a user's
// consent: the user's own (its ID a setting, its secret in the secret store), else the one a
// distributor built in. The project ships none.
struct OAuthClient {
    std::string id;
    std::string secret;
};

std::optional<OAuthClient> googleOAuthClient();
// Keeps the user's own client; false, with the problem, when the secret cannot be stored.
bool keepGoogleOAuthClient(const OAuthClient &client, std::string &problem);

// Where the refresh token of the user's Google sign-in is kept in the secret store, and the
// settings key of the account it belongs to (an address, no secret).
inline constexpr const char *kGoogleRefreshTokenName = "google-refresh-token";
inline constexpr const char *kGoogleAccountKey = "Google/Account";

// Whether the user signed in to Google, as the settings remember it without the secret store.
bool googleSignedIn();
inline constexpr const char *kGoogleClientSecretName = "google-client-secret";
