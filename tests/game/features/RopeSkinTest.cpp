/*
 * Checks how a rope's look is picked and drawn, first the texture offsets of ApplyScroll as plain
 * arithmetic, then whole rope pieces dressed from the stored skin choice. A choice is a group
 * (RopeSkinType, PinSkinType) and an index within it (ROPE_MAT_ID, SELECTED_PIN), both kept in
 * DatabaseManager. The tests store it before MakeRope, which applies it to a new rope. The last
 * test instead changes the choice while ropes exist, through ShopOfferController, and looks at
 * which of them follow.
 */
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/features/offers/ShopOfferController.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/rope/PinModel.h"
#include "game/features/rope/RopeScroll.h"
#include "game/features/rope/RopeSkin.h"
#include "kit/database/DatabaseManager.h"
#include "tests/game/features/SkinsFixture.h"

namespace {

using VeskKit::Configurations::RopeColor;
using VeskKit::Configurations::ShopItemUnlockType;
using VeskKit::Database::DatabaseManager;

TEST(RopeScrollTest, OffsetsAreTheRemainderOfTimeTimesSpeedOnTheAxesThatScroll) {
    struct Case {
        bool x, y;
        float time;
        glm::vec2 base, emission;
    };
    RopeScroll scroll;
    scroll.xScrollSpeed = 0.5f;
    scroll.yScrollSpeed = 0.25f;
    scroll.xEmissionScrollSpeed = 0.75f;
    scroll.yEmissionScrollSpeed = 0.5f;
    scroll.scrollAlbedo = scroll.scrollNormal = scroll.scrollEmission = true;
    // The whole part of time times speed is dropped and the sign is kept. At time 3 the emission x
    // is 3 * 0.75 = 2.25, which leaves 0.25; at time -1 the base x stays -0.5 and is not wrapped
    // to 0.5.
    for (const Case c : {Case{true, false, 1.0f, {0.5f, 0.0f}, {0.75f, 0.0f}},
                         Case{true, false, 2.0f, {0.0f, 0.0f}, {0.5f, 0.0f}},
                         Case{false, true, 1.0f, {0.0f, 0.25f}, {0.0f, 0.5f}},
                         Case{true, true, 3.0f, {0.5f, 0.75f}, {0.25f, 0.5f}},
                         Case{true, false, -1.0f, {-0.5f, 0.0f}, {-0.75f, 0.0f}}}) {
        scroll.scrollX = c.x;
        scroll.scrollY = c.y;
        // A new material for each case, so an axis that does not scroll reads 0 and not the offset
        // of the case before.
        engine::Material m;
        ApplyScroll(scroll, c.time, m);
        const glm::vec2 base = m.GetTextureOffset(engine::Material::BaseMapId());
        const glm::vec2 emission = m.GetTextureOffset(engine::Material::EmissionMapId());
        EXPECT_NEAR(base.x, c.base.x, 1e-5f) << c.time;
        EXPECT_NEAR(base.y, c.base.y, 1e-5f) << c.time;
        // The normal map has to shift exactly as the base map does, or the relief would slide
        // across the pattern it belongs to.
        EXPECT_EQ(m.GetTextureOffset(engine::Material::BumpMapId()), base);
        EXPECT_NEAR(emission.x, c.emission.x, 1e-5f) << c.time;
        EXPECT_NEAR(emission.y, c.emission.y, 1e-5f) << c.time;
    }
    // Scrolling along neither axis leaves the maps where they are.
    scroll.scrollX = scroll.scrollY = false;
    engine::Material still;
    // The starting offset is not zero, so that maps left alone can be told from maps reset to
    // zero.
    still.SetTextureOffset(engine::Material::BaseMapId(), {0.3f, 0.1f});
    ApplyScroll(scroll, 1.0f, still);
    EXPECT_EQ(still.GetTextureOffset(engine::Material::BaseMapId()), glm::vec2(0.3f, 0.1f));
}

class RopeSkinTest : public skins_testing::SkinsFixture {
protected:
    // A rope of the board's rope piece in `color`, dressed as a level's rope is.
    RopeSkin& MakeRope(RopeColor color) {
        engine::GameObject* rope = engine::Instantiate("pieces/Rope");
        EXPECT_NE(rope, nullptr);
        auto* skin = rope->GetComponent<RopeSkin>();
        // The colour has to be set before the two calls below, which pick the materials for it.
        // They are given only the group; the index comes from the stored choice.
        skin->ropeColor = color;
        skin->ApplySelectedRopeColor(DatabaseManager::GetInt("RopeSkinType", 0));
        skin->ApplySelectedPinColor(DatabaseManager::GetInt("PinSkinType", 0));
        RunFrames(1);  // the replaced models go at the end of the frame
        return *skin;
    }
    // What the rope wears: its own tinted copy (RopeTension) of the skin's material.
    static std::string RopeMaterial(RopeSkin& skin) {
        return skin.GetComponent<engine::MeshRenderer>()->sharedMaterials()[0]->name;
    }
    // The material names of every pin model's slots.
    static std::vector<std::vector<std::string>> PinMaterials(RopeSkin& skin) {
        std::vector<std::vector<std::string>> out;
        for (auto* pin : skin.gameObject().GetComponentsInChildren<PinMovementController>(true)) {
            // A pin without a model or renderer adds an empty list, so the result still has one
            // entry per pin and the size check in the test counts pins.
            engine::GameObject* model = CurrentPinModel(*pin);
            auto* renderer = model ? model->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
            std::vector<std::string> names;
            // The empty list in the other arm has the same type as sharedMaterials(), which the
            // conditional needs. An empty slot is recorded as "" so that later slots keep their
            // positions.
            for (const auto& m : renderer ? renderer->sharedMaterials() : decltype(renderer->sharedMaterials()){})
                names.push_back(m ? m->name : "");
            out.push_back(names);
        }
        return out;
    }
};

TEST_F(RopeSkinTest, ARopeWearsTheChosenSkinsMaterialForItsColour) {
    DatabaseManager::SetInt("RopeSkinType", 1);
    DatabaseManager::SetInt("ROPE_MAT_ID", 3);
    RopeSkin& green = MakeRope(RopeColor::Green);
    // Group 1 is the rewarded list, and entry 2 of a skin's matRopes is its green material. The
    // line after pins the name itself, so a reordered catalogue is noticed too.
    EXPECT_EQ(green.ropeMat->name, Catalogue().ropeData.ropeDataRewarded[3].matRopes[2]);
    EXPECT_EQ(green.ropeMat->name, "Rope/Chain/Green");
    // The renderer wears the copy, marked "(Instance)", while ropeMat goes on naming the skin's
    // shared material.
    RunFrames(1);
    EXPECT_EQ(RopeMaterial(green), "Rope/Chain/Green (Instance)");
}

TEST_F(RopeSkinTest, TheDefaultPinTakesTheDefaultColoursAndTheOthersThePinColours) {
    struct Case {
        int group, index;
        std::vector<std::string> slots;
    };
    // Only pin 0 of group 0 uses the PinDefault colours. The colour sits in the first slot for the
    // first three pins but in the second for the gold one, so the slot order is part of the check.
    for (const Case& c : {Case{0, 0, {"PinDefault/Yellow", "PinTrim"}},
                          Case{0, 1, {"Pin/Yellow", "PinTrim"}},
                          Case{1, 2, {"Pin/Yellow", "PinTrim"}},
                          Case{2, 0, {"PinGold", "Pin/Yellow"}}}) {
        DatabaseManager::SetInt("PinSkinType", c.group);
        DatabaseManager::SetInt("SELECTED_PIN", c.index);
        RopeSkin& rope = MakeRope(RopeColor::Yellow);
        const auto pins = PinMaterials(rope);
        ASSERT_EQ(pins.size(), 2u);
        EXPECT_EQ(pins[0], c.slots) << c.group << "/" << c.index;
        EXPECT_EQ(pins[1], c.slots) << c.group << "/" << c.index;
        // No frame is run here; the one inside the next MakeRope completes the removal.
        engine::Destroy(&rope.gameObject());
    }
}

TEST_F(RopeSkinTest, ASkinAppliedInPlayRedressesEveryEnabledRopeButNotAClearedOne) {
    RopeSkin& shown = MakeRope(RopeColor::Red);
    RopeSkin& cleared = MakeRope(RopeColor::Blue);
    // Switched off after it was dressed but before the skins change, so it should keep the look it
    // was made with.
    cleared.gameObject().SetActive(false);
    const auto& hex = Catalogue().pinData.pinRegular[2];
    // The key, the group and the index passed below must all name this same record: the key
    // unlocks it, the group and index select it.
    ShopOfferController::UnlockAndApplyPinFromCollection(hex.prefKey, ShopItemUnlockType::Currency, 2);
    const auto& arrows = Catalogue().ropeData.ropeDataRewarded[2];
    ShopOfferController::UnlockAndApplyRopeFromCollection(arrows.prefKey, ShopItemUnlockType::RewardAd, 2);
    RunFrames(1);
    for (auto* pin : shown.gameObject().GetComponentsInChildren<PinMovementController>(true)) {
        EXPECT_EQ(CurrentPinModel(*pin)->name(), "Hex");
        EXPECT_EQ(pin->pinHolder->transform().ChildCount(), 1u) << "the old model is gone";
    }
    EXPECT_EQ(shown.ropeMat->name, "Rope/Arrows/Red");
    EXPECT_EQ(RopeMaterial(shown), "Rope/Arrows/Red (Instance)") << "the strain tint follows";
    // Scrolling is a setting of the skin, so it has to arrive together with the new material.
    EXPECT_TRUE(shown.scroll.scrollX);
    for (auto* pin : cleared.gameObject().GetComponentsInChildren<PinMovementController>(true))
        EXPECT_EQ(CurrentPinModel(*pin)->name(), "Classic");
    EXPECT_EQ(cleared.ropeMat->name, "Rope/Plain/Blue");
}

}  // namespace
