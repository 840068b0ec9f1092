#pragma once

#include "webmaster/owneraccount.h"

// The Bing API key, and the site as Bing Webmaster Tools spells it.
extern const OwnerAccount kBingAccount;
