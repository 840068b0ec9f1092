/*
 * Resolves a page source and reads the pages it lists, from a local file or over HTTP. readPages
 * parses the source and, when it is a sitemap index, fetches each sitemap named there and gathers
 * all pages into one PageList. Failures travel as PageListError: one in the source itself ends the
 * reading, while one in a sitemap of an index is only noted. The fetch function is passed in, and
 * fetchThrough makes one from an HTTP client.
 */
#include "submit/pagesource.h"

#include "platform/errors.h"
#include "platform/httpcli.h"
#include "platform/productinfo.h"
#include "platform/text.h"
#include "submit/placeholders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <unordered_set>

namespace {

// A reply held in memory that refuses to grow past the largest sitemap.
class LimitedBuffer : public QBuffer
{
public:
    explicit LimitedBuffer(qsizetype limit)
        : m_limit(limit)
    {
    }

    bool overflowed() const { return m_overflowed; }

protected:
    // The check comes before the write, so the buffer never holds more than the limit; a reply of
    // exactly the limit still passes. The flag lets fetchThrough tell this failure from one of the
    // network.
    qint64 writeData(const char *data, qint64 length) override
    {
        if (size() + length > m_limit) {
            m_overflowed = true;
            setErrorString(QStringLiteral("it is larger than 50 MB"));
            return -1;
        }
        return QBuffer::writeData(data, length);
    }

private:
    const qsizetype m_limit;
    bool m_overflowed = false;
};

QByteArray readLocalFile(const std::string &path)
{
    QFile file(text::toQString(path));
    if (!file.exists())
        throw PageListError("the file does not exist");
    if (!file.open(QIODevice::ReadOnly))
        throw PageListError("the file cannot be opened: " + text::fromQString(file.errorString()));
    // Checked before readAll, so that an oversized file is not loaded into memory first.
    if (file.size() > kSitemapByteLimit)
        throw PageListError("it is larger than 50 MB");
    return file.readAll();
}

QByteArray readSource(const std::string &source, const FetchAddress &fetch)
{
    return isWebAddress(source) ? fetch(source) : readLocalFile(source);
}

// Moves the strings out of content, which must not be used for them afterwards. Both lists are
// appended together, since an address and its date belong together by index.
void addLocations(PageList &pages, const std::string &from, PageListContent &content)
{
    pages.addresses.insert(pages.addresses.end(), std::make_move_iterator(content.locations.begin()),
                           std::make_move_iterator(content.locations.end()));
    pages.lastModified.insert(pages.lastModified.end(), std::make_move_iterator(content.lastModified.begin()),
                              std::make_move_iterator(content.lastModified.end()));
    if (content.beyondLimit > 0)
        pages.leftOut.push_back({from,
                                 std::to_string(content.beyondLimit) + " addresses after the first "
                                     + std::to_string(kSitemapAddressLimit) + " of this sitemap"});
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
    // An empty source must stay empty here; further down it would resolve to the site file's
    // folder.
    if (trimmed.empty() || isWebAddress(trimmed))
        return trimmed;
    const QString path = text::toQString(trimmed);
    // Tested before the path is made absolute, because a file: URL would otherwise be taken for a
    // relative path.
    if (path.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        return text::fromQString(QUrl(path).toLocalFile());
    return text::fromQString(QDir::cleanPath(QDir(siteFileDirectory).absoluteFilePath(path)));
}

PageList readPages(const std::string &source, const FetchAddress &fetch)
{
    PageList pages;
    PageListContent content;
    try {
        content = parsePageList(readSource(source, fetch));
    } catch (const PageListError &error) {
        throw PageListError("Pages from " + source + " cannot be read: " + error.what());
    }
    if (content.kind != PageListContent::Kind::SitemapIndex) {
        addLocations(pages, source, content);
        return pages;
    }
    // One sitemap that cannot be read leaves the others' pages to send.
    std::unordered_set<std::string> seen;
    for (const std::string &sitemap : content.locations) {
        // Noted before any check, so a sitemap named twice is fetched or reported once. Only
        // sitemaps are compared, not the pages they list.
        if (!seen.insert(sitemap).second)
            continue;
        // Entries of an index go to fetch directly and not through readSource, so an index cannot
        // make the program open a local file.
        if (!isWebAddress(sitemap)) {
            pages.leftOut.push_back({sitemap, "a sitemap that is not an http or https address"});
            continue;
        }
        PageListContent listed;
        try {
            listed = parsePageList(fetch(sitemap));
        } catch (const PageListError &error) {
            pages.unreadable.push_back({sitemap, error.what()});
            continue;
        }
        // Stopping at one level also keeps indexes that name each other from being followed in
        // circles.
        if (listed.kind == PageListContent::Kind::SitemapIndex)
            pages.leftOut.push_back({sitemap, "a sitemap index inside a sitemap index, which is not followed"});
        else
            addLocations(pages, sitemap, listed);
    }
    return pages;
}

// The returned function holds the client by reference, so the client must outlive it. Each call
// uses a buffer of its own.
FetchAddress fetchThrough(THttpCli &http, std::function<void(const std::string &address)> beforeRequest)
{
    return [&http, beforeRequest = std::move(beforeRequest)](const std::string &address) {
        if (beforeRequest)
            beforeRequest(address);
        LimitedBuffer reply(kSitemapByteLimit);
        reply.open(QIODevice::WriteOnly);
        http.setUserAgent(programUserAgent());
        try {
            http.Get(asciiAddress(address), reply);
        } catch (const EHttpException &) {
            // Overflow is asked first, because the server may well have answered with a good
            // status by then. A status of 0 means that no answer came, so the client's own error
            // text is used.
            if (reply.overflowed())
                throw PageListError(text::fromQString(reply.errorString()));
            const THttpCli::Outcome &outcome = http.lastOutcome();
            if (outcome.statusCode == 0)
                throw PageListError(http.errorText());
            throw PageListError("HTTP " + std::to_string(outcome.statusCode)
                                + (outcome.reasonPhrase.empty() ? "" : " " + outcome.reasonPhrase));
        }
        return reply.data();
    };
}
