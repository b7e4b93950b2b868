/*
 * Pins down the order in which objects, components, scenes and events act. `Witness` writes each
 * hook it receives into a trace, which a test compares with the expected sequence and may empty in
 * between to look at one phase. Some hooks run at once and others in the next `Step`, so the place
 * of the steps is part of what is tested. A trace that witnesses write to is declared before the
 * stage, so that hooks run while the stage is torn down still find it.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/PerLaunch.h"
#include "engine/scene/Singleton.h"
#include "support/Stage.h"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Trace& trace) : trace(trace) {}

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }

    void Note(const std::string& what) { trace.push_back(Owner().Name() + " " + what); }

    Trace& trace;
};

Blueprint Witnessed(Trace& trace) {
    return [&trace](Object& object) { object.Add<Witness>(trace); };
}

class Solo : public Component {
public:
    static inline Ref<Solo> instance;
    static inline PerLaunch<int> copies;

private:
    void OnCreate() override {
        // Counts before the check, so a copy that is then turned away counts as well.
        ++*copies;
        KeepFirstCopy(instance, *this);
    }
};

class Evacuator : public Component {
public:
    Ref<Object> refuge;

private:
    void OnDisable() override {
        // Takes the children away in the middle of the parent's own deactivation.
        for (Object* child : Owner().Children()) child->SetParent(*refuge);
    }
};

TEST(Scene, ComponentsLiveThroughTheirHooksInOrder) {
    Trace trace;
    Stage stage;
    const Ref<Object> a = stage.Canvas().AddChild("a", [&](Object& object) {
        object.Add<Witness>(trace);
        object.AddChild("b", Witnessed(trace));
        object.AddChild("hidden", Witnessed(trace)).SetActive(false);
    });
    stage.Step();
    // Each phase passes from parent to child through the whole tree before the next one begins.
    // `hidden` is inactive from the start and gets no hook, not even on destruction.
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a create", "b create", "a enable", "b enable",
                                                      "a start", "b start", "a frame", "b frame"));

    a->Destroy();
    // Comes too late: a destroyed object is disabled at once and cannot be revived, although
    // `destroy` waits for the next step.
    a->SetActive(true);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a disable", "b disable"));
    stage.Step();
    EXPECT_THAT(trace, ElementsAre("a destroy", "b destroy"));
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), std::logic_error);
}

TEST(Scene, AnObjectBroughtBackDuringItsDeactivationIsEnabledAnew) {
    Trace trace;
    Stage stage;
    Object& page = stage.Add<Evacuator>([&](Evacuator& it) { it.refuge = stage.Canvas(); }).Owner();
    page.AddChild("a", Witnessed(trace));
    trace.clear();

    page.SetActive(false);
    // `a` goes off with its old parent and, having landed under the active canvas, comes on again.
    EXPECT_THAT(trace, ElementsAre("a disable", "a enable"));
}

TEST(Scene, QuittingTellsComponentsAndAKillDoesNot) {
    Trace trace;
    Stage stage;
    stage.Canvas().AddChild("a", Witnessed(trace));
    trace.clear();
    stage.Relaunch();
    EXPECT_THAT(trace, ElementsAre());

    stage.Canvas().AddChild("a", Witnessed(trace));
    stage.Step();
    trace.clear();
    // Closing runs one more frame before the quit.
    stage.Close();
    EXPECT_THAT(trace, ElementsAre("a frame", "a quit", "a disable", "a destroy"));
    EXPECT_FALSE(stage.IsRunning());
}

TEST(Scene, TheFirstSingletonOutlivesScenesButNotTheEngine) {
    Stage stage;
    const Ref<Solo> first = stage.Add<Solo>();
    const Ref<Component> local = stage.Add<Component>();
    Scenes().Load("Stage");
    stage.Step();
    // Is turned away, because `first` has survived the reload, and is gone after the next step.
    const Ref<Solo> second = stage.Add<Solo>();
    stage.Step();
    EXPECT_TRUE(first && first == Solo::instance);
    EXPECT_FALSE(local || second);

    stage.Relaunch();
    EXPECT_FALSE(Solo::instance);
    EXPECT_EQ(*Solo::copies, 0);
}

TEST(Scene, AHeldLoadOpensOnlyOnceItIsAllowed) {
    Stage stage;
    Scenes().Register("Next", [](Object&) {});
    const auto load = Scenes().LoadAsync("Next");
    load->allowActivation = false;
    stage.RunFrames(3);
    EXPECT_EQ(Scenes().ActiveScene(), "Stage");
    load->allowActivation = true;
    stage.Step();
    EXPECT_EQ(Scenes().ActiveScene(), "Next");
    EXPECT_FALSE(Scenes().IsLoaded("Stage"));
}

TEST(Scene, FixedStepsCatchUpWithALongFrame) {
    struct Counter : Component {
        int steps = 0;
        void OnFixedStep() override { ++steps; }
    };
    Stage stage;
    const auto& counter = stage.Add<Counter>();
    stage.Step(0);
    stage.Run(1s);
    // This one frame must make up 100 steps: 3 s in all, at 50 steps a second, give 150.
    stage.Step(2);
    EXPECT_EQ(counter.steps, 150);
}

TEST(Event, ARaiseCallsTheListenersOfThatMoment) {
    Stage stage;
    auto& owner = stage.Add<Component>();
    Trace trace;
    Event<std::string> event;
    event.Add(owner, [&](const std::string& text) {
        // Removes the very listener that is running, which goes on to use its captures, so a raise
        // has to keep its listeners alive until it is over. The second listener is still called,
        // despite the removal and the exception.
        event.Clear();
        event.Add(owner, [&](const std::string& later) { trace.push_back("added " + later); });
        throw std::runtime_error("first " + text);
    });
    event.Add(owner, [&](const std::string& text) { trace.push_back("removed " + text); });
    event.Raise("1");
    event.Raise("2");
    EXPECT_THAT(trace, ElementsAre("removed 1", "added 2"));
    EXPECT_THAT(stage.TakeEscaped(), ElementsAre("first 1"));
}

TEST(Event, AListenerEndsWithItsOwner) {
    Stage stage;
    auto& owner = stage.Add<Component>();
    Event<> event;
    event.Add(owner, [] { FAIL(); });
    owner.Owner().Destroy();
    stage.Step();
    event.Raise();
}

}  // namespace
}  // namespace engine
