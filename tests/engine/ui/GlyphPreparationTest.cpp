#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Preparation.h"
#include "engine/core/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphPreparation.h"
#include "support/TemporaryDirectory.h"

namespace {

// A screen with a plain label, an auto-sized label with an icon set through a nested template's
// overrides, and a label whose fields hold the wrong kinds of values.
constexpr const char* kScreen = R"({"name": "Screen", "children": [
  {"name": "Title", "components": [{"type": "Label", "text": "Level 1", "fontSize": 64}]},
  {"template": "ui/Card", "overrides": {".": {"components": [
    {"type": "Label", "text": "\uf004 Go", "autoSize": true, "fontSizeMin": 24, "fontSizeMax": 96}]}}},
  {"name": "Odd", "components": [{"type": "Label", "text": 5, "fontSize": "big", "font": 7}]}
]})";

TEST(GlyphPreparationTest, EveryLabelOfAScreenIsDrawnAheadInEachFontAndSizeItNeeds) {
    testing_support::TemporaryDirectory assets;
    std::filesystem::create_directories(assets / "views");
    std::ofstream(assets / "views/Screen.json") << kScreen;
    engine::Resources::SetRoot(assets.path());

    engine::Preparation preparation;
    engine::ui::QueueGlyphPreparation(preparation, {"views/Screen"}, {540.0f, 1170.0f});
    ASSERT_EQ(preparation.pending(), 1u);
    preparation.RunNext();
    // At least a job for each font and size: Comfortaa at 64 (the title, and the odd label at
    // the default size), 24 and 96 (the auto size's range), and the icon in Font Awesome at each
    // of those three.
    EXPECT_GE(preparation.pending(), 6u);
    while (preparation.RunNext()) {
    }
    EXPECT_GE(engine::ui::GlyphAtlas().pageCount(), 1u);
    engine::Resources::Clear();
}

}  // namespace
