#pragma once

#include <QOAuthOobReplyHandler>
#include <QString>
#include <QVariantMap>

class QNetworkReply;
class QOAuthHttpServerReplyHandler;

// The replies of a sign-in: the browser's return to the loopback address, where any local
// process may knock, and the token service's answer. Of the returns only the first that brings
// the state this sign-in sent goes on, after which the address stops listening; the others,
// errors among them, change nothing. Everything goes on from the event loop, never from inside
// the handler that answers the browser. A token answer that is not a success is told as its
// status and its RFC 6749 error code alone.
class SignInReplies : public QOAuthOobReplyHandler
{
    Q_OBJECT

public:
    SignInReplies(QString state, QObject *parent = nullptr);

    QString callback() const override;
    void networkReplyFinished(QNetworkReply *reply) override;
    bool listening() const;

Q_SIGNALS:
    // error: the code the token service gave, empty when it gave none.
    void tokenServiceRefused(int status, const QString &error);

private:
    void returned(const QVariantMap &values);

    QOAuthHttpServerReplyHandler *m_listener;
    QString m_state;
    bool m_returned = false;
};
