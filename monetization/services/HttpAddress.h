#pragma once
// "http://host:port/path" split into what cpp-httplib's client takes.

#include <optional>
#include <string>

struct HttpAddress {
    std::string origin;  // "http://host:port"
    std::string path;    // "/path", "/" when none
};

inline std::optional<HttpAddress> ParseHttpAddress(const std::string& address) {
    constexpr std::string_view scheme = "http://";
    if (address.rfind(scheme, 0) != 0 || address.size() == scheme.size())
        return std::nullopt;
    const size_t slash = address.find('/', scheme.size());
    if (slash == std::string::npos)
        return HttpAddress{address, "/"};
    return HttpAddress{address.substr(0, slash), address.substr(slash)};
}
