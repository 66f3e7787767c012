// The scenario command `fire EVENT [ARG]`: fires a notification of the event bus by its name, for
// QA and for flows whose screens come later ("fire OnAddMoreMoves 4", "fire OnShowView GameMenu").

#include <functional>
#include <map>

#include "casual/market/MarketEvents.h"
#include "casual/ui/mainmenu/GameMenuEvents.h"
#include "engine/automation/ScenarioArguments.h"
#include "engine/automation/ScenarioCommands.h"
#include "game/core/CoreEvents.h"
#include "game/features/bossmode/BossModeEvents.h"
#include "game/features/challengemode/ChallengeModeEvents.h"
#include "game/features/collection/CollectionEvents.h"
#include "game/features/pin/PinEvents.h"
#include "game/features/rope/RopeEvents.h"
#include "kit/connectivity/ConnectivityEvents.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/ads/AdsEvents.h"

namespace {

using VeskKit::Events::Observable;
using Fire = std::function<std::optional<std::string>(const std::vector<std::string>&)>;
namespace Events = VeskKit::Events::EventManager;
using VeskKit::UIView::Views;

// Declared without a body on purpose of the build: an event whose payload type has no
// specialisation below can't be put in the catalogue.
template <class T>
std::optional<T> ParseArgument(const std::string& text);

// Counts carried by events (moves, levels, pages) are small; a payload near the int's limit
// would overflow the handler's sums (moves left + 4, level index + 1) instead of testing it.
constexpr int kLargestIntPayload = 1'000'000;

template <class T>
std::string Expected() {
    // Used for payload types without a wording of their own; only int has one, since its range is
    // worth telling.
    return "expected one argument of the event's type";
}
template <>
std::string Expected<int>() {
    return "expected a whole number from " + std::to_string(-kLargestIntPayload) + " to " +
           std::to_string(kLargestIntPayload);
}

template <>
std::optional<int> ParseArgument(const std::string& text) {
    // Text that is no whole number and a number out of range both give an empty result, so 2000000
    // is refused with the message that names the limits.
    return engine::ParseArgumentInRange<int>(text, -kLargestIntPayload, kLargestIntPayload);
}
template <>
std::optional<float> ParseArgument(const std::string& text) {
    return engine::ParseArgument<float>(text);
}
template <>
std::optional<bool> ParseArgument(const std::string& text) {
    // Only these two lower-case words count; "True" or "1" gives an empty result and so an error,
    // not a silent false.
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

// An enumeration value by its name, trying the values 0 .. count-1.
template <class E, class NameOf>
std::optional<E> ParseName(const std::string& text, int count, NameOf nameOf) {
    // The enumeration's values must run from 0 without gaps, and count must cover them, since a
    // value beyond it can't be named in a script. The match is exact, case included, and the first
    // value with the name wins.
    for (int i = 0; i < count; ++i) {
        if (nameOf(static_cast<E>(i)) == text)
            return static_cast<E>(i);
    }
    return std::nullopt;
}
template <>
std::optional<Views> ParseArgument(const std::string& text) {
    // The count comes from the name table, so a view added there can be named here without a
    // change.
    return ParseName<Views>(text, static_cast<int>(VeskKit::UIView::kViewNames.size()),
                            VeskKit::UIView::ViewName);
}
template <>
std::optional<VeskKit::UIView::UIViewDataModel> ParseArgument(const std::string& text) {
    // The model is built from the view alone, so a script can't set any other part of it. This
    // relies on the Views specialisation, which has to stand above its first use.
    const auto view = ParseArgument<Views>(text);
    return view ? std::optional<VeskKit::UIView::UIViewDataModel>(*view) : std::nullopt;
}
template <>
std::optional<GameMode> ParseArgument(const std::string& text) {
    // The count is written out by hand, so it has to grow with the enumeration for a new mode to
    // be accepted.
    return ParseName<GameMode>(text, 3, GameModeName);
}
template <>
std::optional<FailType> ParseArgument(const std::string& text) {
    return ParseName<FailType>(text, 2, FailTypeName);
}
template <>
std::optional<VeskKit::Currency::Currency> ParseArgument(const std::string& text) {
    return ParseName<VeskKit::Currency::Currency>(text, 2, VeskKit::Currency::CurrencyName);
}

// Chosen at compile time for events without a payload; the template below takes those with one.
// Both follow the command's convention: an empty result is success, a text is the error.
Fire Notify(const Observable<>& event) {
    // The closure holds a reference, not a copy, so the event must outlive the catalogue, which
    // lives until the program ends.
    return [&event](const std::vector<std::string>& args) -> std::optional<std::string> {
        // A stray argument is refused before firing, so a mistaken script line has no effect on
        // the game.
        if (!args.empty())
            return "this event takes no argument";
        event.Fire();
        return std::nullopt;
    };
}

template <class T>
Fire Notify(const Observable<T>& event) {
    return [&event](const std::vector<std::string>& args) -> std::optional<std::string> {
        // The count is checked before args[0] is read. A missing argument, a surplus one and an
        // unreadable one all end as an empty value and share one message. With an int event, {"4"}
        // gives 4 and fires, while {} or {"4", "5"} fires nothing.
        const auto value = args.size() == 1 ? ParseArgument<T>(args[0]) : std::nullopt;
        if (!value)
            return Expected<T>();
        // Handlers get the typed value, never the script's text.
        event.Fire(*value);
        return std::nullopt;
    };
}

const std::map<std::string, Fire, std::less<>>& Catalogue() {
    // Built on the first call and kept. An event can be fired by script only if it has an entry
    // here, and the key is what the script writes, so it's best kept equal to the event's own
    // name. The overload of Notify, and with it the argument check, follows from the event's type.
    static const std::map<std::string, Fire, std::less<>> events = {
        {"OnShowView", Notify(Events::OnShowView)},
        {"OnHideView", Notify(Events::OnHideView)},
        {"OnHideViewWithId", Notify(Events::OnHideViewWithId)},
        {"OnHideAllViews", Notify(Events::OnHideAllViews)},
        {"OnUpdateCurrency", Notify(Events::OnUpdateCurrency)},
        {"OnStartConnectionUpdate", Notify(Events::OnStartConnectionUpdate)},
        {"OnLoadBossLevel", Notify(Events::OnLoadBossLevel)},
        {"OnQuitBossLevel", Notify(Events::OnQuitBossLevel)},
        {"OnCollectionLoaded", Notify(Events::OnCollectionLoaded)},
        {"OnCollectionUnloaded", Notify(Events::OnCollectionUnloaded)},
        {"OnPreviewTapped", Notify(Events::OnPreviewTapped)},
        {"OnLoadChallengeLevel", Notify(Events::OnLoadChallengeLevel)},
        {"OnQuitChallengeLevel", Notify(Events::OnQuitChallengeLevel)},
        {"OnCheckChallengeLevel", Notify(Events::OnCheckChallengeLevel)},
        {"OnPinSelected", Notify(Events::OnPinSelected)},
        {"OnPinDeselected", Notify(Events::OnPinDeselected)},
        {"OnMoveUsed", Notify(Events::OnMoveUsed)},
        {"OnCheckCollision", Notify(Events::OnCheckCollision)},
        {"OnRopeMovementReset", Notify(Events::OnRopeMovementReset)},
        {"OnRopeUntangle", Notify(Events::OnRopeUntangle)},
        {"OnPreLoadGame", Notify(Events::OnPreLoadGame)},
        {"OnLoadLevel", Notify(Events::OnLoadLevel)},
        {"OnUpdateMode", Notify(Events::OnUpdateMode)},
        {"OnUpdateMoves", Notify(Events::OnUpdateMoves)},
        {"OnTaskComplete", Notify(Events::OnTaskComplete)},
        {"OnTaskFail", Notify(Events::OnTaskFail)},
        {"LevelFailType", Notify(Events::LevelFailType)},
        {"OnContinueButtonClicked", Notify(Events::OnContinueButtonClicked)},
        {"OnContinueRewardButton", Notify(Events::OnContinueRewardButton)},
        {"OnFailTapToContinue", Notify(Events::OnFailTapToContinue)},
        {"OnAddMoreMoves", Notify(Events::OnAddMoreMoves)},
        {"OnAddMoreTime", Notify(Events::OnAddMoreTime)},
        {"OnReloadLevel", Notify(Events::OnReloadLevel)},
        {"OnUnloadGame", Notify(Events::OnUnloadGame)},
        {"OnAdmobInterAdClosed", Notify(Events::OnAdmobInterAdClosed)},
        {"OnShowGameMenuView", Notify(Events::OnShowGameMenuView)},
        {"OnScrollSnap", Notify(Events::OnScrollSnap)},
        {"OnScrollSnapIndex", Notify(Events::OnScrollSnapIndex)},
        {"OnUpdateNotifDot", Notify(Events::OnUpdateNotifDot)},
        {"OnAdCoinMultRewardClaimed", Notify(Events::OnAdCoinMultRewardClaimed)},
    };
    return events;
}

// Registered while the program's globals are set up; the catalogue itself is only built when the
// command first runs.
const engine::ScenarioCommandRegistration fire(
    {"fire", "fire EVENT [ARG]",
     [](engine::ScenarioContext&,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.empty())
             return "expected an event name";
         const auto& events = Catalogue();
         auto it = events.find(args[0]);
         if (it == events.end())
             return "no notification named '" + args[0] + "'";
         // The event's name is dropped and the rest passed on: "fire OnAddMoreMoves 4" calls the
         // entry with {"4"}, and a bare "fire NAME" calls it with an empty list. The entry's
         // error, if there is one, becomes the command's.
         return it->second(std::vector<std::string>(args.begin() + 1, args.end()));
     }});

}  // namespace
