#pragma once

#include "platform/httpcli.h"
#include "platform/networksettings.h"
#include "submit/enginerequest.h"

#include <QByteArray>

#include <string>

// What a webmaster API answered outside a run: its status and body, or why no answer came.
struct ApiAnswer {
    int status = 0;
    QByteArray body;
    std::string errorText; // empty when the status was a success
};

// The address with name=value added to its query, the value percent-encoded.
std::string withQueryItem(const std::string &url, const std::string &name, const std::string &value);

// One request of the program's own, as the settings say to reach the network (used by Tools,
// Accounts… and by the check of the stored credentials).
ApiAnswer callApi(THttpCli &client, const NetworkSettings &network, const EngineRequest &request,
                  const OwnRequest &own);
