/*
 * Splits an address at the first slash after its scheme; the scheme must match in lower case, and
 * host and port are not checked.
 */
#pragma once
// "http://host:port/path" or "https://host:port/path" split into what cpp-httplib's client takes.

#include <optional>
#include <string>
#include <string_view>

struct HttpAddress {
    bool secure = false;  // https://
    std::string origin;   // "https://host:port"
    std::string path;     // "/path", "/" when none
};

inline std::optional<HttpAddress> ParseHttpAddress(const std::string& address) {
    for (const std::string_view scheme :
         {std::string_view("http://"), std::string_view("https://")}) {
        if (address.rfind(scheme, 0) != 0 || address.size() == scheme.size())
            continue;
        const bool secure = scheme.size() == 8;
        const size_t slash = address.find('/', scheme.size());
        if (slash == std::string::npos)
            return HttpAddress{secure, address, "/"};
        return HttpAddress{secure, address.substr(0, slash), address.substr(slash)};
    }
    return std::nullopt;
}
