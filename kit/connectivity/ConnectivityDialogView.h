#pragma once
// The dialog that covers the game while the device reports no network or the connectivity probe
// reaches nothing (Utility::IsInternetUsable), when the remote switch insists on a connection. It is not a view of the registry: it outlives scene changes on its own canvas
// and is driven by two events. Polling starts only when the menu scene asks for it (the switch
// is on); from then on the state is read 3 s later and every second after that, and the dialog
// shows or hides itself to match, without any press.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "kit/connectivity/ConnectivityDialogViewRefs.h"

namespace VeskKit::Connectivity {

class ConnectivityDialogView final : public engine::Component {
public:
    engine::Handle<ConnectivityDialogViewRefs> m_Refs;
    // The last polled state; false until the first poll.
    bool ConnectionStatus = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartConnectionStatusUpdate();
    // One polling step: waits, reads the network, shows or hides the dialog, and polls again a
    // second later.
    engine::Routine UpdateConnectionStatus(float waitTime);

private:
    bool OnCheckForConnection();
    void ShowMessageDialogue();
    void OkButtonClicked();

    static constexpr float kFirstPoll = 3.0f;
    static constexpr float kPollInterval = 1.0f;
    // The OK button cannot be pressed again for this long.
    static constexpr float kOkCooldown = 3.0f;

    int okToken_ = 0;
};

}  // namespace VeskKit::Connectivity
