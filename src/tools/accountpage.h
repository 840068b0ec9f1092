#pragma once

#include "catalogue/inifile.h"
#include "platform/networksettings.h"
#include "submit/siteinfo.h"

#include <QString>

#include <string>

class QLineEdit;
class QWidget;
struct OwnerCredential;

// What a page of the Accounts dialog reaches its engine with.
struct AccountPageContext {
    const TIniFile &catalogue; // where the engine's API is
    NetworkSettings network;
};

// A page of the Accounts dialog: the account of one way of submitting, shown from what the site
// file keeps for it and from the secret store, and kept back to both on OK.
class AccountPage
{
public:
    virtual ~AccountPage() = default;

    virtual QWidget *widget() = 0;
    virtual void load(const SiteAccounts &accounts) = 0;
    // Keeps the page's part of the site's accounts, and its secrets as typed in the secret
    // store (forgetting each one that was cleared); false with the problem.
    virtual bool keep(SiteAccounts &accounts, std::string &problem) = 0;
};

// The text of an edit as the user typed it, without the blanks around it.
std::string typedText(const QLineEdit *edit);
// The credential in the secret store, empty when there is none or the store cannot be read.
QString storedSecret(const OwnerCredential &credential);
