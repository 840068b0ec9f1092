#include "engines/protocols.h"

#include "baidu/baiduprotocol.h"
#include "forms/formprotocol.h"
#include "google/googleaddresses.h"
#include "google/searchconsoleprotocol.h"
#include "indexnow/indexnowprotocol.h"
#include "platform/text.h"

std::unique_ptr<SubmissionProtocol> makeProtocol(const std::string &kind, const ProgramFiles &files)
{
    if (text::equalsIgnoringCase(kind, "IndexNow"))
        return std::make_unique<IndexNowProtocol>(files);
    if (text::equalsIgnoringCase(kind, "Baidu"))
        return std::make_unique<BaiduProtocol>(files);
    if (text::equalsIgnoringCase(kind, kGoogleProtocol))
        return std::make_unique<SearchConsoleProtocol>(files);
    return std::make_unique<FormProtocol>();
}
