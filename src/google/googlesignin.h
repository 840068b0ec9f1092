#pragma once

#include "google/oauthclient.h"
#include "platform/networksettings.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QOAuth2AuthorizationCodeFlow;
class SignInReplies;

// Signs a user in to Google as an installed application does: the consent page opens in the
// browser, Google sends the browser back to a loopback address on 127.0.0.1 that this object
// listens on, and the code it brings is exchanged, with the PKCE verifier that only this
// object knows, for a refresh token, which goes to the secret store and nowhere else. Only the
// return that brings the state this object sent counts, and the exchange follows no redirection.
class GoogleSignIn : public QObject
{
    Q_OBJECT

public:
    GoogleSignIn(OAuthClient client, QUrl authorizationAddress, QUrl tokenAddress, const NetworkSettings &network,
                 QObject *parent = nullptr);
    ~GoogleSignIn() override;

    void start();
    // Whether the loopback address still waits for the browser.
    bool listening() const;

Q_SIGNALS:
    // The consent page, to open in the user's browser.
    void openBrowser(const QUrl &address);
    // account: the address the user signed in with; problem: why the sign-in failed, empty when
    // it did not. Told once, from the event loop.
    void finished(const QString &account, const QString &problem);

private:
    void granted();
    void end(const QString &account, const QString &problem);

    std::unique_ptr<QOAuth2AuthorizationCodeFlow> m_flow;
    SignInReplies *m_replies = nullptr; // the flow's
    QByteArray m_verifier;
    bool m_ended = false;
};
