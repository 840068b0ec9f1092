/*
 * Recognises what kind of page list some bytes hold and reads it into entries with an address and,
 * where known, a last change. parsePageList unpacks gzip and enforces the size limit, readUnpacked
 * tells XML from text, and from there the work goes to the reader for sitemaps, RSS, Atom, plain
 * text or robots.txt. The XML readers share one QXmlStreamReader that moves only forward, and they
 * keep their own count of the depth to know which element they are in. Addresses beyond the limit
 * are counted but not kept.
 */
#include "pages/sitemap.h"

#include "pages/robotstxt.h"
#include "platform/gzip.h"
#include "platform/w3cdatetime.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <optional>

namespace {

QByteArrayView withoutUtf8Mark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

// UTF-16 announces itself by its byte-order mark, or, as XML, by a "<" written in two bytes.
bool isUtf16(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArrayView("<\0", 2))
        || bytes.startsWith(QByteArrayView("\0<", 2));
}

// Only meaningful once isUtf16 has said yes, since whatever does not look big-endian is decoded as
// little-endian.
QString fromUtf16(QByteArrayView bytes)
{
    const bool bigEndian = bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArrayView("\0<", 2));
    QStringDecoder decoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    return decoder.decode(bytes);
}

// Whether a text is a robots.txt rather than a list of addresses: a line of it names a user agent
// or a sitemap.
bool isRobotsTxt(QByteArrayView bytes)
{
    QByteArrayView rest = withoutUtf8Mark(bytes);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArray line = (end < 0 ? rest : rest.first(end)).trimmed().toByteArray().toLower();
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.startsWith("user-agent:") || line.startsWith("sitemap:"))
            return true;
    }
    return false;
}

// A robots.txt names the site's sitemaps: read as a sitemap index of them.
PageListContent readRobotsTxt(QByteArrayView bytes)
{
    PageListContent content;
    // The kind tells the caller that the entries are sitemaps to fetch, not pages to send.
    content.kind = PageListContent::Kind::SitemapIndex;
    const RobotsTxt robots = RobotsTxt::parse(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    for (const std::string &sitemap : robots.sitemaps())
        content.entries.push_back({sitemap, std::nullopt});
    return content;
}

PageListContent readTextList(QByteArrayView bytes)
{
    // This comes first because a line such as "user-agent: *" would otherwise be taken for the
    // address of a page.
    if (isRobotsTxt(bytes))
        return readRobotsTxt(bytes);
    PageListContent content;
    QByteArrayView rest = withoutUtf8Mark(bytes);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        // Trimming also removes the CR of files with CR LF line ends.
        const QByteArrayView line = (end < 0 ? rest : rest.first(end)).trimmed();
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Blank lines, comments and lines that are not UTF-8 do not use up the limit. Once it is
        // reached, the remaining lines are counted without looking at their encoding, so three
        // further ones give a beyondLimit of 3.
        if (content.entries.size() == kSitemapAddressLimit) {
            ++content.beyondLimit;
            continue;
        }
        std::string address(line.data(), static_cast<std::size_t>(line.size()));
        // Sent as it stands, such a line would become an address of replacement characters.
        if (!line.isValidUtf8()) {
            content.notUtf8.push_back(std::move(address));
            continue;
        }
        content.entries.push_back({std::move(address), std::nullopt});
    }
    return content;
}

constexpr QStringView kAtomNamespace = u"http://www.w3.org/2005/Atom";

// An entry of a feed, as the feed gives it: its address and its last change.
void addEntry(PageListContent &content, const QString &address, std::optional<std::int64_t> lastModified)
{
    // An item without a link names no page, and is dropped without being counted.
    if (address.isEmpty())
        return;
    if (content.entries.size() < kSitemapAddressLimit)
        content.entries.push_back({address.toStdString(), lastModified});
    else
        ++content.beyondLimit;
}

// The <link> and <pubDate> (RFC 822) of each <item> of an RSS 2.0 channel.
void readRss(QXmlStreamReader &xml, PageListContent &content)
{
    // readSitemapXml has already consumed the start of the root. The channel is thus at depth 2,
    // an item at 3 and its link at 4, which keeps the channel's own link from being taken for a
    // page.
    int depth = 1; // in <rss>
    QString link;
    QString published;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 3 && xml.name() == u"item" && xml.namespaceUri().isEmpty()) {
                // Without this, an item that lacks a link or a date would inherit that of the item
                // before it.
                link.clear();
                published.clear();
            } else if (depth == 4 && xml.namespaceUri().isEmpty()
                       && (xml.name() == u"link" || xml.name() == u"pubDate")) {
                QString &value = xml.name() == u"link" ? link : published;
                value = xml.readElementText().trimmed();
                // readElementText has consumed the end tag too, so no EndElement will follow to
                // undo the count.
                --depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 3 && xml.name() == u"item") {
                // A missing or unreadable date only costs the item its last change; the page
                // itself is kept.
                const QDateTime date = QDateTime::fromString(published, Qt::RFC2822Date);
                addEntry(content, link,
                         date.isValid() ? std::optional<std::int64_t>(date.toMSecsSinceEpoch()) : std::nullopt);
            }
            --depth;
            break;
        default:
            break;
        }
    }
}

// The alternate <link href> (a link without rel is one) and <updated> (RFC 3339) of each <entry>
// of an Atom 1.0 feed.
void readAtom(QXmlStreamReader &xml, PageListContent &content)
{
    int depth = 1; // in <feed>
    QString link;
    QString updated;
    const auto isAtom = [&xml](QStringView name) { return xml.name() == name && xml.namespaceUri() == kAtomNamespace; };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 2 && isAtom(u"entry")) {
                link.clear();
                updated.clear();
            } else if (depth == 3 && isAtom(u"link")) {
                const QXmlStreamAttributes attributes = xml.attributes();
                const QStringView rel = attributes.value(QLatin1String("rel"));
                // The first suitable link wins, and one with rel="self" is passed over. Its text
                // is not read, so its end tag arrives as usual and lowers the depth.
                if (link.isEmpty() && (rel.isEmpty() || rel == u"alternate"))
                    link = attributes.value(QLatin1String("href")).toString().trimmed();
            } else if (depth == 3 && isAtom(u"updated")) {
                updated = xml.readElementText().trimmed();
                --depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 2 && isAtom(u"entry"))
                addEntry(content, link, w3cMilliseconds(updated.toStdString()));
            --depth;
            break;
        default:
            break;
        }
    }
}

// The <loc> and <lastmod> of each <url> of a sitemap or each <sitemap> of an index, whatever
// namespace prefix the file gives them and in either order. Only elements of the root's own
// namespace count, so that an <image:loc> never stands for a page. An RSS 2.0 or Atom 1.0 feed
// is read as a sitemap of its items.
PageListContent readSitemapXml(QXmlStreamReader &xml)
{
    PageListContent content;
    if (!xml.readNextStartElement())
        throw PageListError("it is not well-formed XML: " + xml.errorString().toStdString());
    const bool rss = xml.name() == u"rss" && xml.namespaceUri().isEmpty();
    if (rss || (xml.name() == u"feed" && xml.namespaceUri() == kAtomNamespace)) {
        content.kind = PageListContent::Kind::Feed;
        rss ? readRss(xml, content) : readAtom(xml, content);
        // The feed readers leave their loop on an error as well as at the end, without telling
        // which. The check here covers both of them.
        if (xml.hasError())
            throw PageListError("it is not well-formed XML (line " + std::to_string(xml.lineNumber())
                                + "): " + xml.errorString().toStdString());
        return content;
    }
    // This is a copy because the reader's view of the namespace does not outlast its next step,
    // while isOwn needs the root's throughout.
    const QString rootNamespace = xml.namespaceUri().toString();
    const auto isOwn = [&xml, &rootNamespace](QStringView name) {
        return xml.name() == name && xml.namespaceUri() == rootNamespace;
    };
    QStringView entry;
    if (isOwn(u"urlset")) {
        content.kind = PageListContent::Kind::Sitemap;
        entry = u"url";
    } else if (isOwn(u"sitemapindex")) {
        content.kind = PageListContent::Kind::SitemapIndex;
        entry = u"sitemap";
    } else {
        throw PageListError(
            "it is XML but neither a sitemap (<urlset>), a sitemap index (<sitemapindex>) nor a feed (RSS or Atom)");
    }
    int depth = 1;
    bool inEntry = false;
    // Unset means that the entry has had no <loc> so far; such an entry is not added.
    std::optional<QString> location;
    QString lastModified;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 2 && isOwn(entry)) {
                inEntry = true;
                location.reset();
                lastModified.clear();
            } else if (depth == 3 && inEntry && (isOwn(u"loc") || isOwn(u"lastmod"))) {
                // The values are only gathered here and the entry is added at its end tag, which
                // is why their order does not matter. A second <loc> in the same entry replaces
                // the first.
                QString &value = xml.name() == u"loc" ? location.emplace() : lastModified;
                value = xml.readElementText().trimmed();
                // As in the feed readers, the end tag is already gone with the text.
                --depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 2 && inEntry && location) {
                if (content.entries.size() < kSitemapAddressLimit)
                    content.entries.push_back({location->toStdString(), w3cMilliseconds(lastModified.toStdString())});
                else
                    ++content.beyondLimit;
            }
            if (depth == 2)
                inEntry = false;
            --depth;
            break;
        default:
            break;
        }
    }
    // atEnd is also true after an error, so a file that breaks off looks finished until this
    // check. The entries read up to there are given up with it.
    if (xml.hasError())
        throw PageListError("it is not well-formed XML (line " + std::to_string(xml.lineNumber())
                            + "): " + xml.errorString().toStdString());
    return content;
}

PageListContent readUnpacked(const QByteArray &bytes)
{
    // This must be settled first, since the tests below compare single bytes and would not fit
    // text of two bytes per character.
    if (isUtf16(bytes)) {
        const QString decoded = fromUtf16(bytes);
        if (!decoded.trimmed().startsWith(u'<'))
            throw PageListError("it is UTF-16 text, and a text list of pages must be UTF-8");
        QXmlStreamReader xml(decoded);
        return readSitemapXml(xml);
    }
    // The first character that is not blank decides: "<" means XML, anything else a text list.
    if (!withoutUtf8Mark(bytes).trimmed().startsWith('<'))
        return readTextList(bytes);
    // The reader is given the bytes undecoded, so that it can follow the encoding the XML
    // declares.
    QXmlStreamReader xml(bytes);
    return readSitemapXml(xml);
}

} // namespace

PageListContent parsePageList(const QByteArray &bytes)
{
    if (!isGzip(bytes)) {
        if (bytes.size() > kSitemapByteLimit)
            throw PageListError("it is larger than 50 MB");
        return readUnpacked(bytes);
    }
    // The limit applies to the unpacked size, so a small archive cannot grow without bound in
    // memory. Unpacking happens once only; gzip data inside gzip data is not unpacked again.
    const auto unpacked = gunzip(bytes, kSitemapByteLimit);
    if (!unpacked)
        throw PageListError("it is damaged gzip data or unpacks to more than 50 MB");
    return readUnpacked(*unpacked);
}
