/*
 * Works out where a site's key file lies and checks that the site serves the key there.
 * checkIndexNowKey() first refuses what can be judged without the network, with status 0, then
 * fetches the file once and tells failed reads, oversized files and wrong content apart. Each
 * outcome, success included, carries a phrase to show and the status that came with it.
 */
#include "indexnow/keycheck.h"

#include "indexnow/indexnowkey.h"
#include "platform/addresstext.h"

#include <QCoreApplication>
#include <QUrl>

std::string keyFileAddress(const SiteInfo &site)
{
    if (!site.indexNowKeyLocation.empty())
        return asciiAddress(site.indexNowKeyLocation);
    QUrl address(QString::fromStdString(asciiAddress(site.url)));
    // Only path, query and fragment are replaced; scheme, host and port stay. A site at /shop/?a=1
    // with the key abcd1234 gets /abcd1234.txt, at the root and not under /shop/.
    address.setPath(QStringLiteral("/") + QString::fromStdString(site.indexNowKey) + QStringLiteral(".txt"));
    address.setQuery(QString());
    address.setFragment(QString());
    return address.toEncoded().toStdString();
}

KeyCheck checkIndexNowKey(const ApiCaller &call, const SiteInfo &site, const NetworkSettings &network)
{
    if (site.indexNowKey.empty())
        return {false, Phrase::of("IndexNow", QT_TRANSLATE_NOOP("IndexNow", "No IndexNow key: Tools, IndexNow key...")),
                0};
    // Checked before the key becomes part of a path: a "/" or "?" in it would change which file is
    // asked for.
    if (!isValidIndexNowKey(site.indexNowKey))
        return {false,
                Phrase::of("IndexNow",
                           QT_TRANSLATE_NOOP("IndexNow",
                                             "The IndexNow key %1 is not valid: a key is 8 to 128 characters "
                                             "of a-z, A-Z, 0-9 and \"-\" (Tools, IndexNow key... makes one)"),
                           {Phrase::asIs(shownAddress(site.indexNowKey))}),
                0};
    // The same choice as in keyFileAddress(), so the text that is judged is the one the address is
    // made from.
    const std::string &given = site.indexNowKeyLocation.empty() ? site.url : site.indexNowKeyLocation;
    if (const std::string character = forbiddenAddressCharacter(given); !character.empty())
        return {false,
                Phrase::of("IndexNow",
                           QT_TRANSLATE_NOOP("IndexNow", "The key file's address cannot be made from %1: %2"),
                           {Phrase::asIs(shownAddress(given)), Phrase::asIs(character)}),
                0};
    const std::string address = keyFileAddress(site);
    const Phrase file = Phrase::asIs(address);
    EngineRequest read;
    read.method = EngineRequest::Method::Get;
    read.url = address;
    const ApiAnswer answer = call(read, network.ownRequest("site", kKeyFileLimit, network.limits.answers), {});
    const int status = answer.status;
    if (!answer.errorText.empty()) {
        // An error with a status below 400 is not an HTTP refusal, so the error's own text is told
        // instead of the code.
        if (status < 400)
            return {false,
                    Phrase::of("IndexNow", QT_TRANSLATE_NOOP("IndexNow", "Key file %1 cannot be read: %2"),
                               {file, Phrase::asIs(answer.errorText)}),
                    status};
        // 404 and 410 say the file is not there; other codes from 400 up, such as 403 or 500, say
        // only that it could not be read.
        const bool missing = status == 404 || status == 410;
        const char *verdict = site.indexNowKeyLocation.empty()
            ? (missing ? QT_TRANSLATE_NOOP("IndexNow", "Key file %1 not found (HTTP %2): upload it to the site's root")
                       : QT_TRANSLATE_NOOP("IndexNow",
                                           "Key file %1 cannot be read (HTTP %2): upload it to the site's root"))
            : (missing
                   ? QT_TRANSLATE_NOOP("IndexNow", "Key file %1 not found (HTTP %2): upload it to that address")
                   : QT_TRANSLATE_NOOP("IndexNow", "Key file %1 cannot be read (HTTP %2): upload it to that address"));
        return {false, Phrase::of("IndexNow", verdict, {file, Phrase::asIs(std::to_string(status))}), status};
    }
    // Must come before the comparison: a cut body would otherwise be reported as not holding the
    // key. The size in the message is written out, so it has to be kept in step with
    // kKeyFileLimit.
    if (answer.bodyCut)
        return {
            false,
            Phrase::of("IndexNow",
                       QT_TRANSLATE_NOOP("IndexNow", "Key file %1 is larger than 1 KiB: it must hold the key alone"),
                       {file}),
            status};
    // Only a plain 200 counts, so a 204 fails even though it is a success code. White space around
    // the key, such as a final line break, is ignored; otherwise the match is exact, case
    // included, and a byte order mark or a second line fails it.
    if (status != 200 || answer.body.trimmed().toStdString() != site.indexNowKey)
        return {false,
                Phrase::of("IndexNow", QT_TRANSLATE_NOOP("IndexNow", "Key file %1 does not hold the key"), {file}),
                status};
    return {true, Phrase::of("IndexNow", QT_TRANSLATE_NOOP("IndexNow", "Key file %1 holds the key"), {file}), status};
}
