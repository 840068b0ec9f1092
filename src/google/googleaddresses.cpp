/*
 * Goes through the captions in order and takes the addresses from the first catalogue section
 * whose Protocol matches, letter case ignored.
 */
#include "google/googleaddresses.h"

#include "catalogue/captiontext.h"
#include "platform/text.h"

GoogleAddresses googleAddresses(const TIniFile &catalogue, const std::vector<std::string> &captions)
{
    GoogleAddresses addresses;
    for (const std::string &caption : captions) {
        const std::string section = GetEngineSection(caption);
        if (!text::equalsIgnoringCase(catalogue.readString(section, "Protocol", {}), kGoogleProtocol))
            continue;
        // The present value doubles as the default, so a key the section leaves out keeps its
        // built-in address.
        addresses.api = catalogue.readString(section, "Action", addresses.api);
        addresses.authorization = catalogue.readString(section, "AuthorizationAddress", addresses.authorization);
        addresses.token = catalogue.readString(section, "TokenAddress", addresses.token);
        break;
    }
    return addresses;
}
