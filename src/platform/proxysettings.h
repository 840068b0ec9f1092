#pragma once

#include <optional>
#include <string>

// The proxy the user chose, as the HTTP client takes it (code page bytes).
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
