/*
 * Answers reachability questions from one process-wide state, which holds an optional back-end and
 * an optional override. The static Network methods read and replace that state, and the system
 * back-end derives its answer from the kernel's interface files on each call, caching nothing.
 */
#include "engine/platform/Network.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {
namespace {

struct NetworkState {
    std::unique_ptr<ReachabilityBackend> backend;
    std::optional<bool> override;
};

NetworkState& state() {
    static NetworkState instance;
    return instance;
}

std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    // A file that cannot be opened or is empty yields an empty line, which matches none of the
    // states compared below.
    std::getline(in, line);
    return line;
}

}  // namespace

NetworkReachability SystemReachability::Reachability() {
    std::error_code ec;
    // With the error code, a directory that cannot be opened gives an empty loop and so
    // NotReachable, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", ec)) {
        if (entry.path().filename() == "lo")
            continue;
        const std::string operstate = FirstLine(entry.path() / "operstate");
        if (operstate == "up" ||
            (operstate == "unknown" && FirstLine(entry.path() / "carrier") == "1")) {
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        }
    }
    return NetworkReachability::NotReachable;
}

NetworkReachability Network::Reachability() {
    const NetworkState& s = state();
    // Tests whether an override exists, not its value: an override of false must still win over
    // the back-end.
    if (s.override) {
        return *s.override ? NetworkReachability::ReachableViaLocalAreaNetwork
                           : NetworkReachability::NotReachable;
    }
    return s.backend ? s.backend->Reachability()
                     : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Network::SetBackend(std::unique_ptr<ReachabilityBackend> backend) {
    state().backend = std::move(backend);
}

void Network::SetOverride(std::optional<bool> online) {
    state().override = online;
}

std::optional<bool> Network::Override() {
    return state().override;
}

}  // namespace engine
