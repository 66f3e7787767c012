/*
 * Checks when the engine calls a component's lifecycle methods and how objects can be created,
 * destroyed, paused and found while it runs. A recording component appends each call to one global
 * list, and the tests step the engine frame by frame and compare that list with the expected
 * sequence. The list is emptied before each test and again inside tests, so setup calls don't mix
 * with the ones under study. Hooks run from Update let a test change the scene in the middle of a
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;

// Shared by all recorders, so its order shows how calls on different objects interleave. It is
// global and outlives each test.
std::vector<std::string> calls;

// Records every lifecycle call as "<object>.<call>".
class Recorder : public Component {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    // Records before running the hook, so whatever the hook causes appears after this Update in
    // the list.
    void Update() override {
        Record("Update");
        // Most recorders have no hook, and calling an empty std::function throws.
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        Record(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    }

    // Test code to run inside Update. The lambdas capture test locals by reference, so frames must
    // not run once those locals are gone.
    std::function<void()> onUpdate;

private:
    void Record(const char* call) { calls.push_back(gameObject().name() + "." + call); }
};

class LifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override { calls.clear(); }
};

// Activating a tree finishes Awake and OnEnable on the parent before the child gets either,
// whereas in a frame each phase covers both objects before the next phase begins.
TEST_F(LifecycleTest, TreeRunsCallsInOrderParentsFirst) {
    GameObject& root = GameObject::Create("root");
    // Deactivated before the recorders are added; otherwise Awake and OnEnable would run as soon
    // as they were attached.
    root.SetActive(false);
    GameObject& child = GameObject::Create("child", &root.transform());
    root.AddComponent<Recorder>();
    child.AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty()) << "nothing runs on an inactive object";

    root.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake",
                                               "child.OnEnable"}));
    calls.clear();
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Start", "child.Start", "root.FixedUpdate",
                                               "child.FixedUpdate", "root.Update", "child.Update",
                                               "root.LateUpdate", "child.LateUpdate"}));
    calls.clear();
    root.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"root.OnDisable", "child.OnDisable"}));
    calls.clear();
    root.SetActive(true);
    RunFrames(1);
    // With the list cleared before reactivation, OnEnable in first place shows that Awake did not
    // run again.
    EXPECT_EQ(calls.front(), "root.OnEnable") << "Awake and Start run once only";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "root.Start"), 0);
}

// The recorder sits on the child while the parent is destroyed, so this also checks that
// destruction reaches the whole subtree.
TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndNullsHandles) {
    GameObject& a = GameObject::Create("a");
    GameObject& child = GameObject::Create("achild", &a.transform());
    auto& recorder = child.AddComponent<Recorder>();
    GameObject& killer = GameObject::Create("killer");
    auto& k = killer.AddComponent<Recorder>();
    engine::Handle<GameObject> handleA = &a;
    engine::Handle<Recorder> handleChild = &recorder;
    // Destroy is called from inside Update, and the handle is tested in that same call, before the
    // frame has ended.
    k.onUpdate = [&] {
        engine::Destroy(handleA.Get());
        EXPECT_TRUE(handleA) << "still there until the frame ends";
    };
    RunFrames(1);
    EXPECT_FALSE(handleA);
    EXPECT_FALSE(handleChild);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "achild.OnDisable"), calls.end());
    // Needed for the order check below: if OnDestroy were missing, its iterator would be end() and
    // OnDisable would still compare as earlier.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "achild.OnDestroy"), calls.end());
    const auto disable = std::find(calls.begin(), calls.end(), "achild.OnDisable");
    const auto destroy = std::find(calls.begin(), calls.end(), "achild.OnDestroy");
    EXPECT_LT(disable, destroy);
}

TEST_F(LifecycleTest, ObjectsMadeOrDestroyedDuringUpdateBehavePredictably) {
    GameObject& spawner = GameObject::Create("spawner");
    auto& s = spawner.AddComponent<Recorder>();
    GameObject& victim = GameObject::Create("victim");
    victim.AddComponent<Recorder>();
    int spawned = 0;
    s.onUpdate = [&] {
        // Acts in the first Update only: the counter is 0 then, and 1 on the next frame, which
        // returns. Otherwise the second frame would spawn again and destroy a victim that no
        // longer exists.
        if (spawned++ > 0)
            return;
        GameObject::Create("spawned").AddComponent<Recorder>();
        engine::Destroy(&victim);
    };
    // Drops the Awake and OnEnable calls made while the two objects were set up.
    calls.clear();
    RunFrames(1);
    // The new object is awake and enabled at once but starts and updates from the next frame; the
    // destroyed one gets no Update after its Destroy, even later in the same frame.
    const std::vector<std::string> expectedFirst = {
        "spawner.Start",    "victim.Start",    "spawner.FixedUpdate", "victim.FixedUpdate",
        "spawner.Update",   "spawned.Awake",   "spawned.OnEnable",    "spawner.LateUpdate",
        "victim.OnDisable", "victim.OnDestroy"};
    EXPECT_EQ(calls, expectedFirst);
    calls.clear();
    RunFrames(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"spawned.Start", "spawner.FixedUpdate",
                                        "spawned.FixedUpdate", "spawner.Update", "spawned.Update",
                                        "spawner.LateUpdate", "spawned.LateUpdate"}));
}

// The component is disabled before its first frame, so even Start is held back.
TEST_F(LifecycleTest, DisabledComponentGetsNoCallsAndComponentDestroyLeavesObject) {
    GameObject& go = GameObject::Create("go");
    auto& r = go.AddComponent<Recorder>();
    r.SetEnabled(false);
    calls.clear();
    RunFrames(2);
    EXPECT_TRUE(calls.empty());
    r.SetEnabled(true);
    engine::Handle<Recorder> handle = &r;
    // Destroys the component alone; the object must remain usable, as the GetComponent call below
    // relies on it.
    engine::Destroy(&r);
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(calls.back(), "go.OnDestroy");
}

// Each state is set twice, but only the change from the previous state may be passed on. The
// inactive object hears neither.
TEST_F(LifecycleTest, ApplicationPauseReachesEnabledComponentsOncePerChange) {
    GameObject& shown = GameObject::Create("shown");
    shown.AddComponent<Recorder>();
    GameObject& hidden = GameObject::Create("hidden");
    hidden.AddComponent<Recorder>();
    RunFrames(1);
    hidden.SetActive(false);
    calls.clear();

    engine::Engine& loop = engine::Engine::Current();
    loop.SetApplicationPaused(true);
    loop.SetApplicationPaused(true);
    EXPECT_TRUE(loop.applicationPaused());
    loop.SetApplicationPaused(false);
    loop.SetApplicationPaused(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown.OnApplicationPause(true)",
                                               "shown.OnApplicationPause(false)"}));
}

TEST_F(LifecycleTest, FindsByPathAndKeepsSiblingOrder) {
    GameObject& root = GameObject::Create("Canvas");
    GameObject& a = GameObject::Create("A", &root.transform());
    GameObject& b = GameObject::Create("B", &root.transform());
    GameObject::Create("Deep", &b.transform()).SetActive(false);
    // A transform's path starts below itself, while the scene lookup further down starts with the
    // root's own name, "Canvas".
    EXPECT_EQ(&root.transform().Find("B/Deep")->gameObject().transform().Parent()->gameObject(),
              &b);
    EXPECT_EQ(root.transform().Find("B/Missing"), nullptr);
    EXPECT_NE(engine.scenes().Find("Canvas/B/Deep"), nullptr) << "inactive objects are found too";
    // A moves from index 0 to 1, which shifts B down to 0.
    a.transform().SetAsLastSibling();
    EXPECT_EQ(a.transform().SiblingIndex(), 1u);
    EXPECT_EQ(&root.transform().GetChild(0).gameObject(), &b);
}

}  // namespace
