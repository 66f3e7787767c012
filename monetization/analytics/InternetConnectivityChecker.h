#pragma once
// The connectivity probe: asks a web address (`connectivityProbe` of the service settings) once
// when it is made and every second from its start on, and keeps in Utility::IsInternetConnected
// whether the last request went through (an answer below HTTP 400). The no-network dialog goes
// by that and by the device's reachability, so a network that is up but reaches nothing counts
// as offline too.
//
// One request at a time: while one is still out (a silent server, a slow network) the next
// seconds ask nothing, and its answer, however late, is the next one taken. A pinned network
// state (`net online|offline`) or an unreachable device is the answer itself, without a request;
// without an address nothing is asked and the flag keeps its last value.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class InternetConnectivityChecker final : public engine::Component {
public:
    void Awake() override;
    void Start() override;

    // How long a request may take before it counts as failed, in milliseconds.
    static constexpr int kRequestTimeoutMs = 2000;

private:
    engine::Routine ProbeEverySecond();
    void Probe();

    static constexpr float kProbeInterval = 1.0f;
    bool requestOut_ = false;
};

// Whether `address` answered a GET below HTTP 400 within the time-out. Blocking: run it off the
// main thread.
bool ProbeAnswers(const std::string& address, int timeoutMs);
