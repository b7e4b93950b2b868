#include "journey/wander/Wander.h"

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/scene/SceneDirector.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "formats/Text.h"
#include "journey/Channels.h"
#include "journey/screen/Aim.h"
#include "journey/screen/Target.h"
#include "journey/verbs/Families.h"
#include "journey/wander/Chance.h"
#include "journey/wander/Faults.h"
#include "journey/wander/HostileText.h"
#include "journey/wander/Ledger.h"

namespace journey::wander {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

/// The account that the walk signs up, as the errands' steps have it.
constexpr const char* EMAIL = "sam@example.com";
/// After each action, for the screen to answer it.
constexpr float SETTLE_SECONDS = 0.3f;
/// A screen that offers nothing to tap may be waiting for something, but not for longer than this.
constexpr float LONGEST_WAIT_WITHOUT_WAY_ON = 120;
/// Once the faults are over, the sync that the next launch runs has this long to end.
constexpr float LONGEST_FINAL_SYNC = 300;
/// At the menu, a sound that a tap started has died away by then.
constexpr float QUIET_SECONDS = 3;
constexpr int ERRAND_INTERRUPTIONS_IN = 25;
constexpr int TUTORIAL_PAGES = 8;
constexpr float TUTORIAL_PAGE_SECONDS = 0.6f;

/// Controls that end the account or drop its data, which nobody taps on a whim. What they do is the work of
/// their own journeys.
constexpr std::string_view SPARED[] = {"LogOut", "DeleteAccount", "Delete", "ForgotPassword",
                                       // Not every screen speaks every language yet.
                                       "Language"};

/// Errands for the menu, and how often each is chosen. The brain tracker needs a headband.
constexpr std::pair<std::string_view, int> MENU_ERRANDS[] = {
    {"listen", 4}, {"listen-4", 2}, {"move", 3}, {"breathe", 3}, {"pair", 2}, {"brain-tracker", 3}};

// Targets as the scripts name them.
constexpr const char* ACTIVITIES_TAB = "TabBar/Activities";
constexpr const char* LOGIN_BUTTON = "LoginPage/LogIn";
constexpr const char* TUTORIAL_NEXT = "Tutorial/Next";
constexpr const char* TUTORIAL_DONE = "Tutorial/Done";
constexpr const char* DOWNLOAD_YES = "PopUp/Yes";
constexpr const char* POPUP_CLOSE = "PopUp/Close";
/// Shows while a session runs, which may leave nothing to tap for minutes.
const Word SESSION_CLOCK{"Session/Time"};

struct Offer {
    enum class Kind { Press, Field, Scroll };

    Kind kind;
    Vec2 point;
    std::string path;
};

bool IsSpared(const engine::Object& object) {
    for (const engine::Object* level = &object; level; level = level->Parent()) {
        if (std::ranges::find(SPARED, level->Name()) != std::end(SPARED)) return true;
    }
    return false;
}

/// What a finger can use on the screen now, from back to front.
std::vector<Offer> OffersOnScreen() {
    std::vector<Offer> offers;
    for (const Sight& sight : SurveyScreen()) {
        const engine::Object& object = *sight.object;
        if (!sight.isVisible || IsSpared(object)) continue;
        const auto* control = object.Find<engine::Control>();
        if (control && control->IsUsable() && !CheckReach(sight, Touch::Press)) {
            const bool isField = dynamic_cast<const engine::InputField*>(control);
            offers.push_back(
                {isField ? Offer::Kind::Field : Offer::Kind::Press, sight.area.Center(), object.Path()});
        } else if (object.Find<engine::ScrollView>() && !CheckReach(sight, Touch::Slide)) {
            offers.push_back({Offer::Kind::Scroll, sight.area.Center(), object.Path()});
        }
    }
    return offers;
}

/// A token check or a login that ends by sending what is pending, or by downloading the history.
bool HasSynced(const std::string& log) {
    return formats::Contains(log, "Synching Done") || formats::Contains(log, "Getting a total of");
}

std::vector<Offer> OffersOfKind(const std::vector<Offer>& offers, Offer::Kind kind) {
    std::vector<Offer> some;
    std::ranges::copy_if(offers, std::back_inserter(some),
                         [&](const Offer& offer) { return offer.kind == kind; });
    return some;
}

/// Whether the target, named as a script would, is on the screen.
bool Shows(const char* target) {
    return !FindVisible(Word{target}).empty();
}

/// Whether a finger can use it now.
bool CanTap(const char* target) {
    return std::ranges::any_of(FindVisible(Word{target}),
                               [](const Sight& sight) { return !CheckReach(sight, Touch::Press); });
}

class Wanderer {
public:
    Wanderer(Journey& journey, std::uint64_t seed, const fs::path& out)
        : journey(journey),
          chance(seed),
          faults(journey, chance),
          ledger(EMAIL),
          logFile(out / "app.log"),
          record(out / "wander.log") {
        Note("seed {}", seed);
    }

    void Begin() {
        Note("launch");
        journey.Launch();
        RunErrand("sign-up", Strictly::Yes);
    }

    void Walk(float minutes) {
        const double end = Now() + minutes * 60;
        while (Now() < end) {
            Act();
            Settle();
        }
    }

    void Finish() {
        Note("the faults are over");
        faults.HealAll();
        NoteMemoryLoss();
        if (journey.IsRunning()) journey.Close();
        Note("restart for the last sync");
        journey.Launch();
        AwaitFinalSync();
        if (const Complaint complaint = ledger.Audit(journey)) throw AppFault("{}", *complaint);
        Note("{} finished sessions, each on the server once and in the history once", ledger.Finished());
        fmt::print("{} actions, {} finished sessions, all accounted for\n", actions, ledger.Finished());
    }

private:
    enum class Strictly { No, Yes };
    enum Action { TAP, DRAG, TYPE, BACK, WAIT, LONG_WAIT, ERRAND, KILL, RESTART, FAULT, HEAL, ACTIONS };

    double Now() const {
        return std::chrono::duration<double>(journey.device.clock.UtcNow() - standins::VirtualClock::START)
            .count();
    }

    template <class... Values>
    void Note(fmt::format_string<Values...> message, Values&&... values) {
        const long tenths = std::lround(Now() * 10);
        record << fmt::format("{:02}:{:02}.{} ", tenths / 600, tenths / 10 % 60, tenths % 10)
               << fmt::format(message, std::forward<Values>(values)...) << std::endl;
    }

    std::array<int, ACTIONS> Weights(const std::vector<Offer>& offers) const {
        const bool atMenu = engine::Scenes().ActiveScene() == "MainMenuScene";
        const bool atLogin = Shows(LOGIN_BUTTON);
        std::array<int, ACTIONS> weights{};
        weights[TAP] = offers.empty() ? 0 : 30;
        weights[DRAG] = 5;
        weights[TYPE] = OffersOfKind(offers, Offer::Kind::Field).empty() && !engine::Ui().Focused() ? 0 : 25;
        weights[BACK] = 4;
        weights[WAIT] = 10;
        weights[LONG_WAIT] = FindVisible(SESSION_CLOCK).empty() ? 1 : 10;
        const bool menuIsOpen = Shows(ACTIVITIES_TAB) || Shows(TUTORIAL_NEXT) || Shows(TUTORIAL_DONE);
        weights[ERRAND] = (atMenu && menuIsOpen) || atLogin ? 40 : 0;
        weights[KILL] = 1;
        weights[RESTART] = 1;
        weights[FAULT] = 5;
        weights[HEAL] = 3;
        return weights;
    }

    void Act() {
        ++actions;
        const std::vector<Offer> offers = OffersOnScreen();
        switch (chance.Weighted(Weights(offers))) {
            case TAP: return Tap(chance.Pick(offers));
            case DRAG: return Drag(offers);
            case TYPE: return Type(offers);
            case BACK: return Back();
            case WAIT: return Wait(chance.Between(0.5f, 10));
            case LONG_WAIT: return Wait(chance.Between(20, 240));
            case ERRAND: return Shows(LOGIN_BUTTON) ? RunErrand("log-in") : RunMenuErrand();
            case KILL: return Kill();
            case RESTART: return Restart();
            case FAULT: return Note("{}", faults.Toggle());
            case HEAL: return faults.HealAll(), Note("heal every fault");
        }
    }

    /// The errands start at the tab of activities, where a person would go first.
    void RunMenuErrand() {
        std::vector<int> weights;
        const bool hasHeadband = !journey.device.headband.Status().connectedAddress.empty();
        for (const auto& [name, weight] : MENU_ERRANDS)
            weights.push_back(name == "brain-tracker" && !hasHeadband ? 0 : weight);
        const std::string_view name = MENU_ERRANDS[chance.Weighted(weights)].first;
        PageThroughTutorial();
        if (CanTap(ACTIVITIES_TAB)) TapTarget(ACTIVITIES_TAB);
        RunErrand(std::string(name));
    }

    /// The tutorial that greets a user without sessions covers the menu at every launch.
    void PageThroughTutorial() {
        for (int page = 0; page < TUTORIAL_PAGES; ++page) {
            const char* button = Shows(TUTORIAL_DONE)   ? TUTORIAL_DONE
                                 : Shows(TUTORIAL_NEXT) ? TUTORIAL_NEXT
                                                        : nullptr;
            if (!button || !TapTarget(button)) return;
            journey.Await([] { return "the page is turning"; }, TUTORIAL_PAGE_SECONDS);
        }
    }

    /// Through the verb of the scripts. False when the target cannot be tapped.
    bool TapTarget(const char* target) {
        Note("tap {}", target);
        const Command tap = Understand({{"tap"}, {target}}, AllVerbs());
        try {
            tap.verb.perform(journey, tap.arguments);
            return true;
        } catch (const AppFault&) {
            throw;
        } catch (const Failure& failure) {
            Note("cannot tap {}: {}", target, failure.what());
            return false;
        }
    }

    void Tap(const Offer& offer) {
        Note("tap {}", offer.path);
        journey.Tap(offer.point);
    }

    void Drag(const std::vector<Offer>& offers) {
        const std::vector<Offer> lists = OffersOfKind(offers, Offer::Kind::Scroll);
        const Vec2 size = engine::CanvasSize();
        const bool onList = !lists.empty() && !chance.OneIn(3);
        const Vec2 from = onList ? chance.Pick(lists).point
                                 : Vec2{chance.Between(10, size.x - 10), chance.Between(10, size.y - 10)};
        const Vec2 by{chance.Between(-150, 150), chance.Between(-400, 400)};
        const float seconds = chance.Between(0.1f, 1.5f);
        Note("drag from {:.0f},{:.0f} by {:.0f},{:.0f} in {:.1f} s", from.x, from.y, by.x, by.y, seconds);
        journey.Drag(from, from + by, rig::Duration(seconds), rig::Duration(chance.Between(0, 0.4f)));
    }

    void Type(const std::vector<Offer>& offers) {
        const std::vector<Offer> fields = OffersOfKind(offers, Offer::Kind::Field);
        if (!fields.empty() && (!engine::Ui().Focused() || chance.OneIn(3))) Tap(chance.Pick(fields));
        if (!engine::Ui().Focused()) return;
        const std::string& text = chance.Pick(HostileTexts());
        Note("type {}", Quoted(text.size() > 60 ? text.substr(0, 60) + "…" : text));
        journey.Type(text);
        constexpr std::pair<const char*, engine::Key> KEYS[] = {{"enter", engine::Key::Enter},
                                                                {"tab", engine::Key::Tab},
                                                                {"select-all", engine::Key::SelectAll},
                                                                {"paste", engine::Key::Paste}};
        if (chance.OneIn(2)) {
            const auto& [name, key] = chance.Pick(KEYS);
            Note("key {}", name);
            journey.PressKey(key);
        }
    }

    void Back() {
        Note("back");
        journey.PressKey(engine::Key::Back);
    }

    void Wait(float seconds) {
        Note("wait {:.1f} s", seconds);
        const bool wasAtMenu = engine::Scenes().ActiveScene() == "MainMenuScene";
        journey.Await([] { return "the time is not up"; }, seconds);
        if (wasAtMenu && seconds >= QUIET_SECONDS) CheckChannelsAtMenu();
    }

    void Kill() {
        waitingSince.reset();
        NoteMemoryLoss();
        Note("kill");
        journey.Launch();
    }

    void Restart() {
        waitingSince.reset();
        Note("restart");
        journey.Close();
        NoteMemoryLoss();
        journey.Launch();
    }

    void NoteMemoryLoss() {
        ReadLog();
        if (const int atRisk = ledger.NoteMemoryLoss(journey))
            Note("{} finished sessions were neither on disk nor all on the server as the app lost its memory",
                 atRisk);
    }

    void ReadLog() {
        if (const int found = ledger.ReadLog(logFile))
            Note("the tracker has handed over {} more sessions, {} in all", found, ledger.Finished());
    }

    /// Plays an errand's script line by line. A line that does not fit the screen ends it, unless it must
    /// succeed; what the app is to blame for ends the walk.
    void RunErrand(const std::string& name, Strictly strictly = Strictly::No) {
        // What the errand does is the way on; a wait is timed afresh after it.
        waitingSince.reset();
        Note("errand {}", name);
        const Script script = ReadScript(fmt::format("{}/{}.journey", WANDER_ERRANDS, name), AllVerbs());
        for (const ScriptLine& line : script) {
            if (strictly == Strictly::No && chance.OneIn(ERRAND_INTERRUPTIONS_IN)) Interrupt();
            try {
                if (!journey.IsRunning()) return;
                Play(line, journey);
            } catch (const AppFault&) {
                throw;
            } catch (const Failure& failure) {
                if (strictly == Strictly::Yes) throw;
                Note("errand {} gives up at {}", name, failure.what());
                return;
            }
        }
        Note("errand {} done", name);
    }

    void Interrupt() {
        constexpr int WEIGHTS[] = {12, 2, 2, 2, 2};
        switch (chance.Weighted(WEIGHTS)) {
            case 0: return Note("{}", faults.Toggle());
            case 1: return Kill();
            case 2: return Back();
            case 3: return Restart();
            default: {
                const std::vector<Offer> offers = OffersOnScreen();
                if (!offers.empty()) Tap(chance.Pick(offers));
            }
        }
    }

    void Settle() {
        journey.Await([] { return "the time is not up"; }, SETTLE_SECONDS);
        ReadLog();
        if (!journey.IsRunning()) {
            // As after a kill, the new launch's wait is timed afresh.
            waitingSince.reset();
            NoteMemoryLoss();
            Note("the app has quit; launch");
            journey.Launch();
        }
        CheckWayOn();
    }

    void CheckWayOn() {
        if (!OffersOnScreen().empty() || !FindVisible(SESSION_CLOCK).empty()) {
            waitingSince.reset();
            return;
        }
        if (!waitingSince) waitingSince = Now();
        if (Now() - *waitingSince > LONGEST_WAIT_WITHOUT_WAY_ON)
            throw AppFault("for {:.0f} s the {} offers nothing to tap, and back does not help",
                           Now() - *waitingSince, engine::Scenes().ActiveScene());
    }

    void CheckChannelsAtMenu() {
        if (!journey.IsRunning() || engine::Scenes().ActiveScene() != "MainMenuScene") return;
        const ChannelsInUse taken = CountChannelsInUse();
        if (taken.music + taken.sounds > 0)
            throw AppFault("at the menu, {} channels of music and {} of sound effects are still taken",
                           taken.music, taken.sounds);
    }

    void AwaitFinalSync() {
        const double end = Now() + LONGEST_FINAL_SYNC;
        while (!HasSynced(journey.LogSinceLaunch())) {
            if (Now() > end)
                throw AppFault("no sync has run {:.0f} s after the faults were over", LONGEST_FINAL_SYNC);
            // A pop-up, such as one that asks to log in again, may lie over the login page.
            if (CanTap(POPUP_CLOSE)) {
                TapTarget(POPUP_CLOSE);
            } else if (CanTap(DOWNLOAD_YES)) {
                TapTarget(DOWNLOAD_YES);
            } else if (Shows(LOGIN_BUTTON)) {
                RunErrand("log-in", Strictly::Yes);
            }
            journey.Await([] { return "the time is not up"; }, 1);
        }
        // The history that a login downloads comes after the sync.
        journey.Await([] { return "the time is not up"; }, 15);
        ReadLog();
    }

    Journey& journey;
    Chance chance;
    Faults faults;
    Ledger ledger;
    const std::string logFile;
    std::ofstream record;
    std::optional<double> waitingSince;
    int actions = 0;
};

}  // namespace

void Wander(const RunOptions& options, std::uint64_t seed, float minutes, const Launcher& launcher) {
    const fs::path out = fs::absolute(options.outFolder);
    RunOnPhone(options, launcher, [&](Journey& journey) {
        Wanderer wanderer(journey, seed, out);
        try {
            wanderer.Begin();
            wanderer.Walk(minutes);
            wanderer.Finish();
        } catch (const Failure& failure) {
            if (journey.IsRunning()) journey.Shoot("failure");
            throw Failure("seed {}: {} (see {})", seed, failure.what(), (out / "wander.log").string());
        }
    });
}

}  // namespace journey::wander
