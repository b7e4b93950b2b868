/*
 * Runs one launch of the app, frame by frame, and lets the rest of the layer reach it through free
 * functions. Step advances the clock, hands the waiting device events to the input state, the UI
 * or the components, catches up on fixed steps, and then runs components, tasks, layout, drawing
 * and the end of the frame. A request to quit only sets a flag, so the frame that receives it is
 * completed before ShutDown.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Guard.h"
#include "engine/PerLaunch.h"
#include "platform/Permissions.h"
#include "platform/Window.h"

namespace engine {
namespace {

// The free functions below use it unchecked, so they need a live engine.
Engine* current = nullptr;

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

Engine::Engine(platform::Platform& device) : device(device) {
    if (current) throw std::logic_error("An engine is already running");
    // Comes before the scenes open, so that their code can already call the free functions.
    current = this;
    scenes.Open();
}

Engine::~Engine() {
    tasks.StopAll();
    scenes.Discard();
    while (!cleanUps.empty()) {
        // Taken off the list before it runs, so a clean-up may add another through AtEngineExit,
        // which this loop then runs too.
        const auto cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
    current = nullptr;
}

void Engine::Step(float seconds) {
    if (hasQuit) return;
    clock.Advance(seconds);
    ReadInput();
    RunFixedSteps();
    components.StartNewcomers();
    components.RunFrame();
    tasks.Resume(WaitPhase::Frame);
    ui.UpdateLayout();
    ui.SurveyReach();
    if (platform::Canvas* canvas = device.window.LiveCanvas()) canvas->Show(Draw());
    components.RunAfterRender();
    tasks.Resume(WaitPhase::EndOfFrame);
    scenes.EndFrame();
    if (quitRequested) ShutDown();
}

platform::DisplayList Engine::Draw() {
    ui.UpdateLayout();
    return ui.Draw();
}

void Engine::ReadInput() {
    input.BeginFrame();
    ui.UpdateLayout();
    for (const platform::DeviceEvent& event : device.events.TakeAll()) {
        std::visit([this](const auto& alternative) { Handle(alternative); }, event);
    }
}

void Engine::Handle(const platform::TouchEvent& touch) {
    using enum platform::TouchEvent::Phase;
    // The system's dialog takes the touches that land while it shows.
    if (touch.phase == Began && device.permissions.IsAsking()) return;
    // A finger whose landing was skipped above is unknown to Track, so its moves and its end are
    // dropped here too.
    if (!input.Track(touch)) return;
    if (!ui.Handle(touch)) input.pointerPressed = false;
    // Only now, so that a click still counts the finger that made it.
    if (touch.phase == Ended || touch.phase == Cancelled) input.Lift(touch.finger);
}

void Engine::Handle(const platform::KeyEvent& key) {
    if (!ui.Handle(key)) input.pressedKeys.push_back(key.key);
}

void Engine::RunFixedSteps() {
    clock.inFixedStep = true;
    // Game time left over after the last step stays as the gap between the two clocks and counts
    // in a later frame.
    while (IsDue(clock.fixedTime + FIXED_STEP, clock.gameTime)) {
        clock.fixedTime += FIXED_STEP;
        components.RunFixedStep();
        tasks.Resume(WaitPhase::FixedStep);
    }
    clock.inFixedStep = false;
}

void Engine::ShutDown() {
    // Components hear of the end before their scenes are closed.
    components.NotifyQuit();
    scenes.CloseAll();
    hasQuit = true;
}

// clang-format off
platform::Platform& Device() { return current->device; }
const FrameClock& Time() { return current->clock; }
InputState& Input() { return current->input; }
ComponentLoop& Components() { return current->components; }
Scheduler& Tasks() { return current->tasks; }
UiSystem& Ui() { return current->ui; }
SceneDirector& Scenes() { return current->scenes; }
void SetTimeScale(float scale) { current->clock.timeScale = scale; }
void Quit() { current->quitRequested = true; }
void AtEngineExit(std::function<void()> cleanUp) { current->cleanUps.push_back(std::move(cleanUp)); }
// clang-format on

void ReportEscaped(std::exception_ptr error) {
    current->escapedExceptions.push_back(Describe(std::move(error)));
    LogError("Unhandled exception: {}", current->escapedExceptions.back());
}

}  // namespace engine
