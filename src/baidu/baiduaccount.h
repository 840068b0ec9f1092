#pragma once

#include "webmaster/owneraccount.h"

// The Baidu token, and the site as Baidu's search resource platform verified it.
extern const OwnerAccount kBaiduAccount;
