#pragma once

#include <QProcessEnvironment>

#include <optional>
#include <string>
#include <string_view>

// The proxy the user chose, as the HTTP client takes it (UTF-8).
struct ProxySettings {
    std::string server;
    std::string port;
};

// The stored proxy of the current user: the registry key Software\Ovrand\Zentaporix on
// Windows, ~/.config/Ovrand/Zentaporix.conf on Linux. Nothing when the store cannot be
// read; a stored value of another type than text (or a number for the port) gives an
// empty server and port.
std::optional<ProxySettings> readStoredProxy();
// Throws ESettingsError "Failed to set data for 'ProxyServer'" when the store does not take it.
void storeProxy(const ProxySettings &proxy);

// The proxy that the environment names for a request to url, as curl reads it: https_proxy
// (or HTTPS_PROXY) for https, http_proxy (lower case only) for http; none where no_proxy (or NO_PROXY) names
// the host, a domain above it, or "*". A proxy that names no port is at port 1080.
ProxySettings environmentProxy(std::string_view url, const QProcessEnvironment &environment);
