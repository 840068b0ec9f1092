#pragma once

#include <QString>

#include <string>

// Why a file that holds a secret (a service account's key, stored tokens) is not to be used:
// others than its owner may read or change it, as ssh refuses such a private key. The text
// names the file and the command that makes it its owner's alone; empty when the file is fine.
std::string secretFileExposure(const QString &fileName, const std::string &what);
