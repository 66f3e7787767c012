#pragma once
// The connectivity dialog's authored links.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace VeskKit::Connectivity {

class ConnectivityDialogViewRefs final : public engine::Component {
public:
    engine::Handle<engine::GameObject> m_UIObject;  // the whole dialog layer
    engine::Handle<engine::GameObject> m_Dialogue;  // the message box
    engine::Handle<engine::ui::Label> m_HeaderText;
    engine::Handle<engine::ui::Label> m_DescriptionText;
    engine::Handle<engine::ui::Button> m_OkButton;
    engine::Handle<engine::ui::Label> m_ConnectingText;
};

}  // namespace VeskKit::Connectivity
