#pragma once

#include "catalogue/inifile.h"
#include "platform/networksettings.h"
#include "submit/siteinfo.h"
#include "webmaster/ownercredential.h"

#include <optional>
#include <string>
#include <vector>

// Whether a credential of the secret store still works, as one cheap call to its engine tells.
struct AccountCheck {
    std::string label; // the credential, as the program names it
    bool set = false;
    bool checked = false;               // false when it could not be tried (see note)
    std::optional<std::string> problem; // why it does not work
    std::string note;                   // why it was not tried
};

// Each credential in turn, with the engines' addresses as the catalogue names them and the
// site as the site file names it (Baidu's token is tried for its site): Google's (the service
// account of googleKeyFile when it names one, else the user's sign-in) with a token and the list
// of its properties, then the webmaster APIs'.
std::vector<AccountCheck> checkAccounts(const TIniFile &catalogue, const SiteInfo &site,
                                        const std::string &googleKeyFile, const NetworkSettings &network);
