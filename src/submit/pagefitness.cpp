#include "submit/pagefitness.h"

#include <QCoreApplication>
#include <QUrl>

#include <unordered_set>

namespace {

std::string pathAndQuery(const std::string &address)
{
    const QUrl url(QString::fromStdString(address));
    QString path = url.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        path = QStringLiteral("/");
    if (url.hasQuery())
        path += u'?' + url.query(QUrl::FullyEncoded);
    return path.toStdString();
}

std::string hostOf(const std::string &address)
{
    return QUrl(QString::fromStdString(address)).host().toLower().toStdString();
}

} // namespace

FitPages fitPages(const std::vector<Page> &pages, const Crawler &crawler,
                  const std::unordered_map<std::string, KeptCheck> &kept, EngineExchange &exchange)
{
    // A redirection on the site is followed this far, no farther: a loop ends it.
    constexpr int kRedirections = 5;
    FitPages fit;
    std::unordered_set<std::string> going;
    for (const Page &page : pages) {
        std::string address = page.address;
        std::optional<std::string> reason;
        for (int hop = 0; hop <= kRedirections; ++hop) {
            const auto before = kept.find(address);
            const PageCheck &check = exchange.checkPage(address, before == kept.end() ? nullptr : &before->second);
            if (!check.facts) {
                ++fit.unchecked;
                fit.problem = check.problem;
                break;
            }
            fit.checks[address] = {check.etag, check.lastModified, *check.facts};
            if (!exchange.robotsOf(address).allows(crawler.token, pathAndQuery(address))) {
                reason = "disallowed by robots.txt for " + crawler.token;
                break;
            }
            reason = reasonNotToSend(*check.facts, crawler.metaName);
            const std::string &location = check.facts->location;
            if (!reason || location.empty() || hostOf(location) != hostOf(address) || hop == kRedirections)
                break;
            address = location;
            reason.reset();
        }
        if (reason) {
            exchange.leftOut({page.address, Phrase::asIs(crawler.engine + ": " + *reason)});
            fit.skipped.emplace_back(page.address, *reason);
            continue;
        }
        if (going.insert(address).second)
            fit.pages.push_back({address, page.lastModified});
    }
    return fit;
}

Phrase uncheckedNote(const FitPages &fit)
{
    if (fit.unchecked == 0)
        return {};
    //: %1 is why the check could not be made, such as "Connection refused"
    return Phrase::counted("Submit", QT_TRANSLATE_N_NOOP("Submit", "%Ln page(s) sent unchecked: %1"),
                           static_cast<int>(fit.unchecked), {Phrase::asIs(fit.problem)});
}
