/*
 * Covers the activity list with a veil and a download notice, and makes the menu's once-a-launch
 * invitation. The veil, with its own button, and the notice's button lead to the same check on the
 * blocker. The invitation is a component on the menu's panels: when enabled it waits for the audio
 * and for a free screen, then either asks the blocker for a warning or opens the next pop-up.
 */
#include "scenes/audio/ExerciseGate.h"

#include "account/server/CheckInternetConnection.h"
#include "account/session/Notices.h"
#include "account/session/Profile.h"
#include "audio/download/MainMenuAudioDownloader.h"
#include "engine/PerLaunch.h"
#include "engine/ui/graphics/Box.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr float EMBLEM_SIZE = 56;
constexpr float VEIL_ALPHA = 0.8f;

/// Once a launch, when the menu is open and the audio is ready: the tutorial or the headband question, after
/// a warning if the app is offline.
class Invitation : public Component {
public:
    Ref<UserAccountPanel> switcher;
    Ref<ExerciseBlocker> gate;

private:
    // Static, so a menu that is built again within the same launch still knows that the invitation
    // was made.
    static inline PerLaunch<bool> wasMade;

    void OnEnable() override {
        if (!*wasMade) Start(Invite());
    }

    Task Invite() {
        // Both conditions must hold at the same moment. The flag is set after the wait, not before
        // it, so a wait that never ends does not use up the launch's one invitation.
        co_await Until([] { return AssetBundleLoader::Instance->HasClips() && !IsNoticeShowing(); });
        *wasMade = true;
        // The warning needs an offline profile and no connection. An offline profile on a phone
        // that has internet goes on to the usual pop-up.
        if (Profile::instance->isOffline && !CheckInternetConnection::instance->HasInternet()) {
            gate->CheckIfBlockOrOfflineWarning();
        } else {
            switcher->KelviruneOrTutorialPopup();
        }
    }
};

void BuildNotice(Object& card, ExerciseBlocker& gate) {
    Picture(Wish(card.AddChild("Emblem"), {.height = EMBLEM_SIZE}), "audio/download",
            {EMBLEM_SIZE, EMBLEM_SIZE});
    Text(card, "UI_AudioMissing", theme::heading.Centered());
    Text(card, "UI_AudioMissing_Hint", theme::softBody.Centered());
    PrimaryButton(card, "Download", "Btn_GetAudio").onClick.Add(gate, &ExerciseBlocker::CheckIfBlock);
}

}  // namespace

ExerciseBlocker& BuildExerciseGate(Object& list) {
    // Left out of the list's layout, so the cover lies over the cards instead of taking a place
    // among them.
    const Stack cover{.name = "ExerciseGate",
                      // As wide as the cards that it covers, so that none of them peeks out beside it.
                      .padding = Insets::Symmetric(theme::gutter, 2 * theme::gutter),
                      .justify = Align::Center,
                      .wish = {.ignored = true}};
    const Stack card{.name = "Notice", .padding = Insets::All(theme::gutter), .spacing = theme::cardPadding};
    const Object& gate = Column(list, cover, [&](Object& object) {
        auto& blocker = object.Add<ExerciseBlocker>();
        object.Add<Box>(BoxStyle{theme::backgroundTop.WithAlpha(VEIL_ALPHA)});
        // The veil is itself a button, so a tap beside the notice does the same as its download
        // button, and the cards below do not get it.
        object.Add<Button>().onClick.Add(blocker, &ExerciseBlocker::CheckIfBlock);
        Card(object, card, [&](Object& content) { BuildNotice(content, blocker); });
    });
    return gate.Get<ExerciseBlocker>();
}

void WaitForAudio(const MainMenu& menu, ExerciseBlocker& gate) {
    menu.panels.Add<MainMenuAudioDownloader>();
    auto& invitation = menu.panels.Add<Invitation>();
    // Invite uses one or the other of these as soon as its wait ends, so both have to be set here.
    invitation.switcher = menu.switcher;
    invitation.gate = gate;
}

}  // namespace scenes
