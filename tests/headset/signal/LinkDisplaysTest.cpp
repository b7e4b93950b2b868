#include <gtest/gtest.h>

#include "engine/ui/graphics/Image.h"
#include "foundation/menu/MainMenuBottomButtons.h"
#include "headset/link/BKV_Manager.h"
#include "headset/pairing/KelviruneConnectionManager.h"
#include "headset/signal/ConnectionPanelRedirect.h"
#include "headset/signal/EnableOnlyOnKV2Connected.h"
#include "headset/signal/KelviruneDisconnectPrompt.h"
#include "headset/signal/KelviruneSignalsUI.h"
#include "support/Headset.h"

namespace headset {
namespace {

using namespace std::chrono_literals;

class LinkDisplays : public testing::Test {
protected:
    KelviruneSignalsUI& AddLights(bool isKV2) {
        return stage.Add<KelviruneSignalsUI>([&](KelviruneSignalsUI& made) {
            const auto light = [&]() -> Image& { return made.Owner().AddChild("Light").Add<Image>(); };
            made.isKV2 = isKV2;
            made.greenSignal.r = 'G';
            made.redSignal.r = 'R';
            made.yellowSignal.r = 'Y';
            made.graySignal.r = '-';
            made.kvSignals = {light(), light(), light(), light()};
            made.outline = light();
        });
    }

    /// The channels, then the outline.
    static std::string Letters(const KelviruneSignalsUI& lights) {
        std::string letters;
        for (const auto& light : lights.kvSignals) letters += static_cast<char>(light->color.r);
        return letters + ' ' + static_cast<char>(lights.outline->color.r);
    }

    KelviruneDisconnectPrompt& AddPrompt(Ref<Object> waitsFor = {}) {
        return stage.Add<KelviruneDisconnectPrompt>([&](KelviruneDisconnectPrompt& made) {
            made.dontPromptIfThisObjActive = waitsFor;
            for (Ref<Object>* part : {&made.connectingPromptUI, &made.returnToBrelinCenterOptionUI,
                                      &made.loadingUI, &made.bg, &made.connectionSuccessfulPrompt}) {
                *part = made.Owner().AddChild("Part", [](Object& object) { object.SetActive(false); });
            }
        });
    }

    void Connect() { support::ConnectHeadset(stage); }

    support::Stage stage;
    BKV_Manager& link = support::AddHeadsetLink(stage);
};

TEST_F(LinkDisplays, LightsShowContactAndTheOutlineTheWholeFit) {
    Connect();
    stage.Run(6s);
    const auto& lights = AddLights(true);
    const std::pair<standins::HeadbandOptions, std::string> cases[] = {
        {{}, "GGGG G"},
        {{.weakLink = true, .poorContact = {true, false, false, true}}, "RGGR Y"},
        {{.poorContact = {true, true, false, true}}, "RRGR R"},
        {{.upsideDown = true}, "RRRR R"},
        {{.inRange = false}, "---- -"},
    };
    for (const auto& fit : cases) {
        stage.device.headband.Steer([&](auto& options) { options = fit.first; });
        stage.Run(2s);
        EXPECT_EQ(Letters(lights), fit.second);
    }
}

TEST_F(LinkDisplays, GroupsAreOfferedOnlyForTheirGeneration) {
    const auto addGate = [&](bool reverse) -> AlphaGroup& {
        auto& gate =
            stage.Add<EnableOnlyOnKV2Connected>([&](auto& made) { made.reverseCondition = reverse; });
        return gate.Owner().Add<AlphaGroup>();
    };
    const auto isOffered = [](const AlphaGroup& group) {
        EXPECT_EQ(group.interactable, group.Alpha() == 1);
        EXPECT_EQ(group.catchesTouches, group.interactable);
        return group.interactable;
    };
    const AlphaGroup& with = addGate(false);
    const AlphaGroup& without = addGate(true);
    stage.Step();
    EXPECT_TRUE(!isOffered(with) && isOffered(without));
    EXPECT_FALSE(AddLights(true).Owner().IsActive());

    Connect();
    EXPECT_TRUE(isOffered(with) && !isOffered(without));
    EXPECT_TRUE(AddLights(true).Owner().IsActive());
    EXPECT_FALSE(AddLights(false).Owner().IsActive());
}

TEST_F(LinkDisplays, ThePromptWaitsItsTurnAndLaterOffersTheWayHome) {
    Object& other = stage.Canvas().AddChild("Other");
    const auto& prompt = AddPrompt(other);
    const RectTransform& box = prompt.connectingPromptUI->Transform();
    stage.Run(20s);
    EXPECT_FALSE(prompt.bg->IsActive());
    other.SetActive(false);
    stage.Run(14.9s);
    EXPECT_TRUE(prompt.connectingPromptUI->IsActive() && prompt.loadingUI->IsActive());
    EXPECT_EQ(box.SizeDelta().y, 300);
    stage.Run(0.35s);
    EXPECT_NEAR(box.SizeDelta().y, 340, 15);
    EXPECT_FALSE(prompt.returnToBrelinCenterOptionUI->IsActive());
    stage.Run(0.4s);
    EXPECT_EQ(box.SizeDelta().y, 375);
    EXPECT_TRUE(prompt.returnToBrelinCenterOptionUI->IsActive() && !prompt.loadingUI->IsActive());
}

TEST_F(LinkDisplays, ThePromptFollowsABreakAndAReconnection) {
    Connect();
    auto& manager = stage.Add<KelviruneConnectionManager>();
    const auto& prompt = AddPrompt();
    EXPECT_FALSE(prompt.connectingPromptUI->IsActive());
    manager.e_OnConnectBroken.Raise();
    EXPECT_TRUE(prompt.connectingPromptUI->IsActive());
    manager.e_OnConnectSuccessful.Raise();
    manager.Owner().Destroy();
    stage.Run(20s);
    EXPECT_TRUE(prompt.connectionSuccessfulPrompt->IsActive());
    EXPECT_FALSE(prompt.connectingPromptUI->IsActive() || prompt.returnToBrelinCenterOptionUI->IsActive());
}

TEST_F(LinkDisplays, TheRedirectWaitsForTheTabBar) {
    stage.Add<ConnectionPanelRedirect>().RedirectToConnectionPanel();
    stage.Run(3s);
    const auto& bar = stage.Add<MainMenuBottomButtons>([&](MainMenuBottomButtons& made) {
        made.Owner().Add<AlphaGroup>();
        for (int tab = 0; tab < 3; ++tab) made.bottomButtonPanels.emplace_back(stage.Add<UIObject>());
    });
    stage.Run(1s);
    EXPECT_EQ(bar.GetCurrentPanel(), 2);
}

}  // namespace
}  // namespace headset
