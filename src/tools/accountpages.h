#pragma once

#include "tools/accountpage.h"

#include <vector>

// The pages of the Accounts dialog, one for each way of submitting that has an account, in the
// order the site file keeps them; each one a child of parent.
std::vector<AccountPage *> makeAccountPages(const AccountPageContext &context, QWidget *parent);
