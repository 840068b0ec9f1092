#include "platform/httpmessage.h"

#include "platform/httpdate.h"
#include "platform/text.h"

#include <QHostAddress>

#include <algorithm>
#include <charconv>
#include <limits>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <netdb.h>
#endif

namespace {

std::string lowerAscii(std::string_view text)
{
    // Only A to Z change, by adding 32 ('A' 65 becomes 'a' 97), so the result depends on no locale
    // and the bytes of UTF-8 characters pass through untouched.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return lower;
}

// A field value that is a whole number and nothing else, blanks after it aside.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view value)
{
    Number number{};
    // from_chars skips no leading blanks and takes no "+", and a value too large for Number is an
    // error, not a wrapped number. "120 " gives 120 with " " left over, which is accepted; "12a"
    // leaves "a" and is refused.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const std::string_view rest(end, static_cast<std::size_t>(value.data() + value.size() - end));
    if (error != std::errc() || number < 0 || rest.find_first_not_of(" \t") != std::string_view::npos)
        return std::nullopt;
    return number;
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    // Text of blanks alone must not reach substr, which throws when the start lies past the end.
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

} // namespace

std::string HttpAddress::absolute() const
{
    // The port goes back in as the address wrote it, so a service name stays a name here; only the
    // endpoint functions turn it into a number.
    std::string address = scheme + "://" + host;
    if (!portText.empty())
        address += ":" + portText;
    return address + path;
}

HttpAddress parseHttpAddress(std::string_view address)
{
    HttpAddress parsed;
    std::string_view rest = address;
    if (const auto separator = address.find("://"); separator != std::string_view::npos) {
        parsed.scheme = lowerAscii(address.substr(0, separator));
        rest = address.substr(separator + 3);
    } else {
        parsed.scheme = "http";
    }
    // A query may follow the host directly; it then starts the path.
    const auto pathStart = rest.find_first_of("/?");
    // Without a path pathStart is npos, and substr then takes all of rest as the authority.
    std::string_view authority = rest.substr(0, pathStart);
    parsed.path = pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
    if (parsed.path.front() == '?')
        parsed.path.insert(0, "/");

    // In "[::1]:8080" the first colon is inside the brackets, so the search starts again from the
    // "]" and gives host "[::1]" and port "8080". If the "]" is missing, both searches end at npos
    // and the whole authority becomes the host.
    std::size_t hostEnd = authority.find(':');
    if (!authority.empty() && authority.front() == '[')
        hostEnd = authority.find(':', authority.find(']'));
    parsed.host = std::string(authority.substr(0, hostEnd));
    // "host:" leaves portText empty, just as "host" does, so both get the default port later.
    if (hostEnd != std::string_view::npos)
        parsed.portText = std::string(authority.substr(hostEnd + 1));
    return parsed;
}

bool isThisMachine(std::string_view host)
{
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    return QHostAddress(QString::fromUtf8(host.data(), static_cast<qsizetype>(host.size()))).isLoopback()
        || text::equalsIgnoringCase(host, "localhost");
}

std::optional<std::uint16_t> TcpPortOf(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // Digits alone are read as a number; text with anything else in it, "-1" or "80a" too, is
    // looked up as a service name.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        unsigned port = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
        // The range is checked before the cast to 16 bits, which would otherwise turn 65616 into
        // port 80.
        if (error != std::errc() || end != text.data() + text.size() || port == 0 || port > 65535)
            return std::nullopt;
        return static_cast<std::uint16_t>(port);
    }
    // getservbyname needs text that ends in a null character, which a string_view does not
    // promise. The entry it returns belongs to the library, so it is not freed here, and its port
    // is in network byte order, hence ntohs.
    const std::string name(text);
    const servent *service = getservbyname(name.c_str(), "tcp");
    if (!service)
        return std::nullopt;
    return ntohs(static_cast<std::uint16_t>(service->s_port));
}

std::optional<HttpEndpoint> targetEndpoint(const HttpAddress &target)
{
    if (target.portText.empty())
        return HttpEndpoint{target.host, static_cast<std::uint16_t>(target.isHttps() ? 443 : 80)};
    // A port that was written but cannot be resolved gives nothing; it does not fall back to the
    // default.
    const auto port = TcpPortOf(target.portText);
    if (!port)
        return std::nullopt;
    return HttpEndpoint{target.host, *port};
}

std::optional<HttpEndpoint> proxyEndpoint(std::string_view proxy, std::string_view proxyPort)
{
    const HttpAddress address = parseHttpAddress(proxy);
    // A port in the proxy address wins: "proxy:3128" with proxyPort "8080" connects to 3128. The
    // view points into address, which lives until the function returns. The scheme of the proxy
    // address plays no part, so the default is 80 even for https.
    const std::string_view portText = !address.portText.empty() ? std::string_view(address.portText) : proxyPort;
    const auto port = portText.empty() ? std::optional<std::uint16_t>(80) : TcpPortOf(portText);
    if (!port)
        return std::nullopt;
    return HttpEndpoint{address.host, *port};
}

namespace {

// The Host line's value: the host alone, or for a request of the program's own the host with
// the port the address names when it is not the scheme's own (RFC 9110, 7.2).
std::string hostField(const HttpRequestHead &request)
{
    const auto endpoint = targetEndpoint(request.target);
    const std::uint16_t usual = request.target.isHttps() ? 443 : 80;
    // A port that cannot be resolved also leaves the host alone. For http, port 8080 gives
    // "host:8080", while an explicit ":80" is dropped; a service name appears as its number.
    if (request.userAgent.empty() || !endpoint || endpoint->port == usual)
        return request.target.host;
    return request.target.host + ":" + std::to_string(endpoint->port);
}

} // namespace

std::vector<std::string> httpRequestLines(const HttpRequestHead &request)
{
    const std::string target = request.throughProxy ? request.target.absolute() : request.target.path;
    std::vector<std::string> lines;
    if (request.method == HttpMethod::Get) {
        lines = {"GET " + target + " HTTP/1.0", "Host: " + hostField(request)};
    } else {
        const char *method = request.method == HttpMethod::Post ? "POST " : "PUT ";
        lines = {method + target + " HTTP/1.0", "Content-Type: " + request.contentType, "Host: " + hostField(request),
                 "Content-Length: " + std::to_string(request.contentLength)};
    }
    if (!request.userAgent.empty())
        lines.push_back("User-Agent: " + request.userAgent);
    if (!request.authorization.empty())
        lines.push_back("Authorization: " + request.authorization);
    if (request.keepAlive)
        lines.emplace_back("Connection: keep-alive");
    lines.insert(lines.end(), request.fields.begin(), request.fields.end());
    lines.emplace_back();
    return lines;
}

std::size_t HttpReplyHeader::feed(std::string_view data)
{
    // Each turn takes one line or the unfinished rest of data. Fed "\r\nBODY" between two lines,
    // it takes 2 bytes, sees an empty line, completes the header and returns 2, leaving "BODY" to
    // the caller.
    std::size_t taken = 0;
    while (m_state == State::Reading && taken < data.size()) {
        const auto lineEnd = data.find('\n', taken);
        const std::size_t end = lineEnd == std::string_view::npos ? data.size() : lineEnd;
        // An unfinished line stays in m_line until the next call, so a CR that ends one piece
        // still meets the LF that starts the next.
        m_line.append(data.substr(taken, end - taken));
        m_headerLength += end - taken + (lineEnd == std::string_view::npos ? 0 : 1);
        taken = lineEnd == std::string_view::npos ? data.size() : lineEnd + 1;
        // The extra 1 leaves room for the CR, which is still in m_line here. Unfinished lines are
        // checked too, so input without an LF ends in TooLarge instead of being gathered without
        // end.
        if (m_line.size() > kMaxLineLength + 1 || m_headerLength > kMaxHeaderLength) {
            m_state = State::TooLarge;
            break;
        }
        if (lineEnd == std::string_view::npos)
            break;
        if (!m_line.empty() && m_line.back() == '\r')
            m_line.pop_back();
        takeLine(m_line);
        m_line.clear();
    }
    return taken;
}

void HttpReplyHeader::takeLine(std::string_view line)
{
    if (line.empty()) {
        m_state = State::Complete;
        return;
    }
    m_linesStarted = true;
    if (line.starts_with("HTTP/1.0") || line.starts_with("HTTP/1.1")) {
        m_hasStatusLine = true;
        const std::string_view code = line.size() > 9 ? line.substr(9, 3) : std::string_view();
        int status = 0;
        const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), status);
        m_statusCode = error == std::errc() && end == code.data() + code.size() ? status : 0;
        m_reasonPhrase = line.size() > 13 ? std::string(line.substr(13)) : std::string();
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos)
        return;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = withoutLeadingBlanks(line.substr(colon + 1));
    m_fields.emplace_back(name, value);
    if (!m_location && text::equalsIgnoringCase(name, "Location"))
        m_location = std::string(value);
    if (!m_retryAfterSeconds && !m_retryAfterDate && text::equalsIgnoringCase(name, "Retry-After")) {
        m_retryAfterSeconds = wholeNumber<int>(value);
        if (!m_retryAfterSeconds)
            m_retryAfterDate = httpDateMilliseconds(value);
    }
    if (!m_date && text::equalsIgnoringCase(name, "Date"))
        m_date = httpDateMilliseconds(value);
    if (!m_contentLength && text::equalsIgnoringCase(name, "Content-Length"))
        m_contentLength = wholeNumber<std::uint64_t>(value);
    if (text::equalsIgnoringCase(name, "Connection"))
        m_keepsAlive = text::equalsIgnoringCase(value, "keep-alive");
    if (text::equalsIgnoringCase(name, "Content-Encoding") && !value.empty()
        && !text::equalsIgnoringCase(value, "identity"))
        m_encoded = true;
}

std::optional<int> HttpReplyHeader::retryAfterSeconds(std::int64_t nowMilliseconds) const
{
    if (m_retryAfterSeconds || !m_retryAfterDate)
        return m_retryAfterSeconds;
    // Counting from the server's own Date keeps a wrong local clock out of the result. A
    // difference of 1500 ms gives 2499 / 1000 = 2 seconds; a date well in the past gives a
    // negative number, which the clamp raises to 0.
    const std::int64_t wait = *m_retryAfterDate - m_date.value_or(nowMilliseconds);
    // Rounded up, so that the retry never comes before the moment named.
    return static_cast<int>(std::clamp<std::int64_t>((wait + 999) / 1000, 0, std::numeric_limits<int>::max()));
}
