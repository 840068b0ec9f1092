/*
 * Sends one HTTP request and turns its outcome into an ApiAnswer. callApi lets the network
 * settings prepare the client, sends through sendByMethod into a memory buffer, then reads status
 * and body from the client's last outcome. A failed request raises no exception out of callApi for
 * an EHttpException: it becomes errorText. What is returned passes through the secrets first, or
 * is dropped where they could not be found.
 */
#include "submit/apicall.h"

#include "platform/errors.h"

#include <QBuffer>
#include <QUrl>

std::string withQueryItem(const std::string &url, const std::string &name, const std::string &value)
{
    return url + (url.find('?') == std::string::npos ? "?" : "&") + name + "="
        + QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
}

std::optional<qint64> countIn(const QJsonValue &value)
{
    // Up to this limit a double holds every whole number exactly, and the test against it precedes
    // the cast, since converting an out-of-range double to qint64 is undefined. The cast drops
    // fractions, so 2.5 becomes 2, differs and gives nothing, while "12" gives 12.
    constexpr double kLargest = 1e15;
    bool isNumber = value.isDouble();
    double number = value.toDouble();
    if (value.isString()) {
        const qint64 parsed = value.toString().toLongLong(&isNumber);
        number = static_cast<double>(parsed);
    }
    if (!isNumber || number < 0 || number > kLargest || number != static_cast<double>(static_cast<qint64>(number)))
        return std::nullopt;
    return static_cast<qint64>(number);
}

std::string credentialedErrorText(const THttpCli &client, const Redaction &secrets)
{
    const THttpCli::Outcome &outcome = client.lastOutcome();
    if (outcome.statusCode > 0 && client.errorText() == outcome.reasonPhrase)
        return "HTTP " + std::to_string(outcome.statusCode);
    return secrets.apply(client.errorText());
}

void sendByMethod(THttpCli &client, const EngineRequest &request, QIODevice &sink, const std::optional<OwnRequest> &own)
{
    if (request.method == EngineRequest::Method::Get)
        return client.Get(request.url, sink, own);
    QBuffer body;
    body.setData(request.body.data(), static_cast<qsizetype>(request.body.size()));
    body.open(QIODevice::ReadOnly);
    if (request.method == EngineRequest::Method::Put && own)
        return client.Put(request.url, body, sink, request.contentType, *own);
    client.Post(request.url, body, sink, request.contentType, own);
}

bool searchableReply(const THttpCli &client, const QByteArray &body)
{
    const THttpCli::Outcome &outcome = client.lastOutcome();
    return !outcome.bodyCut && !outcome.bodyEncoded && !body.startsWith("\x1f\x8b");
}

ApiAnswer callApi(THttpCli &client, const NetworkSettings &network, const EngineRequest &request, OwnRequest own,
                  const Redaction &secrets)
{
    // Set before sending, because the flag travels with the request and also picks the error
    // wording below. own is a copy, so the caller's stays unchanged.
    own.credentialed = !secrets.empty();
    QBuffer reply;
    reply.open(QIODevice::WriteOnly);
    network.prepare(client, request.url);
    ApiAnswer answer;
    try {
        sendByMethod(client, request, reply, own);
    } catch (const EHttpException &) {
        answer.errorText = own.credentialed ? credentialedErrorText(client, secrets) : client.errorText();
    }
    // Read after the catch, so a refused request, such as a 403, still gives its status and body
    // beside the error text.
    const THttpCli::Outcome &outcome = client.lastOutcome();
    answer.status = outcome.statusCode;
    answer.bodyCut = outcome.bodyCut;
    // A secret cut in two at the limit, or hidden by compression, would not match the search and
    // would slip through, so such a body stays empty.
    if (!own.credentialed || searchableReply(client, reply.data()))
        answer.body = secrets.apply(reply.data());
    return answer;
}

ApiCaller callerThrough(THttpCli &client, const NetworkSettings &network)
{
    return [&client, &network](const EngineRequest &request, const OwnRequest &own, const Redaction &secrets) {
        return callApi(client, network, request, own, secrets);
    };
}
