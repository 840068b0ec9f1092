#pragma once

#include "submit/account.h"
#include "webmaster/ownercredential.h"

// The account of an engine that takes the site from its verified owner with one credential of
// the secret store (an API key or a token): set when the store holds it, then tried with one
// cheap call.
class OwnerAccount : public SubmissionAccount
{
public:
    OwnerAccount(const OwnerCredential &credential, std::string defaultApi);

    std::string_view protocol() const override { return m_credential.protocol; }
    std::vector<std::string> secretNames() const override;
    std::string apiAddress(const TIniFile &catalogue) const override;
    AccountCheck check(const AccountCheckContext &context) const override;
    bool credentialSet(const SiteAccounts &accounts) const override;

protected:
    // Tries the credential at the API: sets the check's problem when it does not work, or
    // leaves it unchecked with a note when it cannot be tried.
    virtual void tryCredential(const AccountCheckContext &context, const std::string &api, const std::string &secret,
                               AccountCheck &check) const = 0;

private:
    const OwnerCredential &m_credential;
    const std::string m_defaultApi;
};
