#pragma once

#include "submit/account.h"
#include "webmaster/ownercredential.h"

// The account of an engine that takes the site from its verified owner with one credential of
// the secret store (an API key or a token): set when the store holds it, then tried with one
// cheap call.
class OwnerAccount : public SubmissionAccount
{
public:
    // Tries the secret at the API: sets the check's problem when it does not work, or leaves it
    // unchecked with a note when it cannot be tried.
    using Trial = void (*)(const AccountCheckContext &context, const std::string &api, const std::string &secret,
                           AccountCheck &check);

    OwnerAccount(const OwnerCredential &credential, std::string defaultApi, std::span<const SiteField> fields,
                 Trial trial);

    std::string_view protocol() const override { return m_credential.protocol; }
    std::span<const SiteField> siteFields() const override { return m_fields; }
    std::vector<std::string> secretNames() const override;
    std::string apiAddress(const TIniFile &catalogue) const override;
    AccountCheck check(const AccountCheckContext &context) const override;
    bool credentialSet(const SiteAccounts &accounts) const override;

private:
    const OwnerCredential &m_credential;
    const std::string m_defaultApi;
    const std::span<const SiteField> m_fields;
    const Trial m_trial;
};
