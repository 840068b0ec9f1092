/*
 * Stores the last check of each page in the ledger and reads it back by address. The validators
 * have columns of their own, while the facts go through factsJson into one JSON text and return
 * through factsOf. These two must agree on every key and on how each value is written, or a kept
 * check comes back with parts missing.
 */
#include "pages/pagechecks.h"

#include "pages/ledger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pagechecks {

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

std::string factsJson(const PageFacts &facts)
{
    QJsonArray robots;
    for (const PageFacts::Directive &directive : facts.robots)
        robots.append(QJsonObject{{QStringLiteral("crawler"), text(directive.crawler)},
                                  {QStringLiteral("value"), text(directive.value)}});
    const QJsonObject object{{QStringLiteral("status"), facts.status},
                             {QStringLiteral("location"), text(facts.location)},
                             {QStringLiteral("canonical"), text(facts.canonical)},
                             {QStringLiteral("robots"), robots},
                             // As text: a JSON number does not hold 64 bits.
                             {QStringLiteral("fingerprint"), QString::number(facts.fingerprint)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

PageFacts factsOf(const std::string &address, std::string_view json)
{
    // Text that does not parse gives an empty object, and a missing key gives 0 or an empty
    // string, so a damaged row yields facts with nothing in them instead of an error. The address
    // is not in the JSON and comes from the caller.
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size()))).object();
    PageFacts facts;
    facts.address = address;
    facts.status = object.value(QStringLiteral("status")).toInt();
    facts.location = object.value(QStringLiteral("location")).toString().toStdString();
    facts.canonical = object.value(QStringLiteral("canonical")).toString().toStdString();
    for (const QJsonValue &directive : object.value(QStringLiteral("robots")).toArray())
        facts.robots.push_back({directive.toObject().value(QStringLiteral("crawler")).toString().toStdString(),
                                directive.toObject().value(QStringLiteral("value")).toString().toStdString()});
    // Read as text, the way factsJson wrote it; a missing or unreadable number becomes 0.
    facts.fingerprint = object.value(QStringLiteral("fingerprint")).toString().toULongLong();
    return facts;
}

} // namespace

std::unordered_map<std::string, KeptCheck> of(const RecordPlace &place)
{
    return useLedger(place.ledger, [&place](Ledger &ledger) {
        std::unordered_map<std::string, KeptCheck> checks;
        // The join supplies the address, since page_checks refers to a page only by its number.
        SqliteDatabase::Statement rows(ledger.database(),
                                       "SELECT pages.address, page_checks.etag, page_checks.last_modified, "
                                       "page_checks.facts FROM page_checks JOIN pages ON pages.id = "
                                       "page_checks.page WHERE page_checks.site = ?");
        rows.bind(1, ledger.siteId(place.host));
        while (rows.step()) {
            std::string address(rows.text(0));
            // The check is built before the next line moves the address away, because factsOf
            // still needs to read it.
            KeptCheck check{std::string(rows.text(1)), std::string(rows.text(2)), factsOf(address, rows.text(3))};
            checks.emplace(std::move(address), std::move(check));
        }
        return checks;
    });
}

void keep(const RecordPlace &place, const std::unordered_map<std::string, KeptCheck> &checks, std::int64_t now)
{
    // With nothing to keep, the ledger is not touched at all.
    if (checks.empty())
        return;
    useLedger(place.ledger, [&place, &checks, now](Ledger &ledger) {
        SqliteDatabase::Transaction keep(ledger.database());
        const std::int64_t site = ledger.siteId(place.host);
        SqliteDatabase::Statement row(ledger.database(),
                                      "INSERT OR REPLACE INTO page_checks(site, page, at, etag, last_modified, "
                                      "facts) VALUES(?, ?, ?, ?, ?, ?)");
        // One prepared statement serves all rows; each round binds all six values afresh, so
        // nothing is carried over from the page before.
        for (const auto &[address, check] : checks)
            row.bind(1, site)
                .bind(2, ledger.pageId(site, address))
                .bind(3, now)
                .bind(4, check.etag)
                .bind(5, check.lastModified)
                .bind(6, factsJson(check.facts))
                .step();
        keep.commit();
        // The value is not used; it only gives the lambda something to return, as the one in of()
        // returns its map.
        return 0;
    });
}

} // namespace pagechecks
