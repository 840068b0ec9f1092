/*
 * Turns the bytes of a page list into addresses with their last-modified texts. Gzip data is
 * unpacked first, then the first visible character decides between the XML reader and the plain
 * text reader. Both add to locations and lastModified together, so the same index in each belongs
 * to one page. Addresses and dates are passed on as text, unchecked, and input that cannot be read
 * throws PageListError instead of giving a partial list.
 */
#include "submit/sitemap.h"

#include "platform/gzip.h"

#include <QXmlStreamReader>

#include <optional>

namespace {

bool isXml(const QByteArray &bytes)
{
    // The byte order mark is no white space to trimmed(), so it has to go first or the "<" behind
    // it would be missed.
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    const QByteArrayView trimmed = rest.trimmed();
    return trimmed.startsWith('<');
}

PageListContent readTextList(const QByteArray &bytes)
{
    PageListContent content;
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    while (!rest.isEmpty()) {
        // A last line without a line feed is taken whole and ends the loop; trimmed() also removes
        // the CR of a CR LF.
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = (end < 0 ? rest : rest.first(end)).trimmed();
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (!line.isEmpty() && !line.startsWith('#')) {
            content.locations.emplace_back(line.data(), static_cast<std::size_t>(line.size()));
            // A text list has no dates, but an empty one is added to keep both lists the same
            // length.
            content.lastModified.emplace_back();
        }
    }
    return content;
}

// The <loc> and <lastmod> of each <url> of a sitemap or each <sitemap> of an index, whatever
// namespace prefix the file gives them and in either order.
PageListContent readSitemapXml(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    PageListContent content;
    if (!xml.readNextStartElement())
        throw PageListError("it is not well-formed XML: " + xml.errorString().toStdString());
    QStringView entry;
    if (xml.name() == u"urlset") {
        content.kind = PageListContent::Kind::Sitemap;
        entry = u"url";
    } else if (xml.name() == u"sitemapindex") {
        content.kind = PageListContent::Kind::SitemapIndex;
        entry = u"sitemap";
    } else {
        throw PageListError("it is XML but neither a sitemap (<urlset>) nor a sitemap index (<sitemapindex>)");
    }
    // The root is already open, so it counts as 1, an entry as 2 and its children as 3. An image's
    // own loc, nested one level deeper within a <url>, is at 4 and is not taken for the page's.
    int depth = 1;
    bool inEntry = false;
    std::optional<QString> location;
    QString lastModified;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 2 && xml.name() == entry) {
                inEntry = true;
                location.reset();
                lastModified.clear();
            } else if (depth == 3 && inEntry && (xml.name() == u"loc" || xml.name() == u"lastmod")) {
                QString &value = xml.name() == u"loc" ? location.emplace() : lastModified;
                // readElementText also consumes the end tag, so the EndElement case never sees it
                // and depth must be lowered here.
                value = xml.readElementText().trimmed();
                --depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            // An entry without a <loc> is dropped. Those past the limit are only counted, so the
            // caller can tell how many were left out.
            if (depth == 2 && inEntry && location) {
                if (content.locations.size() < kSitemapAddressLimit) {
                    content.locations.push_back(location->toStdString());
                    content.lastModified.push_back(lastModified.toStdString());
                } else {
                    ++content.beyondLimit;
                }
            }
            if (depth == 2)
                inEntry = false;
            --depth;
            break;
        default:
            break;
        }
    }
    // The loop also ends on an error, such as a file cut short, so what was gathered by then is
    // discarded.
    if (xml.hasError())
        throw PageListError("it is not well-formed XML (line " + std::to_string(xml.lineNumber())
                            + "): " + xml.errorString().toStdString());
    return content;
}

} // namespace

PageListContent parsePageList(const QByteArray &bytes)
{
    if (!isGzip(bytes)) {
        // Exactly the limit is still accepted. For gzip the same limit applies to the unpacked
        // size, since a small file can unpack to a huge one.
        if (bytes.size() > kSitemapByteLimit)
            throw PageListError("it is larger than 50 MB");
        return isXml(bytes) ? readSitemapXml(bytes) : readTextList(bytes);
    }
    const auto unpacked = gunzip(bytes, kSitemapByteLimit);
    if (!unpacked)
        throw PageListError("it is damaged gzip data or unpacks to more than 50 MB");
    return isXml(*unpacked) ? readSitemapXml(*unpacked) : readTextList(*unpacked);
}
