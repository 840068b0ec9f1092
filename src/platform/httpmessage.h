#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pure parts of the HTTP/1.0 exchange: addresses, request header lines, reply header.

struct HttpAddress {
    std::string scheme; // lower case; "http" when the address names none
    std::string host;
    std::string portText; // as the address names it; empty when it names none
    std::string path;     // from the first "/" on, query included; "/" when empty

    bool isHttps() const { return scheme == "https"; }
    // scheme://host[:port]path, the form a proxy is sent.
    std::string absolute() const;
};

HttpAddress parseHttpAddress(std::string_view address);

// Whether the host names this machine (a loopback address, "localhost"), where clear text never
// crosses a network.
bool isThisMachine(std::string_view host);

// A TCP port given as a decimal number or as a service name ("http"); nothing when it is
// neither.
std::optional<std::uint16_t> TcpPortOf(std::string_view text);

// Where a request connects: the proxy when one is set, else the target itself.
struct HttpEndpoint {
    std::string host; // as written, brackets of an IPv6 address included
    std::uint16_t port = 0;
};

// The target's host at the port its address names, else 80 (443 for https); nothing when
// the port it names is no port.
std::optional<HttpEndpoint> targetEndpoint(const HttpAddress &target);

// The proxy's host at the port the proxy address names, else proxyPort, else 80; nothing
// when that port is neither a number nor a service name.
std::optional<HttpEndpoint> proxyEndpoint(std::string_view proxy, std::string_view proxyPort);

enum class HttpMethod { Get, Post, Put };

struct HttpRequestHead {
    HttpMethod method = HttpMethod::Get;
    HttpAddress target;
    bool throughProxy = false; // the request line then carries the absolute address
    std::string contentType;   // POST and PUT only
    std::uint64_t contentLength = 0;
    // Empty for the form engines, whose requests carry no user agent and a Host line of the
    // host alone; else a User-Agent line, and a Host line with the port unless it is the
    // scheme's own.
    std::string userAgent;
    std::string authorization;       // the Authorization line's value; empty: no such line
    bool keepAlive = false;          // a Connection: keep-alive line
    std::vector<std::string> fields; // more header lines, "Name: value", after the others
};

// The header lines in the order they are sent, the empty line last; each is sent with CR LF.
std::vector<std::string> httpRequestLines(const HttpRequestHead &request);

// Reads a reply header as it arrives: lines end at LF, a CR before the LF is dropped.
class HttpReplyHeader
{
public:
    enum class State { Reading, Complete, TooLarge };

    static constexpr std::size_t kMaxLineLength = 64 * 1024;
    static constexpr std::size_t kMaxHeaderLength = 1024 * 1024;

    // Consumes header bytes from data and returns how many it took; once the header is
    // complete the rest of data is body.
    std::size_t feed(std::string_view data);

    State state() const { return m_state; }
    bool hasStatusLine() const { return m_hasStatusLine; }
    bool linesStarted() const { return m_linesStarted; }
    int statusCode() const { return m_statusCode; }
    const std::string &reasonPhrase() const { return m_reasonPhrase; }
    const std::optional<std::string> &location() const { return m_location; }
    // The seconds a Retry-After field asks for, as a number or as a date: a date counts from the
    // reply's Date field, or from `nowMilliseconds` (since 1970 UTC) without one. Nothing
    // without a Retry-After that can be read.
    std::optional<int> retryAfterSeconds(std::int64_t nowMilliseconds) const;
    std::optional<std::uint64_t> contentLength() const { return m_contentLength; }
    // Whether the server keeps the connection open after the reply (Connection: keep-alive).
    bool keepsAlive() const { return m_keepsAlive; }
    // Whether the body is compressed (a Content-Encoding other than identity).
    bool encoded() const { return m_encoded; }
    // Every header field as it came, name and value, in order.
    const std::vector<std::pair<std::string, std::string>> &fields() const { return m_fields; }

private:
    void takeLine(std::string_view line);

    State m_state = State::Reading;
    std::string m_line;
    std::size_t m_headerLength = 0;
    bool m_linesStarted = false;
    bool m_hasStatusLine = false;
    int m_statusCode = 0;
    std::string m_reasonPhrase;
    std::optional<std::string> m_location;
    std::optional<int> m_retryAfterSeconds;
    std::optional<std::int64_t> m_retryAfterDate;
    std::optional<std::int64_t> m_date;
    std::optional<std::uint64_t> m_contentLength;
    bool m_encoded = false;
    bool m_keepsAlive = false;
    std::vector<std::pair<std::string, std::string>> m_fields;
};
