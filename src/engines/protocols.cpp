/*
 * Turns the protocol name of a catalogue section into the object that carries out the submission,
 * which the caller then owns.
 */
#include "engines/protocols.h"

#include "baidu/baiduprotocol.h"
#include "bing/bingapi.h"
#include "bing/bingprotocol.h"
#include "forms/formprotocol.h"
#include "google/googleaddresses.h"
#include "google/searchconsoleprotocol.h"
#include "indexnow/indexnowprotocol.h"
#include "platform/text.h"
#include "yandex/yandexapi.h"
#include "yandex/yandexprotocol.h"

// Names are compared in turn without regard to letter case, and the first match wins.
std::unique_ptr<SubmissionProtocol> makeProtocol(const std::string &kind, const ProgramFiles &files)
{
    if (text::equalsIgnoringCase(kind, "IndexNow"))
        return std::make_unique<IndexNowProtocol>(files);
    if (text::equalsIgnoringCase(kind, kBaiduCredential.protocol))
        return std::make_unique<BaiduProtocol>(files);
    if (text::equalsIgnoringCase(kind, kBingCredential.protocol))
        return std::make_unique<BingProtocol>(files);
    if (text::equalsIgnoringCase(kind, kYandexCredential.protocol))
        return std::make_unique<YandexProtocol>(files);
    if (text::equalsIgnoringCase(kind, kGoogleProtocol))
        return std::make_unique<SearchConsoleProtocol>(files);
    // This takes an empty or misspelt kind too: "IndexNows" gives a form submission, not an error.
    return std::make_unique<FormProtocol>();
}
