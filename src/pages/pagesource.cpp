/*
 * Turns a page source, either a local file or a web address, into one list of pages with notes on
 * what was left out. readPages gets the bytes through the given fetch function or from disk, lets
 * parsePageList tell what they are and, for a sitemap index, fetches each named sitemap in turn.
 * What goes wrong travels as PageListError: on the source itself it ends the reading, on a sitemap
 * of an index it becomes a row of the result. readPages takes the source as it stands, so blanks
 * and relative paths have to be dealt with by resolvePageSource before.
 */
#include "pages/pagesource.h"

#include "platform/addresstext.h"
#include "platform/errors.h"
#include "platform/httpcli.h"
#include "platform/text.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <unordered_set>

namespace {

QByteArray readLocalFile(const std::string &path)
{
    const QFileInfo info(text::toQString(path));
    if (!info.exists())
        throw PageListError("the file does not exist");
    // A pipe or a device may never end; a page list is a file.
    if (!info.isFile())
        throw PageListError("it is not a regular file");
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        throw PageListError("the file cannot be opened: " + text::fromQString(file.errorString()));
    // Asking for one byte more than the limit tells a file of exactly the limit, which passes,
    // from a larger one, without loading the larger one whole.
    QByteArray bytes = file.read(kSitemapByteLimit + 1);
    if (bytes.size() > kSitemapByteLimit)
        throw PageListError("it is larger than 50 MB");
    return bytes;
}

QByteArray readSource(const std::string &source, const FetchAddress &fetch)
{
    return isWebAddress(source) ? fetch(source) : readLocalFile(source);
}

// Appends what one parsed list holds to the result, so that calls for several sitemaps add up. The
// entries are moved out of content, whose addresses must not be read afterwards.
void addLocations(PageList &pages, const std::string &from, PageListContent &content)
{
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    pages.lastModifiedInFuture +=
        static_cast<std::size_t>(std::count_if(content.entries.begin(), content.entries.end(), [now](const Page &page) {
            return page.lastModified && *page.lastModified > now;
        }));
    pages.pages.insert(pages.pages.end(), std::make_move_iterator(content.entries.begin()),
                       std::make_move_iterator(content.entries.end()));
    for (const std::string &line : content.notUtf8)
        pages.leftOut.push_back(
            {shownAddress(line), Phrase::of("Pages", QT_TRANSLATE_NOOP("Pages", "not valid UTF-8"))});
    // Addresses over the limit were counted but not kept, so a single row under the name of their
    // source stands for them all.
    if (content.beyondLimit > 0)
        pages.leftOut.push_back(
            {from,
             Phrase::counted("Pages", QT_TRANSLATE_N_NOOP("Pages", "%n address(es) after the first %1 of this sitemap"),
                             static_cast<int>(content.beyondLimit),
                             {Phrase::asIs(std::to_string(kSitemapAddressLimit))})});
}

} // namespace

bool isWebAddress(std::string_view source)
{
    const std::string start = text::upper(std::string(source.substr(0, 8)));
    return start.starts_with("HTTP://") || start.starts_with("HTTPS://");
}

std::string resolvePageSource(const std::string &source, const QString &siteFileDirectory)
{
    const std::string trimmed = text::fromQString(text::toQString(source).trimmed());
    if (trimmed.empty() || isWebAddress(trimmed))
        return trimmed;
    const QString path = text::toQString(trimmed);
    if (path.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        return text::fromQString(QUrl(path).toLocalFile());
    // An absolute path stays where it points; with the folder /srv/site, "../list.txt" becomes
    // /srv/list.txt.
    return text::fromQString(QDir::cleanPath(QDir(siteFileDirectory).absoluteFilePath(path)));
}

PageList readPages(const std::string &source, const FetchAddress &fetch)
{
    PageList pages;
    PageListContent content;
    try {
        // Reading and parsing throw the same type, so one handler can put the name of the source
        // before either message.
        content = parsePageList(readSource(source, fetch));
    } catch (const PageListError &error) {
        throw PageListError("Pages from " + shownAddress(source) + " cannot be read: " + error.what());
    }
    if (content.kind != PageListContent::Kind::SitemapIndex) {
        addLocations(pages, source, content);
        return pages;
    }
    // Each sitemap is read once, the index itself never again; one that cannot be read leaves
    // the others' pages to send.
    std::unordered_set<std::string> seen{source};
    for (const Page &entry : content.entries) {
        const std::string &sitemap = entry.address;
        // Addresses are compared as exact text. A repeated sitemap is skipped without a note; only
        // the index naming itself gets a row.
        if (!seen.insert(sitemap).second) {
            if (sitemap == source)
                pages.leftOut.push_back(
                    {shownAddress(sitemap),
                     Phrase::of("Pages", QT_TRANSLATE_NOOP("Pages", "the sitemap index itself, which is read once"))});
            continue;
        }
        // The entries of an index go straight to fetch and never to readLocalFile, even when the
        // index is itself a local file. A relative name such as "sitemap-2.xml" therefore ends up
        // here.
        if (!isWebAddress(sitemap)) {
            pages.leftOut.push_back(
                {shownAddress(sitemap),
                 Phrase::of("Pages", QT_TRANSLATE_NOOP("Pages", "a sitemap that is not an http or https address"))});
            continue;
        }
        // The fetch function made by fetchThrough refuses such an address as well, but by
        // throwing, which would list it as unreadable instead of left out.
        if (const std::string character = forbiddenAddressCharacter(sitemap); !character.empty()) {
            //: %1 says what is wrong with the address, in English
            pages.leftOut.push_back({shownAddress(sitemap),
                                     Phrase::of("Pages", QT_TRANSLATE_NOOP("Pages", "not a valid address: %1"),
                                                {Phrase::asIs(character)})});
            continue;
        }
        PageListContent listed;
        try {
            listed = parsePageList(fetch(sitemap));
        } catch (const PageListError &error) {
            pages.unreadable.push_back({sitemap, Phrase::asIs(std::string(error.what()))});
            continue;
        }
        // Its entries are sitemaps, not pages, and must not reach addLocations. Stopping here also
        // keeps indexes that name each other from leading to endless fetching.
        if (listed.kind == PageListContent::Kind::SitemapIndex)
            pages.leftOut.push_back(
                {sitemap,
                 Phrase::of(
                     "Pages",
                     QT_TRANSLATE_NOOP("Pages", "a sitemap index inside a sitemap index, which is not followed"))});
        else
            addLocations(pages, sitemap, listed);
    }
    return pages;
}

FetchAddress fetchThrough(THttpCli &http, const NetworkSettings &network)
{
    return [&http, &network](const std::string &address) {
        if (const std::string character = forbiddenAddressCharacter(address); !character.empty())
            throw PageListError("not a valid address: " + character);
        const std::string ascii = asciiAddress(address);
        network.prepare(http, ascii);
        QBuffer reply;
        reply.open(QIODevice::WriteOnly);
        try {
            http.Get(ascii, reply, network.ownRequest("site", kSitemapByteLimit, network.limits.pageLists));
        } catch (const EHttpException &) {
            // Below 400 the server did not answer with an error status, so the client's own
            // message explains the failure; otherwise the status does, as in "HTTP 404 Not Found".
            const THttpCli::Outcome &outcome = http.lastOutcome();
            if (outcome.statusCode < 400)
                throw PageListError(http.errorText());
            throw PageListError("HTTP " + std::to_string(outcome.statusCode)
                                + (outcome.reasonPhrase.empty() ? "" : " " + outcome.reasonPhrase));
        }
        const THttpCli::Outcome &outcome = http.lastOutcome();
        // This is tested before the announced length, because a reply cut at the limit may also be
        // shorter than announced and would then be reported as a broken connection.
        if (outcome.bodyCut)
            throw PageListError("it is larger than 50 MB");
        // With 1000 bytes announced and 600 received, the list is refused rather than read in
        // part. A reply that announced no length skips this test.
        if (outcome.contentLength && static_cast<std::uint64_t>(outcome.bodyBytes) < *outcome.contentLength)
            throw PageListError("the connection ended after " + std::to_string(outcome.bodyBytes) + " of the "
                                + std::to_string(*outcome.contentLength) + " bytes announced");
        return reply.data();
    };
}
