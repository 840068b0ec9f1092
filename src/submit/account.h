#pragma once

#include "catalogue/inifile.h"
#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "submit/siteinfo.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whether a credential of the secret store still works, as one cheap call to its engine tells.
struct AccountCheck {
    std::string label; // the credential, as the program names it
    bool set = false;
    bool checked = false;               // false when it could not be tried (see note)
    std::optional<std::string> problem; // why it does not work
    std::string note;                   // why it was not tried
};

// What an account is checked with: the catalogue, which names where its engine's API is; the
// site as the site file names it, with the Google key file that the command line may name in
// its place; and the network.
struct AccountCheckContext {
    const TIniFile &catalogue;
    const SiteInfo &site;
    const NetworkSettings &network;
    THttpCli &client;
};

// The account half of a way of submitting that takes a site from its verified owner: what the
// site file keeps for it, the names its secrets have in the secret store, where its engine's
// API is, and whether its credential works.
class SubmissionAccount
{
public:
    virtual ~SubmissionAccount() = default;

    // The Protocol= of its engines' sections of the catalogue.
    virtual std::string_view protocol() const = 0;
    // Its rows of the site file, after the site's own; never a secret.
    virtual std::span<const SiteField> siteFields() const = 0;
    virtual std::vector<std::string> secretNames() const = 0;
    // Where its engine's API is: as the catalogue's first engine of its kind names it, else the
    // engine's own address.
    virtual std::string apiAddress(const TIniFile &catalogue) const = 0;
    virtual AccountCheck check(const AccountCheckContext &context) const = 0;
    // Whether the user has set a credential for the site, as the user's settings and the site
    // tell it without the secret store (which may ask to be unlocked).
    virtual bool credentialSet(const SiteAccounts &accounts) const = 0;
    // Whether its engines are ticked for the site: the credential is set, and the site names
    // what the engine needs before anything can go.
    virtual bool ready(const SiteAccounts &accounts) const { return credentialSet(accounts); }
};
