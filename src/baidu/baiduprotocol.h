#pragma once

#include "webmaster/ownerprotocol.h"

#include <optional>
#include <string>

// Where Baidu takes a site's addresses, when the catalogue names no other.
inline constexpr const char *kBaiduApi = "http://data.zz.baidu.com/urls";
inline constexpr OwnerCredential kBaiduCredential{"Baidu", "baidu-token", QT_TRANSLATE_NOOP("Baidu", "Baidu token"),
                                                  "Baidu", "[token]"};

// Baidu's push of a site's addresses: the site's pages on the Baidu site that the site file
// names, at most 2,000 a request as lines of plain text, with the token of the site's owner
// (over https where Baidu answers there, else over the http it documents, which the run says);
// Baidu answers how many it took and how many more it takes today. When the day's quota is used
// up the rest waits for the next run, where it goes first.
class BaiduProtocol : public OwnerProtocol
{
public:
    explicit BaiduProtocol(ProgramFiles files);

    EnginePlan plan(const EngineTurn &turn, EngineExchange &exchange) override;
    Delivery send(const EngineTurn &turn, const EnginePlan &plan, EngineExchange &exchange) override;

private:
    // The batch with the token, over https when Baidu answers there (tried first, once a run),
    // else at its address.
    SendResult push(const EngineRequest &batch, std::size_t number, const OwnRequest &own, EngineExchange &exchange);
    void tellClearText(Delivery &delivery);

    bool m_overTls = false; // Baidu answered over https in this run
    bool m_inClear = false; // the token went over http
    bool m_clearTextTold = false;
};

// Whether Baidu takes the token for the site, asked with a push of no address (which takes
// nothing from the quota): nothing when it does, else what is wrong.
std::optional<std::string> baiduTokenProblem(THttpCli &client, const NetworkSettings &network,
                                             const std::string &action, const std::string &site,
                                             const std::string &token);
