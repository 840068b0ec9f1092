#pragma once

#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "platform/redaction.h"
#include "submit/enginerequest.h"

#include <QByteArray>
#include <QJsonValue>

#include <functional>

#include <optional>
#include <string>

// The most of an answer that a request of the program's own keeps, by what answers: an engine
// (IndexNow, the webmaster APIs, Search Console), or a token service (a few hundred bytes).
inline constexpr qint64 kAnswerLimit = 1024 * 1024;
inline constexpr qint64 kTokenAnswerLimit = 64 * 1024;

// What a webmaster API answered outside a run: its status and body, or why no answer came.
struct ApiAnswer {
    int status = 0;
    QByteArray body;
    std::string errorText; // empty when the status was a success
    bool bodyCut = false;  // the body went past the request's limit, which was all it kept
};

// The address with name=value added to its query, the value percent-encoded.
std::string withQueryItem(const std::string &url, const std::string &name, const std::string &value);

// Why the client's last request, one that carried a credential, failed: its status without the
// server's reason phrase (which may echo what the request carried), else the client's own
// words, with the secrets hidden.
std::string credentialedErrorText(const THttpCli &client, const Redaction &secrets);

// Sends the request by its method, its reply into sink; a PUT goes only as a request of the
// program's own, anything else as a POST. Throws EHttpException when the request fails.
void sendByMethod(THttpCli &client, const EngineRequest &request, QIODevice &sink,
                  const std::optional<OwnRequest> &own);

// Whether the body of the client's last reply can be searched for secrets: it was neither cut
// at its limit nor compressed.
bool searchableReply(const THttpCli &client, const QByteArray &body);

// A count an answer gives (a number, or a number written as a string, as Google writes its 64-bit
// ones): nothing when it is missing, negative, fractional or beyond reason, for then it counts
// nothing.
std::optional<qint64> countIn(const QJsonValue &value);

// One request of the program's own, which carries the credential the secrets hold when there are
// any, as the settings say to reach the network (used by Tools, Accounts…, the check of the
// stored credentials, a key file's check). The body and the error text keep none of the
// secrets; with secrets, a body that cannot be searched for them (compressed, cut at its limit)
// is left out.
ApiAnswer callApi(THttpCli &client, const NetworkSettings &network, const EngineRequest &request, OwnRequest own,
                  const Redaction &secrets);

// How such a call goes out: through a client of its own, or through a run, which Skip and Stop end.
using ApiCaller =
    std::function<ApiAnswer(const EngineRequest &request, const OwnRequest &own, const Redaction &secrets)>;
// The client and the settings must outlive the caller.
ApiCaller callerThrough(THttpCli &client, const NetworkSettings &network);
