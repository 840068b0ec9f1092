#pragma once

#include <QTemporaryDir>

// A user signed in to Google for as long as this lives: an OAuth client and a refresh token of
// the test's own, in a secrets file of the test's, never in the desktop's secret store.
class GoogleSignedIn
{
public:
    GoogleSignedIn();
    ~GoogleSignedIn();
    GoogleSignedIn(const GoogleSignedIn &) = delete;
    GoogleSignedIn &operator=(const GoogleSignedIn &) = delete;

private:
    QTemporaryDir m_secrets;
};
