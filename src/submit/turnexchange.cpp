#include "submit/turnexchange.h"

#include "platform/errors.h"
#include "platform/text.h"
#include "submit/parallelchecks.h"
#include "submit/sending.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <unordered_set>

namespace {

// What the response file keeps of an answer that may hold a secret where none can be looked for.
constexpr QByteArrayView kNotShownNote = "[This answer is not shown: it may hold a secret.]\n";

// "1 MiB", "256 KiB".
std::string sizeWords(qint64 bytes)
{
    constexpr qint64 kibibyte = 1024;
    if (bytes % (kibibyte * kibibyte) == 0)
        return std::to_string(bytes / kibibyte / kibibyte) + " MiB";
    if (bytes % kibibyte == 0)
        return std::to_string(bytes / kibibyte) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// What the response file says of an answer that was not read to its end.
QByteArray leftOutNote(qint64 limit)
{
    return QByteArray::fromStdString("\n[Zentaporix kept the first " + sizeWords(limit)
                                     + " of this answer and did not read the rest.]\n");
}

// Whether the request carries a secret of the run: in its Authorization, its address or its body.
bool carriesSecret(const EngineRequest &request, const OwnRequest &own, const Redaction &secrets)
{
    return own.carriesCredential() || secrets.finds(request.url) || secrets.finds(request.body);
}

} // namespace

TurnExchange::TurnExchange(NetworkSettings network, QObject *parent)
    : QObject(parent)
    , m_network(std::move(network))
{
    HttpCli1.setEvents({
        [this](std::string &line) { HttpCli1Command(line); },
        [this] { HttpCli1HeaderBegin(); },
        [this] { HttpCli1SendBegin(); },
        [this](const char *, qint64) { HttpCli1SendData(); },
        [this] { HttpCli1DocBegin(); },
        [this](const char *, qint64) { HttpCli1DocData(); },
        [this](THttpCli::RequestType, int) { HttpCli1RequestDone(); },
    });
    m_everySecond.setInterval(std::chrono::seconds(1));
    connect(&m_everySecond, &QTimer::timeout, this, [this] { tell(m_progress.activity); });
}

void TurnExchange::beginTurn(const QString &engineSection, const std::string &pageSource)
{
    m_engineTime.start();
    m_progress = {};
    m_progress.engineSection = engineSection;
    m_pageSource = pageSource;
    m_everySecond.start();
}

bool TurnExchange::openResponseFile(const QString &path)
{
    // Unbuffered: a reply of any size goes straight to the disk. A turn that sends nothing
    // leaves it empty, so that no reply of an earlier run stays to be taken for this one's.
    return m_response.emplace(path).open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered);
}

void TurnExchange::willSend(const std::vector<EngineRequest> &requests)
{
    m_progress.batches = requests.size();
    for (const EngineRequest &request : requests)
        m_progress.addresses += request.addresses;
}

void TurnExchange::closeResponseFile()
{
    m_response.reset();
}

double TurnExchange::turnSeconds() const
{
    return static_cast<double>(m_engineTime.elapsed()) / 1000;
}

void TurnExchange::endTurn()
{
    m_everySecond.stop();
    m_progress = {};
    m_response.reset();
}

void TurnExchange::endRun()
{
    m_secrets.clear();
    m_pageLists.clear();
    m_sourceBytes.clear();
    m_checker.reset();
    m_checks.clear();
}

std::string TurnExchange::hidden(const std::string &text) const
{
    return m_secrets.apply(text);
}

void TurnExchange::interrupt()
{
    if (m_wait)
        m_wait->exit(0);
    m_stopChecks = true;
    HttpCli1.Abort();
}

const PageList &TurnExchange::pageList(const std::string &source)
{
    auto known = m_pageLists.find(source);
    if (known == m_pageLists.end()) {
        std::variant<PageList, std::string> read;
        try {
            read = readPages(source, [this](const std::string &address) { return fetchPageList(address); });
        } catch (const PageListError &error) {
            read = std::string(error.what());
        }
        known = m_pageLists.emplace(source, std::move(read)).first;
    }
    if (const std::string *problem = std::get_if<std::string>(&known->second))
        throw PageListError(*problem);
    return std::get<PageList>(known->second);
}

QByteArray TurnExchange::fetchPageList(const std::string &address)
{
    if (const auto known = m_sourceBytes.find(address); known != m_sourceBytes.end())
        return known->second;
    QByteArray bytes = fetchThrough(HttpCli1, m_network)(address);
    if (address == m_pageSource)
        m_sourceBytes.emplace(address, bytes);
    return bytes;
}

const PageCheck &TurnExchange::checkPage(const std::string &address, const KeptCheck *before)
{
    if (const auto known = m_checks.find(address); known != m_checks.end())
        return known->second;
    tell(QCoreApplication::translate("Submit", "Checking the pages: %1").arg(m_checks.size() + 1));
    return m_checks.emplace(address, checker().check(address, before)).first->second;
}

void TurnExchange::checkPages(const std::vector<std::pair<std::string, const KeptCheck *>> &pages)
{
    // How many connections check the pages at once, where the site asks for no Crawl-delay.
    constexpr int kConnections = 4;
    std::vector<std::pair<std::string, const KeptCheck *>> missing;
    std::unordered_set<std::string> asked;
    for (const auto &page : pages) {
        if (!m_checks.contains(page.first) && asked.insert(page.first).second)
            missing.push_back(page);
    }
    if (missing.size() < 2)
        return;
    for (const auto &page : missing) {
        if (checker().robotsOf(page.first).crawlDelay("Zentaporix"))
            return;
    }
    m_stopChecks = false;
    const std::size_t all = missing.size();
    std::vector<PageCheck> checks = checkInParallel(
        missing, m_network, PageChecker::Limits{}, kConnections, m_stopChecks, [this, all](std::size_t done) {
            tell(QCoreApplication::translate("Submit", "Checking the pages: %1 of %2").arg(done).arg(all));
        });
    for (std::size_t page = 0; page < all; ++page)
        m_checks.emplace(missing[page].first, std::move(checks[page]));
}

const RobotsTxt &TurnExchange::robotsOf(const std::string &address)
{
    return checker().robotsOf(address);
}

PageChecker &TurnExchange::checker()
{
    if (!m_checker)
        m_checker.emplace(
            HttpCli1, m_network, PageChecker::Limits{}, [this](std::int64_t ms) { return pause(ms); },
            [] { return QDateTime::currentMSecsSinceEpoch(); });
    return *m_checker;
}

void TurnExchange::leftOut(const LeftOutAddress &address)
{
    Q_EMIT addressLeftOut({address.address, m_secrets.apply(address.reason)});
}

void TurnExchange::unreadable(const LeftOutAddress &sitemap)
{
    Q_EMIT sitemapUnreadable({sitemap.address, m_secrets.apply(sitemap.reason)});
}

ApiAnswer TurnExchange::call(const EngineRequest &request, const OwnRequest &own, const Redaction &secrets)
{
    // The call carries only its own secrets; what the run's other engines hold is hidden too.
    ApiAnswer answer = callApi(HttpCli1, m_network, request, own, secrets);
    answer.body = m_secrets.apply(answer.body);
    answer.errorText = m_secrets.apply(answer.errorText);
    return answer;
}

void TurnExchange::hideSecrets(const Redaction &secrets)
{
    m_secrets.hideAll(secrets);
}

SendResult TurnExchange::send(const EngineRequest &request, std::size_t number, const std::optional<OwnRequest> &own,
                              TooManyRequests tooMany)
{
    SendResult result = sendOnce(request, number, own);
    if (result.ok)
        return result;
    const auto wait = retryWait(HttpCli1.lastOutcome(), own.has_value(), tooMany, result.errorText);
    if (!wait || !waitBeforeRetry(*wait))
        return result;
    undoLastReply();
    return sendOnce(request, number, own);
}

// One request, its reply written to the response file: a form engine's as it comes, one of the
// program's own once it has ended, with the run's secrets hidden.
SendResult TurnExchange::sendOnce(const EngineRequest &request, std::size_t number,
                                  const std::optional<OwnRequest> &asked)
{
    if (m_progress.batch != number) {
        m_progress.batch = number;
        tell(m_progress.activity);
    }
    std::optional<OwnRequest> own = asked;
    if (own) {
        own->credentialed = carriesSecret(request, *own, m_secrets);
        const std::size_t blank = own->authorization.find(' ');
        if (blank != std::string::npos)
            m_secrets.hide(own->authorization.substr(blank + 1), "[token]");
    }
    m_network.prepare(HttpCli1, request.url);
    SendResult result;
    m_replyStart = m_response->pos();
    QBuffer ownReply;
    ownReply.open(QIODevice::WriteOnly);
    QIODevice &sink = own ? static_cast<QIODevice &>(ownReply) : *m_response;
    // Only the program's own requests are PUTs.
    if (request.method == EngineRequest::Method::Unsupported || (request.method == EngineRequest::Method::Put && !own))
        return result;
    try {
        sendByMethod(HttpCli1, request, sink, own);
        result.ok = true;
    } catch (const EHttpException &) {
        result.errorText = own && own->credentialed ? credentialedErrorText(HttpCli1, m_secrets) : HttpCli1.errorText();
    }
    result.status = HttpCli1.lastOutcome().statusCode;
    if (own) {
        result.reply = keptReply(ownReply.data(), *own);
        m_response->write(result.reply);
    }
    return result;
}

QByteArray TurnExchange::keptReply(const QByteArray &body, const OwnRequest &own) const
{
    const THttpCli::Outcome &outcome = HttpCli1.lastOutcome();
    if (own.credentialed && !searchableReply(HttpCli1, body))
        return kNotShownNote.toByteArray();
    QByteArray kept = m_secrets.apply(body);
    if (outcome.bodyCut)
        kept += leftOutNote(own.bodyLimit);
    return kept;
}

void TurnExchange::undoLastReply()
{
    m_response->resize(m_replyStart);
    m_response->seek(m_replyStart);
}

void TurnExchange::taken(std::size_t addresses)
{
    m_progress.taken = addresses;
}

// Waits as the engine asked; Skip and Stop end the wait. True when the wait ran its course.
bool TurnExchange::waitBeforeRetry(int seconds)
{
    // Said once the reports of the request that asked for the wait have been shown.
    QTimer::singleShot(0, this, [this, seconds] {
        tell(QCoreApplication::translate("Submit", "Waiting as the engine asked: %1 s").arg(seconds));
    });
    return pause(std::int64_t(seconds) * 1000);
}

bool TurnExchange::pause(std::int64_t milliseconds)
{
    QEventLoop wait;
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), &wait, [&wait] { wait.exit(1); });
    m_wait = &wait;
    const bool completed = wait.exec() == 1;
    m_wait = nullptr;
    return completed;
}

// What is being done, with the time the engine's turn has taken so far.
void TurnExchange::tell(const QString &activity)
{
    m_progress.activity = text::toQString(m_secrets.apply(text::fromQString(activity)));
    m_progress.seconds = m_engineTime.isValid() ? m_engineTime.elapsed() / 1000 : 0;
    Q_EMIT progressed(m_progress);
}

// Says where the request goes, never what it carries: a header or a query may hold a credential.
// The client's events only report the status text.

void TurnExchange::HttpCli1Command(std::string &)
{
    const HttpAddress &target = HttpCli1.target();
    const std::string where = target.host + target.path.substr(0, target.path.find('?'));
    const QString activity =
        QCoreApplication::translate("Submit", "Sending the request to %1").arg(text::toQString(where));
    if (activity != m_progress.activity)
        tell(activity);
}

void TurnExchange::HttpCli1HeaderBegin()
{
    tell(QCoreApplication::translate("Submit", "Receiving HTTP header"));
}

void TurnExchange::HttpCli1SendBegin()
{
    tell(QCoreApplication::translate("Submit", "Sending HTTP request"));
}

void TurnExchange::HttpCli1SendData()
{
    tell(QCoreApplication::translate("Submit", "Sending %1 bytes data").arg(HttpCli1.sentCount()));
}

void TurnExchange::HttpCli1DocBegin()
{
    tell(QCoreApplication::translate("Submit", "Receiving HTTP response"));
}

void TurnExchange::HttpCli1DocData()
{
    tell(QCoreApplication::translate("Submit", "Receiving %1 bytes data ").arg(HttpCli1.rcvdCount()));
}

void TurnExchange::HttpCli1RequestDone()
{
    tell(QCoreApplication::translate("Submit", "Request done"));
}
