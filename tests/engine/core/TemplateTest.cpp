/*
 * Builds object trees from JSON templates, some read from the test data folder and some parsed
 * inline, then checks the objects, component fields, links and log messages that result. A small
 * component registered with the template system stores what was read, and its Awake notes whether
 * its link was already set. Tests that check messages create their log capture before
 * instantiating, because the messages are written while the tree is built. File templates are
 * named relative to the resource root that the fixture sets before each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Handle;

// Reads a number and links; records what it saw in Awake, when links must already be resolved.
class TestLinker : public engine::Component {
public:
    // Stays at -1 until a valid number is read, so a test can tell a rejected field from one that
    // was read.
    int count = -1;
    Handle<GameObject> partner;
    std::vector<Handle<TestLinker>> all;
    bool partnerSetAtAwake = false;

    // Stays false both when the link is still empty at Awake and when Awake has not run, which the
    // inactive pin below relies on.
    void Awake() override { partnerSetAtAwake = static_cast<bool>(partner); }
};

// Being at namespace scope, this is constructed before the tests run, so the type name is known by
// the time the first template uses it.
const engine::ComponentRegistration<TestLinker> registration("TestLinker",
                                                             [](TestLinker& c,
                                                                const engine::FieldReader& f) {
                                                                 // The current value is passed as the fallback, so a
                                                                 // missing or malformed count leaves the component as
                                                                 // it was.
                                                                 c.count = f.Int("count", c.count);
                                                                 // The handle itself is passed in to be filled;
                                                                 // nothing is returned, so its value should not be
                                                                 // relied on inside this function.
                                                                 f.Link("partner", c.partner);
                                                                 f.LinkList("all", c.all);
                                                             });

class TemplateTest : public testing_support::EngineFixture {
protected:
    // Names such as templates/Board are looked up under this folder, so it has to be set before a
    // test instantiates anything by name.
    void SetUp() override { engine::Resources::SetRoot(KNOTFALL_TEST_DATA_DIR); }
};

// The expected names and numbers mirror the Board data file. The override test below builds the
// same template, so an edit to that file can affect both.
TEST_F(TemplateTest, BuildsNestedTreesWithFieldsAndLinksResolvedBeforeAwake) {
    GameObject* board = engine::Instantiate("templates/Board");
    // ASSERT ends the test here, since the next lines would dereference a null pointer.
    ASSERT_NE(board, nullptr);
    auto* linker = board->GetComponent<TestLinker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->count, 3);
    EXPECT_TRUE(linker->partnerSetAtAwake);
    EXPECT_EQ(linker->partner->name(), "Pin B");
    ASSERT_EQ(linker->all.size(), 2u);
    EXPECT_EQ(linker->all[0]->gameObject().name(), "Pin A");

    // Find takes a slash-separated path that starts below the transform it is called on, so the
    // root's own name is not part of it.
    GameObject& pinA = board->transform().Find("Pins/Pin A")->gameObject();
    EXPECT_EQ(pinA.tag(), "Pin");
    EXPECT_FLOAT_EQ(pinA.transform().LocalPosition().x, 1.0f);
    EXPECT_NEAR(pinA.transform().LocalEulerAngles().y, 90.0f, 1e-3f)
        << "inner root keeps its rotation";
    // Pin A's link is looked up among the objects of its own template, although the pin was placed
    // by Board.
    EXPECT_EQ(pinA.GetComponent<TestLinker>()->partner->name(), "Head")
        << "links inside a nested template are relative to that template";

    GameObject& pinB = board->transform().Find("Pins/Pin B")->gameObject();
    EXPECT_FALSE(pinB.activeInHierarchy());
    // The inner root's own linker comes first and the one added by the outer node second, which is
    // why index 1 is checked below.
    const auto linkers = pinB.GetComponents<TestLinker>();
    ASSERT_EQ(linkers.size(), 2u) << "the outer node's components are added to the inner root";
    EXPECT_EQ(linkers[1]->count, 7);
    // The component sits on the inner root but was written in Board, so its '.' leads to the board
    // and not to the pin.
    EXPECT_EQ(linkers[1]->partner.Get(), board) << "'.' is the root of the template it is in";
    EXPECT_FALSE(linkers[1]->partnerSetAtAwake) << "inactive objects are not awake yet";
}

// Pin C is a nested template changed from outside: one existing component, one renamed child and
// one added component, plus an override whose target does not exist.
TEST_F(TemplateTest, OverridesChangeObjectsInsideANestedTemplate) {
    engine::LogCapture log;
    GameObject* board = engine::Instantiate("templates/Board");
    ASSERT_NE(board, nullptr);
    GameObject& pinC = board->transform().Find("Pins/Pin C")->gameObject();
    const auto rootLinkers = pinC.GetComponents<TestLinker>();
    // A size of 2 here would mean that the override had added a second linker instead of updating
    // the one the inner template made.
    ASSERT_EQ(rootLinkers.size(), 1u) << "an override reads into the existing component";
    EXPECT_EQ(rootLinkers[0]->count, 5);
    EXPECT_EQ(rootLinkers[0]->partner->name(), "Cap") << "fields it does not name are kept";

    engine::Transform* cap = pinC.transform().Find("Cap");
    ASSERT_NE(cap, nullptr) << "the override renamed the inner child";
    EXPECT_FLOAT_EQ(cap->LocalPosition().y, 2.0f);
    auto* added = cap->gameObject().GetComponent<TestLinker>();
    ASSERT_NE(added, nullptr) << "a component the object lacks is added";
    EXPECT_EQ(added->partner.Get(), board) << "links in an override belong to the outer template";
    // The path counts from zero: the third child of the root's first child, then the override's
    // key. The board is still returned, so a bad override does not stop the build.
    EXPECT_TRUE(
        log.Contains("templates/Board: /children/0/children/2/overrides/Nowhere: no object "
                     "at 'Nowhere' in the nested template"));
}

// A bad component or field is reported and the rest is still built, while a file that cannot be
// parsed or found gives null.
TEST_F(TemplateTest, MalformedTemplatesAreReportedWithFileAndPath) {
    engine::LogCapture log;
    GameObject* broken = engine::Instantiate("templates/Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(
        log.Contains("templates/Broken: /components/0/type: unknown component type "
                     "'NoSuchComponent'"));
    EXPECT_TRUE(log.Contains("templates/Broken: /components/1/count: expected a whole number"));
    EXPECT_TRUE(log.Contains("templates/Broken: /components/1/partner: no object at 'Nowhere'"));
    // Component 0 has an unknown type and is not built, so the linker found here is component 1,
    // whose bad count left -1 in place.
    EXPECT_EQ(broken->GetComponent<TestLinker>()->count, -1);

    EXPECT_EQ(engine::Instantiate("templates/Truncated"), nullptr);
    EXPECT_TRUE(log.Contains("Truncated.json: not valid JSON"));
    EXPECT_EQ(engine::Instantiate("templates/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("missing resource"));
    // Without clearing, the message from the first request would still be in the log and the last
    // check would fail.
    log.Clear();
    EXPECT_EQ(engine::Instantiate("templates/Missing"), nullptr);
    EXPECT_FALSE(log.Contains("missing")) << "a missing resource is reported once";
}

// A template that includes itself, directly or through another, is refused where it is named:
// the rest is built once, instead of copies nested inside copies.
TEST_F(TemplateTest, ATemplateIncludingItselfIsRefusedWhereItIsNamed) {
    engine::LogCapture log;
    GameObject* loop = engine::Instantiate("templates/Loop");
    ASSERT_NE(loop, nullptr);
    // The message gives the chain of includes, and its path points into LoopBack, where the name
    // that closes the loop is written.
    EXPECT_TRUE(
        log.Contains("templates/LoopBack: /children/1/template: template 'templates/Loop' "
                     "includes 'templates/LoopBack' includes 'templates/Loop' again; not "
                     "built"));
    EXPECT_EQ(log.Entries().size(), 2u);  // once for each of the two places that include it
    EXPECT_NE(loop->transform().Find("Kept"), nullptr);
    // Between is part of an included copy, so finding it shows that the refusal drops the repeated
    // template and not the copy around it.
    EXPECT_NE(loop->transform().Find("Inner again/Between"), nullptr);
    EXPECT_EQ(loop->transform().Find("Inner/Outer again"), nullptr);
    EXPECT_EQ(loop->transform().ChildCount(), 3u);

    // Also when game code instantiates it under a copy of itself, as a level holding the play
    // scene would have the scene's controller load the level again.
    log.Clear();
    // This overload returns a reference, so a refusal cannot show as null; it shows as an object
    // without children.
    GameObject& inside =
        engine::Instantiate(*engine::Resources::LoadTemplate("templates/Loop"),
                            &loop->transform().Find("Kept")->gameObject().transform());
    EXPECT_TRUE(
        log.Contains("templates/Loop: template 'templates/Loop' would be built inside a "
                     "copy of itself ('Loop'); not built"));
    EXPECT_EQ(inside.transform().ChildCount(), 0u);
}

// A number JSON can write but a double cannot hold is an error naming the file, not an abort.
TEST_F(TemplateTest, ANumberTooLargeForADoubleIsAnErrorNamingTheFile) {
    engine::LogCapture log;
    // The largest double is about 1.8e308, so 1e309 is out of range. The JSON library reports that
    // with a different exception type from a syntax error, yet the result must be the same null
    // and message.
    EXPECT_EQ(engine::Instantiate("templates/HugeNumber"), nullptr);
    EXPECT_TRUE(log.Contains("HugeNumber.json: not valid JSON"));
    EXPECT_TRUE(log.Contains("1e309"));
}

TEST_F(TemplateTest, AComponentAuthoredSwitchedOffWakesButIsNotEnabledUntilAsked) {
    // The template takes its JSON through a shared pointer to const, and the name given beside it
    // is what log messages use in place of a file name.
    const auto json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Button",
        "components": [{"type": "TestLinker", "count": 1, "enabled": false}],
        "children": [{"name": "Label", "components": [{"type": "TestLinker", "count": 2}]}]
    })"));
    GameObject& button = engine::Instantiate(engine::Template("Button", json));
    auto* off = button.GetComponent<TestLinker>();
    auto* on = button.transform().Find("Label")->gameObject().GetComponent<TestLinker>();
    ASSERT_NE(off, nullptr);
    ASSERT_NE(on, nullptr);
    EXPECT_FALSE(off->isActiveAndEnabled());
    EXPECT_EQ(off->count, 1) << "its fields are read all the same";
    // The label is active below the same button, so the button object is active too and the false
    // above comes from the component's own switch.
    EXPECT_TRUE(on->isActiveAndEnabled());
    off->SetEnabled(true);
    EXPECT_TRUE(off->isActiveAndEnabled());
}

// Names of templates come from authored files: one that leaves the assets folder is refused,
// even where the file it names exists.
TEST_F(TemplateTest, ATemplateNameOutsideTheAssetsFolderIsRefused) {
    const std::string absolute = std::string(KNOTFALL_TEST_DATA_DIR) + "/templates/Board";
    // The first two names climb out of the root and come back in through the folder's name, and
    // the third is absolute. Each could reach the real Board file, so a check for existence alone
    // would let them through.
    for (const std::string& name :
         {std::string("../data/templates/Board"),
          std::string("templates/../../data/templates/Board"), absolute}) {
        SCOPED_TRACE(name);
        // A new capture for each name keeps one name's message from satisfying the check for the
        // next.
        engine::LogCapture log;
        EXPECT_EQ(engine::Instantiate(name), nullptr);
        EXPECT_TRUE(log.Contains("resource '" + name +
                                 "': a resource name is a path inside the "
                                 "assets folder"));
    }
    engine::LogCapture log;
    const auto json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        R"({"name": "Outer", "children": [{"template": "../data/templates/Board"}]})"));
    // Inside a template the refusal costs only the child that names the file: the outer object is
    // built with no children.
    GameObject& outer = engine::Instantiate(engine::Template("Outer", json));
    EXPECT_EQ(outer.transform().ChildCount(), 0u);
    EXPECT_TRUE(
        log.Contains("Outer: /children/0/template: cannot use template '../data/templates/Board'"));
    // Shows that the refusals above come from how the names are written and not from a Board file
    // that cannot be read.
    EXPECT_NE(engine::Instantiate("templates/Board"), nullptr) << "a name inside is still read";
}

// Authoring slips that used to pass unseen: a component named twice on one object (only the
// first is ever found) and a link to "" (it used to mean the root).
TEST_F(TemplateTest, ASecondComponentOfOneTypeAndAnEmptyLinkAreErrorsNamingTheObject) {
    const auto json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Card",
        "components": [{"type": "TestLinker", "count": 1, "partner": {"ref": ""}},
                       {"type": "TestLinker", "count": 2, "all": [{"ref": "."}, {"ref": ""}]}],
        "children": [{"name": "Tick", "components": [{"type": "TestLinker",
                                                      "all": [{"ref": "."}, {"ref": ""}]}]}]
    })"));
    engine::LogCapture log;
    GameObject& card = engine::Instantiate(engine::Template("Card", json));
    // The first component wins: count stays 1 and the second entry's 2 is dropped with its
    // component.
    ASSERT_EQ(card.GetComponents<TestLinker>().size(), 1u);
    EXPECT_EQ(card.GetComponent<TestLinker>()->count, 1);
    EXPECT_FALSE(card.GetComponent<TestLinker>()->partner) << "an empty link links nothing";
    EXPECT_TRUE(
        log.Contains("Card: /components/1/type: object 'Card' already has a "
                     "'TestLinker' component; not added"));
    EXPECT_TRUE(log.Contains("Card: /components/0/partner: expected a link naming an object"));
    EXPECT_TRUE(
        log.Contains("Card: /children/0/components/0/all/1: expected a link naming an "
                     "object (\".\" for the template's root), not \"\""));
    const auto* tick = card.transform().Find("Tick")->gameObject().GetComponent<TestLinker>();
    // A refused entry keeps its place as an empty handle, so positions in the list still match the
    // file, and the /1 in the message is the index checked below.
    ASSERT_EQ(tick->all.size(), 2u);
    EXPECT_EQ(tick->all[0]->gameObject().name(), "Card");
    EXPECT_FALSE(tick->all[1]);
}

}  // namespace
