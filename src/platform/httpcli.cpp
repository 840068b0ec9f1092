#include "platform/httpcli.h"

#include "platform/errors.h"
#include "platform/socketerrors.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QIODevice>
#include <QTcpSocket>

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t kReadChunkSize = 64 * 1024;
// Comes to 32768 bytes. Once that much waits in the socket, sendNextChunk stops reading the body
// until bytesWritten calls it again, so a large body is not loaded into memory at once.
constexpr qint64 kPendingSendLimit = 4 * THttpCli::kSendChunkSize;
const std::string kContentTypePost = "application/x-www-form-urlencoded";

} // namespace

THttpCli::THttpCli(QObject *parent)
    : QObject(parent)
{
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this,
            [this] { finish(false, winsockError(QAbstractSocket::SocketTimeoutError, {}).withCode(), 10060); });
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this, [this] {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(m_own->timeLimit).count();
        finish(false,
               "The " + m_own->peer + " did not answer in full within " + std::to_string(seconds)
                   + (seconds == 1 ? " second" : " seconds"),
               10060);
    });
    connect(&m_connection, &HttpConnection::ready, this, &THttpCli::sendRequest);
    connect(&m_connection, &HttpConnection::failed, this,
            [this](const std::string &errorText, int errorCode) { finish(false, errorText, errorCode); });
    connect(&m_connection, &HttpConnection::progressed, this, &THttpCli::noteProgress);
    connect(&m_connection, &HttpConnection::readyRead, this, &THttpCli::readyRead);
    connect(&m_connection, &HttpConnection::bytesWritten, this, &THttpCli::sendNextChunk);
    connect(&m_connection, &HttpConnection::closed, this, &THttpCli::remoteClosed);
    connect(&m_connection, &HttpConnection::broken, this, &THttpCli::socketFailed);
}

THttpCli::~THttpCli() = default;

void THttpCli::Get(const std::string &url, QIODevice &sink, const std::optional<OwnRequest> &own)
{
    request(RequestType::Get, url, nullptr, sink, own);
}

void THttpCli::Post(const std::string &url, QIODevice &body, QIODevice &sink, const std::string &contentType,
                    const std::optional<OwnRequest> &own)
{
    m_contentType = contentType.empty() ? kContentTypePost : contentType;
    request(RequestType::Post, url, &body, sink, own);
}

void THttpCli::Put(const std::string &url, QIODevice &body, QIODevice &sink, const std::string &contentType,
                   const OwnRequest &own)
{
    m_contentType = contentType;
    request(RequestType::Put, url, &body, sink, own);
}

void THttpCli::Abort()
{
    if (busy())
        finish(false, "Connection aborted on request", 10004);
}

void THttpCli::request(RequestType type, const std::string &url, QIODevice *body, QIODevice &sink,
                       const std::optional<OwnRequest> &own)
{
    // The nested loop below keeps dispatching events, so a handler can call in here again before
    // the first request has ended; its state must not be overwritten.
    if (busy())
        throw std::logic_error("THttpCli: a request is already in progress");
    m_type = type;
    m_body = body;
    m_sink = &sink;
    m_own = own;
    m_target = parseHttpAddress(url);
    m_redirections = 0;
    m_finished = false;
    // Started here and not in startAttempt, so that redirections and a retry share one limit
    // instead of each getting a fresh one.
    if (m_own && m_own->timeLimit.count() > 0)
        m_timeLimit.start(m_own->timeLimit);
    // May finish the request before it returns, for instance on an invalid port. m_loop is still
    // null then, and the loop below is skipped because m_finished is already set.
    startAttempt();

    QEventLoop loop;
    m_loop = &loop;
    // The loop may also end because the application is quitting; the request goes on. Once
    // the application quits, every loop returns at once: the events are then waited for here,
    // so that the wait never spins.
    while (!m_finished) {
        loop.exec();
        if (!m_finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    m_loop = nullptr;
    m_body = nullptr;
    m_sink = nullptr;

    const int error = m_success ? 0 : m_errorCode;
    // Queued, so the callback runs only after this function has returned or thrown and events are
    // dispatched again. The error is captured by value because another request may have changed
    // m_errorCode by then; if this object is destroyed first, Qt drops the call.
    QMetaObject::invokeMethod(
        this,
        [this, type, error] {
        if (m_events.OnRequestDone)
            m_events.OnRequestDone(type, error);
        },
        Qt::QueuedConnection);
    if (!m_success)
        throw EHttpException(m_errorText);
}

void THttpCli::startAttempt()
{
    m_keepSocket = false;
    m_header = {};
    m_sentCount = 0;
    m_bodyPending = false;
    m_rcvdCount = 0;
    m_bodyCut = false;
    m_success = false;
    m_errorText.clear();
    m_errorCode = 0;
    m_phase = Phase::Connecting;
    noteProgress();

    m_bodyLength = 0;
    if (m_body) {
        m_body->seek(0);
        m_bodyLength = m_body->size();
    }

    // Nothing a server or a file put in an address may end a request line early and start a
    // header of its own; the program's own requests take no blank either.
    const std::string_view allowedBelow = m_own ? "\x21" : "\x20";
    for (const std::string *part : {&m_target.host, &m_target.portText, &m_target.path}) {
        if (std::any_of(part->begin(), part->end(), [allowedBelow](char c) {
                return static_cast<unsigned char>(c) < allowedBelow[0] || c == 0x7F;
            }))
            return finish(false, "The address holds a character that no address may hold", 0);
    }
    if (m_own && std::any_of(m_own->authorization.begin(), m_own->authorization.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        }))
        return finish(false, "The credential holds a character that no request may carry", 0);
    if (m_own && m_own->carriesCredential() && !m_target.isHttps() && !m_own->clearTextAllowed
        && !isThisMachine(m_target.host))
        return finish(false,
                      "The address " + m_target.scheme + "://" + m_target.host
                          + " is not encrypted (http): no credential is sent there",
                      0);

    m_connection.open(m_target, m_own && m_own->keepAlive);
}

// The answer to an own request ends where its length says, whether or not the server closes
// (a server may keep the connection open without saying so).
bool THttpCli::replyEnded() const
{
    // A 304 or a 204 has no body, whatever its header says (RFC 9110, 6.4.1).
    const int status = m_header.statusCode();
    if (m_own && (status == 204 || status == 304))
        return true;
    const auto expected = m_header.contentLength();
    return m_own && expected && static_cast<std::uint64_t>(m_rcvdCount) >= *expected;
}

// Whether the connection may serve the next request: the request asked for it, the server said
// it keeps it, and the reply ended where its length said.
bool THttpCli::connectionKept() const
{
    return replyEnded() && m_own->keepAlive && !m_connection.throughProxy() && m_header.keepsAlive();
}

void THttpCli::sendRequest()
{
    if (m_phase != Phase::Connecting)
        return;
    if (m_events.OnHeaderBegin)
        m_events.OnHeaderBegin();
    const HttpMethod method = m_type == RequestType::Get ? HttpMethod::Get
        : m_type == RequestType::Post                    ? HttpMethod::Post
                                                         : HttpMethod::Put;
    const HttpRequestHead spec{method,
                               m_target,
                               m_connection.throughProxy() && !m_connection.tunnelled(),
                               m_contentType,
                               static_cast<std::uint64_t>(m_bodyLength),
                               m_own ? m_own->userAgent : std::string(),
                               m_own ? m_own->authorization : std::string(),
                               m_own && m_own->keepAlive && !m_connection.throughProxy(),
                               m_own ? m_own->headerFields : std::vector<std::string>()};
    std::string header;
    for (std::string line : httpRequestLines(spec)) {
        if (m_events.OnCommand)
            m_events.OnCommand(line);
        if (!busy())
            return;
        header += line + "\r\n";
    }
    m_phase = Phase::Sending;
    m_connection.socket()->write(header.data(), static_cast<qint64>(header.size()));
    if (m_type == RequestType::Get) {
        m_phase = Phase::ReceivingHeader;
        return;
    }
    if (m_events.OnSendBegin)
        m_events.OnSendBegin();
    m_bodyPending = true;
    sendNextChunk();
}

// The body goes on after a successful reply has begun: a server that answers before it has
// read the whole body waits for the rest before it closes.
void THttpCli::sendNextChunk()
{
    std::array<char, kSendChunkSize> chunk;
    while (m_bodyPending && busy() && m_connection.socket()->bytesToWrite() < kPendingSendLimit) {
        const qint64 length = m_body && m_sentCount < m_bodyLength
            ? m_body->read(chunk.data(), std::min<qint64>(kSendChunkSize, m_bodyLength - m_sentCount))
            : 0;
        if (length <= 0) {
            m_bodyPending = false;
            if (m_phase == Phase::Sending)
                m_phase = Phase::ReceivingHeader;
            return;
        }
        m_sentCount += length;
        if (m_events.OnSendData)
            m_events.OnSendData(chunk.data(), length);
        if (!busy())
            return;
        m_connection.socket()->write(chunk.data(), length);
    }
}

void THttpCli::readyRead()
{
    std::array<char, kReadChunkSize> buffer;
    while (m_connection.socket() && m_phase >= Phase::Sending && m_connection.socket()->bytesAvailable() > 0) {
        const qint64 length = m_connection.socket()->read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (length <= 0)
            return;
        receive({buffer.data(), static_cast<std::size_t>(length)});
    }
}

void THttpCli::receive(std::string_view data)
{
    if (m_phase == Phase::Sending || m_phase == Phase::ReceivingHeader) {
        const bool linesStarted = m_header.linesStarted();
        const std::size_t headerBytes = m_header.feed(data);
        if (!linesStarted && m_header.linesStarted() && m_events.OnHeaderBegin) {
            m_events.OnHeaderBegin();
            if (!busy())
                return;
        }
        if (m_header.state() == HttpReplyHeader::State::TooLarge)
            return finish(false, "Reply header too large", 0);
        if (m_header.state() != HttpReplyHeader::State::Complete)
            return;
        if (m_header.location() && isRedirection())
            return redirect(*m_header.location());
        m_phase = Phase::ReceivingBody;
        // A server that refuses the request does not want the rest of its body.
        if (isFailureReply())
            m_bodyPending = false;
        data.remove_prefix(headerBytes);
        if ((isFailureReply() && m_header.contentLength() == 0u) || replyEnded())
            return finishReply();
        if (data.empty())
            return;
    }
    if (m_phase != Phase::ReceivingBody)
        return;
    if (m_rcvdCount == 0 && m_events.OnDocBegin) {
        m_events.OnDocBegin();
        if (!busy())
            return;
    }
    auto length = static_cast<qint64>(data.size());
    // An own request keeps its limit and reads no further: the status then tells the outcome.
    const bool cut = m_own && m_own->bodyLimit > 0 && m_rcvdCount + length > m_own->bodyLimit;
    if (cut)
        length = m_own->bodyLimit - m_rcvdCount;
    if (m_sink->write(data.data(), length) != length)
        return finish(false, "Cannot write the reply: " + text::fromQString(m_sink->errorString()), 0);
    m_rcvdCount += length;
    if (cut) {
        m_bodyCut = true;
        return finishReply();
    }
    if (m_events.OnDocData)
        m_events.OnDocData(data.data(), length);
    // A failure's explanation ends where its length says, whether or not the server closes.
    const auto expected = m_header.contentLength();
    if (busy()
        && ((isFailureReply() && expected && static_cast<std::uint64_t>(m_rcvdCount) >= *expected) || replyEnded()))
        finishReply();
}

void THttpCli::remoteClosed()
{
    switch (m_phase) {
    case Phase::Idle:
    case Phase::Connecting:
        return;
    case Phase::Sending:
    case Phase::ReceivingHeader:
    case Phase::ReceivingBody:
        readyRead();
        if (busy() && retryOnNewConnection())
            return;
        if (busy() && m_own && !m_header.hasStatusLine())
            return endedWithoutAnswer();
        if (busy())
            finishReply();
        return;
    }
}

void THttpCli::socketFailed(QAbstractSocket::SocketError error, const QString &systemText)
{
    if (!busy())
        return;
    if (error == QAbstractSocket::RemoteHostClosedError)
        return remoteClosed();
    if (m_phase >= Phase::Sending && retryOnNewConnection())
        return;
    // An own request's answer is its status line: a body cut short keeps it.
    if (m_own && m_phase == Phase::ReceivingBody)
        return finishReply();
    if (error == QAbstractSocket::SslHandshakeFailedError)
        return finish(false, text::fromQString(systemText), 0);
    const SocketErrorText winsock = winsockError(error, systemText);
    finish(false, winsock.withCode(), winsock.code);
}

void THttpCli::redirect(const std::string &location)
{
    if (++m_redirections > kMaxRedirections)
        return finish(false, "Too many redirections", 0);
    HttpAddress next;
    if (location.starts_with('/')) {
        next = m_target;
        next.path = location;
    } else {
        next = parseHttpAddress(location);
        if (location.find("://") == std::string::npos || (next.scheme != "http" && next.scheme != "https"))
            return finish(false, "Unsupported redirection", 0);
    }
    const bool sameOrigin = next.scheme == m_target.scheme && next.host == m_target.host
        && TcpPortOf(next.portText.empty() ? next.scheme : next.portText)
            == TcpPortOf(m_target.portText.empty() ? m_target.scheme : m_target.portText);
    if (m_own && !sameOrigin && m_own->carriesCredential())
        return finish(false,
                      "Redirected to another address (HTTP " + std::to_string(m_header.statusCode())
                          + "): a request that carries a credential goes nowhere else",
                      m_header.statusCode());
    m_connection.close();
    m_target = next;
    startAttempt();
}

// A form engine's request fails on 400 and above, as it always has; the program's own counts as
// answered well only with a 2xx.
bool THttpCli::isFailureReply() const
{
    if (!m_header.hasStatusLine())
        return false;
    const int status = m_header.statusCode();
    return m_own ? status < 200 || status > 299 : status >= 400;
}

// A redirection is followed: for a form engine any answer with a Location below 400, for the
// program's own a 3xx that names one.
bool THttpCli::isRedirection() const
{
    const int status = m_header.statusCode();
    if (m_own && !m_own->followRedirections)
        return false;
    return m_own ? status >= 300 && status <= 399 : status < 400;
}

// A kept connection that the server closed while it was idle: the request goes again, on a
// new one.
bool THttpCli::retryOnNewConnection()
{
    if (!m_connection.reused() || m_header.linesStarted())
        return false;
    startAttempt();
    return true;
}

// The reply has ended: a failure status fails the request with its reason phrase, or with
// "HTTP" and the code when the server sent none; its body has been kept all the same.
void THttpCli::finishReply()
{
    // The connection serves the next request only when this one is whole on both sides.
    m_keepSocket = connectionKept() && !m_bodyPending && m_sentCount == m_bodyLength && m_connection.socket()
        && m_connection.socket()->bytesAvailable() == 0;
    if (!isFailureReply())
        return finish(true);
    const std::string reason = text::fromForeignBytes(m_header.reasonPhrase());
    finish(false, reason.empty() ? "HTTP " + std::to_string(m_header.statusCode()) : reason, m_header.statusCode());
}

// An own request whose server closed or reset the connection before its status line had come
// was not answered, whatever a form engine's reading would make of it.
void THttpCli::endedWithoutAnswer()
{
    // Reads m_own without a check, so it may be called only for an own request, as remoteClosed
    // makes sure.
    finish(false, "The " + m_own->peer + " closed the connection without an answer", 10054);
}

// Every step of a request restarts the time it may take without progress.
void THttpCli::noteProgress()
{
    // With the default timeout of zero the timer never starts.
    if (m_timeout.count() > 0 && busy())
        m_idleTimer.start(m_timeout);
}

void THttpCli::finish(bool success, std::string errorText, int errorCode)
{
    m_idleTimer.stop();
    m_timeLimit.stop();
    if (m_keepSocket)
        m_connection.keep();
    else
        m_connection.close();
    m_keepSocket = false;
    m_phase = Phase::Idle;
    m_finished = true;
    m_success = success;
    m_errorText = std::move(errorText);
    m_errorCode = errorCode;
    // An own request cut short by a time limit has no answer, whatever status its first bytes had.
    const bool answered = m_header.hasStatusLine() && !(m_own && errorCode == 10060);
    m_outcome = {answered ? m_header.statusCode() : 0,
                 text::fromForeignBytes(m_header.reasonPhrase()),
                 m_rcvdCount,
                 m_header.contentLength(),
                 m_header.retryAfterSeconds(QDateTime::currentMSecsSinceEpoch()),
                 m_bodyCut,
                 m_header.encoded(),
                 m_header.fields()};
    if (m_loop)
        m_loop->quit();
}
