/*
 * Answers for an account that rests on one stored credential, passing most questions to the free
 * functions for credentials. check() reads the secret and, only if there is one, hands it to the
 * trial function given at construction.
 */
#include "webmaster/owneraccount.h"

#include "platform/secretstore.h"

// Holds a reference to the credential and a view of the fields, not copies, so both must outlive
// the account.
OwnerAccount::OwnerAccount(const OwnerCredential &credential, std::string defaultApi, std::span<const SiteField> fields,
                           Trial trial)
    : m_credential(credential)
    , m_defaultApi(std::move(defaultApi))
    , m_fields(fields)
    , m_trial(trial)
{
}

std::vector<std::string> OwnerAccount::secretNames() const
{
    return {std::string(m_credential.secretName)};
}

std::string OwnerAccount::apiAddress(const TIniFile &catalogue) const
{
    return ::apiAddress(catalogue, m_credential, m_defaultApi);
}

bool OwnerAccount::credentialSet(const SiteAccounts &) const
{
    return ::credentialSet(m_credential);
}

AccountCheck OwnerAccount::check(const AccountCheckContext &context) const
{
    AccountCheck check;
    check.label = m_credential.label;
    std::string problem;
    const std::string secret = storedCredential(m_credential, problem);
    check.set = !secret.empty();
    // An empty secret without a problem counts as unreachable when the settings remember it as
    // set, else simply as not set.
    if (!check.set) {
        if (!problem.empty())
            check.problem = problem;
        else if (::credentialSet(m_credential))
            check.problem = unreachableSecret(m_credential.labelWords()).in(Wording::English);
        return check;
    }
    // Set before the trial, which may take it back.
    check.checked = true;
    m_trial(context, apiAddress(context.catalogue), secret, check);
    return check;
}
