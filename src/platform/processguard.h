#pragma once

#include <QString>

// What the process does about the secrets it holds, and the few facts of the user's session it
// needs for them.

// From the first secret read on, the process is not dumpable: no core file and no other
// process of the user's may read its memory.
void keepSecretsFromCoreDumps();
// Whether the process is kept from core dumps.
bool secretsKeptFromCoreDumps();

// The user's numeric id, as the system's runtime folder (/run/user/ID) names it.
QString userId();
// Whether the path is a socket of the user's.
bool isOwnSocket(const QString &path);
