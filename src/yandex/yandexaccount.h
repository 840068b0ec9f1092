#pragma once

#include "webmaster/owneraccount.h"

// The Yandex OAuth token, and the host of Yandex Webmaster.
extern const OwnerAccount kYandexAccount;
