/*
 * Takes in the two answers of a sign-in and passes each on as a signal. The loopback listener
 * hands the browser's values to returned(), which compares the state and emits callbackReceived;
 * networkReplyFinished() leaves a 2xx token answer to the base class and boils any other down to
 * tokenServiceRefused.
 */
#include "google/signinreplies.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QOAuthHttpServerReplyHandler>

SignInReplies::SignInReplies(QString state, QObject *parent)
    : QOAuthOobReplyHandler(parent)
    , m_listener(new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, this))
    , m_state(std::move(state))
{
    connect(m_listener, &QAbstractOAuthReplyHandler::callbackReceived, this, &SignInReplies::returned);
}

QString SignInReplies::callback() const
{
    return m_listener->callback();
}

bool SignInReplies::listening() const
{
    return m_listener->isListening();
}

void SignInReplies::returned(const QVariantMap &values)
{
    if (m_returned || values.value(QStringLiteral("state")).toString() != m_state)
        return;
    // Set before the queued call runs, so a second return with the right state that comes in
    // between is dropped.
    m_returned = true;
    QMetaObject::invokeMethod(
        this,
        [this, values] {
        m_listener->close();
        Q_EMIT callbackReceived(values);
        },
        Qt::QueuedConnection);
}

void SignInReplies::networkReplyFinished(QNetworkReply *reply)
{
    // Without an HTTP answer the attribute is empty and the status becomes 0, which takes the
    // refusal path.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299) {
        QOAuthOobReplyHandler::networkReplyFinished(reply);
        return;
    }
    // A body that is not JSON parses to an empty object, so the error is then empty.
    const QString error = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("error")).toString();
    QMetaObject::invokeMethod(
        this, [this, status, error] { Q_EMIT tokenServiceRefused(status, error); }, Qt::QueuedConnection);
}
