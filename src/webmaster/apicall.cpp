/*
 * Sends one API request through the caller's client and returns status, body and error text
 * together, so that an HTTP failure is a result to examine and not an exception.
 */
#include "webmaster/apicall.h"

#include "platform/errors.h"

#include <QBuffer>
#include <QUrl>

std::string withQueryItem(const std::string &url, const std::string &name, const std::string &value)
{
    // The value "a b" for q turns "p" into "p?q=a%20b"; a further item is joined with "&". The
    // name is not encoded, so it must already suit a query.
    return url + (url.find('?') == std::string::npos ? "?" : "&") + name + "="
        + QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
}

ApiAnswer callApi(THttpCli &client, const NetworkSettings &network, const EngineRequest &request, const OwnRequest &own)
{
    QBuffer reply;
    reply.open(QIODevice::WriteOnly);
    network.prepare(client, request.url);
    ApiAnswer answer;
    try {
        if (request.method == EngineRequest::Method::Get) {
            client.Get(request.url, reply, own);
        } else {
            QBuffer body;
            body.setData(request.body.data(), static_cast<qsizetype>(request.body.size()));
            body.open(QIODevice::ReadOnly);
            client.Post(request.url, body, reply, request.contentType, own);
        }
    } catch (const EHttpException &) {
        answer.errorText = client.errorText();
    }
    // Read after success and failure alike, so an error answer keeps whatever body was received.
    answer.status = client.lastOutcome().statusCode;
    answer.body = reply.data();
    return answer;
}
