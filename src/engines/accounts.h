#pragma once

#include "submit/account.h"

#include <span>
#include <vector>

// The accounts of the ways of submitting, in the order the site file and the Accounts dialog
// keep them: Google's, then Bing's, Yandex's and Baidu's.
std::span<const SubmissionAccount *const> submissionAccounts();

// The account of the engine of a caption of the catalogue; none for the engines that need none.
const SubmissionAccount *engineAccount(const TIniFile &catalogue, const std::string &caption);
// Whether an engine of the catalogue is ticked when the program starts, before a site is known:
// it needs no account, or the user has set its credential (Google's: signed in).
bool tickedAtStart(const TIniFile &catalogue, const std::string &caption);

// Every value of a site file, in the order it is written: the site's own, then each account's.
std::vector<SiteField> siteFileFields();

// The names every account's secrets have in the secret store.
std::vector<std::string> accountSecretNames();

// Each credential in turn, tried with one cheap call: Google's (the service account of the
// site's key file when it names one, else the user's sign-in), then the webmaster APIs' (Baidu's
// token for the site the site file names).
std::vector<AccountCheck> checkAccounts(const TIniFile &catalogue, const SiteInfo &site,
                                        const NetworkSettings &network);
