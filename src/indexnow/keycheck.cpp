#include "indexnow/keycheck.h"

#include "indexnow/indexnowkey.h"
#include "platform/addresstext.h"
#include "platform/errors.h"

#include <QBuffer>
#include <QUrl>

std::string keyFileAddress(const SiteInfo &site)
{
    if (!site.indexNowKeyLocation.empty())
        return asciiAddress(site.indexNowKeyLocation);
    QUrl address(QString::fromStdString(asciiAddress(site.url)));
    address.setPath(QStringLiteral("/") + QString::fromStdString(site.indexNowKey) + QStringLiteral(".txt"));
    address.setQuery(QString());
    address.setFragment(QString());
    return address.toEncoded().toStdString();
}

KeyCheck checkIndexNowKey(THttpCli &http, const SiteInfo &site, const NetworkSettings &network)
{
    if (site.indexNowKey.empty())
        return {false, "No IndexNow key: Tools, IndexNow key..."};
    if (!isValidIndexNowKey(site.indexNowKey))
        return {false,
                "The IndexNow key " + shownAddress(site.indexNowKey)
                    + " is not valid: a key is 8 to 128 characters of a-z, A-Z, 0-9 and \"-\" "
                      "(Tools, IndexNow key... makes one)"};
    const std::string &given = site.indexNowKeyLocation.empty() ? site.url : site.indexNowKeyLocation;
    if (const std::string character = forbiddenAddressCharacter(given); !character.empty())
        return {false, "The key file's address cannot be made from " + shownAddress(given) + ": " + character};
    const std::string address = keyFileAddress(site);
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    network.prepare(http, address);
    try {
        http.Get(address, content, network.ownRequest("site", kKeyFileLimit, network.limits.answers));
    } catch (const EHttpException &) {
        const int status = http.lastOutcome().statusCode;
        if (status < 400)
            return {false, "Key file " + address + " cannot be read: " + http.errorText(), status};
        const std::string problem = status == 404 || status == 410 ? " not found" : " cannot be read";
        const std::string where = site.indexNowKeyLocation.empty() ? "the site's root" : "that address";
        return {false,
                "Key file " + address + problem + " (HTTP " + std::to_string(status) + "): upload it to " + where,
                status};
    }
    const int status = http.lastOutcome().statusCode;
    if (http.lastOutcome().bodyCut)
        return {false, "Key file " + address + " is larger than 1 KiB: it must hold the key alone", status};
    if (status != 200 || content.data().trimmed().toStdString() != site.indexNowKey)
        return {false, "Key file " + address + " does not hold the key", status};
    return {true, "Key file " + address + " holds the key", status};
}
