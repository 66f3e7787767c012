#pragma once
// Network reachability: whether the device has a network connection at all. It makes no request,
// so a reachable network without working internet still reports reachable.
//
// The answer comes from a back-end: SystemReachability reads the kernel's interface states,
// FixedReachability answers what it is told (headless runs, tests). An override on top of either
// is what the scenario driver's `net online|offline` sets. Main thread only.

#include <memory>
#include <optional>

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class ReachabilityBackend {
public:
    virtual ~ReachabilityBackend() = default;
    virtual NetworkReachability Reachability() = 0;
};

// Reachable through the local network while any interface other than loopback is up (by
// /sys/class/net/<name>/operstate, or a carrier on interfaces that report "unknown", such as
// tunnels). This platform has no carrier data network.
class SystemReachability final : public ReachabilityBackend {
public:
    NetworkReachability Reachability() override;
};

class FixedReachability final : public ReachabilityBackend {
public:
    explicit FixedReachability(
        NetworkReachability state = NetworkReachability::ReachableViaLocalAreaNetwork)
        : state_(state) {}
    NetworkReachability Reachability() override { return state_; }

private:
    NetworkReachability state_;
};

class Network {
public:
    // The override if one is set, else the back-end's answer. Without a back-end installed the
    // network counts as reachable.
    static NetworkReachability Reachability();
    static void SetBackend(std::unique_ptr<ReachabilityBackend> backend);
    // True: reachable through the local network; false: not reachable; nullopt: ask the back-end.
    static void SetOverride(std::optional<bool> online);
    static std::optional<bool> Override();
};

}  // namespace engine
