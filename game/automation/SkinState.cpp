// The skins of the scenario dump: the current choice of each kind as the store holds it, which
// skins are unlocked and the backdrop behind the play board ("skins"); the cards of the shown
// collection screen ("collectionCards"); and what the collection's preview shows ("preview").

#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "engine/core/FindObjects.h"
#include "engine/render/Material.h"
#include "engine/rope/RopeActor.h"
#include "game/features/collection/CollectionTabUI.h"
#include "game/features/collectionpreview/PreviewUpdater.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/rope/PinModel.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/features/collection/SkinCatalogue.h"
#include "kit/configurations/Configs.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"

namespace {

using json = nlohmann::json;
using VeskKit::Configurations::Constants;
using VeskKit::Database::DatabaseManager;

// [group, index]
json Choice(std::string_view group, std::string_view index) {
    // The 0 passed to each read is the fallback, so a kind with nothing stored reads as [0, 0].
    return json::array({DatabaseManager::GetInt(group, 0), DatabaseManager::GetInt(index, 0)});
}

// The unlocked skins of a list as their indices.
template <class List>
json Unlocked(const List& list) {
    // Starting from an array rather than a default json makes a list with nothing unlocked come
    // out as [] and not null. With the first and third of three skins unlocked the result is [0,
    // 2].
    json out = json::array();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].isUnlocked)
            out.push_back(i);
    }
    return out;
}

const bool skinState = [] {
    engine::StateDump::AddSection("skins", [](json& state) {
        json skins;
        skins["rope"] = Choice(Constants::ROPE_SKIN_TYPE, Constants::ROPE_MAT_ID);
        skins["pin"] = Choice(Constants::PIN_SKIN_TYPE, Constants::PIN_INDEX);
        skins["back"] = Choice(Constants::BACK_SKIN_TYPE, Constants::BACK_MAT_ID);
        // Without a loaded collection config the "unlocked" key is absent, not null or empty, so a
        // reader of the dump has to allow for that.
        if (const auto* config = VeskKit::Configurations::Configs::collectionConfig.get()) {
            // Ropes and pins each hold two lists, regular then rewarded, and an index counts
            // within its own list: [[0, 2], [1]] means regular skins 0 and 2 and rewarded skin 1.
            // Backs have a single flat list.
            skins["unlocked"] = {
                {"ropes",
                 {Unlocked(config->ropeData.ropeDataRegular), Unlocked(config->ropeData.ropeDataRewarded)}},
                {"pins", {Unlocked(config->pinData.pinRegular), Unlocked(config->pinData.pinRewarded)}},
                {"backs", Unlocked(config->backs)}};
        }
        const engine::Camera* camera = engine::Camera::main();
        skins["background"] = camera && camera->backgroundTexture
                                  ? json(camera->backgroundTexture->name())
                                  : json();
        state["skins"] = skins;
    });
    // This one section writes two keys of the state, "collectionCards" and "preview"; its own name
    // is not a key.
    engine::StateDump::AddSection("collection", [](json& state) {
        json cards = json::object();
        // Indexed by the numeric value of a tab's Kind(), so the order here has to match that
        // enum, and a new kind needs its name added or the lookup runs past the end.
        static constexpr const char* kKinds[] = {"Pins", "Ropes", "Backs"};
        for (CollectionTabUI* tab : engine::FindObjectsOfType<CollectionTabUI>()) {
            if (!tab->gameObject().activeInHierarchy())
                continue;
            json kind = json::object();
            // The three lists are merged into one object keyed by the card's object name, so the
            // dump doesn't tell which list a card came from, and a repeated name keeps only the
            // later card.
            for (const auto* list : {&tab->_regularItems, &tab->_rewardedItems, &tab->_premiumItems}) {
                for (const auto& handle : *list) {
                    const CollectionCardUI* card = handle.Get();
                    if (!card)
                        continue;
                    // Tests the object's own active flag and not its parents', so a mark switched
                    // on inside a hidden parent still counts as shown. A missing object counts as
                    // not shown.
                    const auto shown = [](const engine::GameObject* o) {
                        return o && o->activeSelf();
                    };
                    // The price is written only while the card's currency object is shown;
                    // otherwise it is null, whatever _price holds.
                    kind[card->gameObject().name()] = {
                        {"applied", shown(card->_currentAppliedBorder.Get())},
                        {"selected", card->_currentSelectedBorder &&
                                         card->_currentSelectedBorder->gameObject().activeSelf()},
                        {"locked", shown(card->_lock.Get())},
                        {"price", shown(card->_currency.Get()) ? json(card->_price) : json()}};
                }
            }
            cards[kKinds[static_cast<int>(tab->Kind())]] = kind;
        }
        state["collectionCards"] = cards;
        // Stays null when no active updater exists. Each active one assigns the whole value anew,
        // so with several the last one found is what the dump shows.
        json preview;
        for (PreviewUpdater* updater : engine::FindObjectsOfType<PreviewUpdater>()) {
            if (!updater->gameObject().activeInHierarchy())
                continue;
            json ropes = json::array(), pins = json::array();
            for (const auto& handle : updater->ropeSkinCollections) {
                const RopeSkinCollection* rope = handle.Get();
                if (!rope)
                    continue;
                // A rope without a material still adds a null, which keeps the entries in step
                // with the collections that exist.
                ropes.push_back(rope->ropeMat ? json(rope->ropeMat->name) : json());
                // Pins of every rope go into one flat list in rope order: two ropes with two pins
                // each give two entries in "ropes" and four in "pins".
                for (PinMovementController* pin :
                     rope->gameObject().GetComponentsInChildren<PinMovementController>(true)) {
                    const engine::GameObject* model = CurrentPinModel(*pin);
                    pins.push_back(model ? json(model->name()) : json());
                }
            }
            // Written as [type, index], the same shape as the stored choices under "skins".
            preview = {{"rope", {static_cast<int>(updater->lastRopeUnlockType), updater->lastRopeIndex}},
                       {"pin", {static_cast<int>(updater->lastPinUnlockType), updater->lastPinIndex}},
                       {"ropes", ropes},
                       {"pins", pins}};
        }
        state["preview"] = preview;
    });
    return true;
}();

}  // namespace
