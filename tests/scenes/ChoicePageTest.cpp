/*
 * Works a page of exercise cards and its slideshow through simulated taps, held presses, drags and
 * wheel turns, then checks what shows and how far the list has scrolled. Each test starts with
 * Open, which builds the page and keeps it in the fixture's reference; the other helpers go
 * through that reference, so they need Open first. Controls are found by object name below the
 * page, so a renamed object breaks the tests.
 */
#include <gmock/gmock.h>

#include "foundation/localisation/TextHandler.h"
#include "scenes/exercise/ChoicePage.h"
#include "scenes/listen/ListenSlides.h"
#include "scenes/start/Localisation.h"
#include "support/Stage.h"

namespace scenes {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Choices : public testing::Test, public support::Stage {
protected:
    using Stage::Run;

    /// The second item is coming soon.
    void Open(int itemCount) {
        Add<TextHandler>(SetUpLocalisation);
        const Story item{"tutorial/listen", "ListenSlides_PlaceTitle", "ListenSlides_CoverTitle"};
        list = BuildChoicePage(Canvas(), {"UI_HowItWorks", item.titleKey, item.textKey, "listen",
                                          theme::listen, std::vector(itemCount, item), ListenSlides()});
        // Index 1 is the second card, so itemCount must be at least 2.
        list->subExerciseItems[1].comingSoon = true;
        list->Owner().SetActive(true);
        Run(1s);
    }

    Object& Named(const std::string& name) { return *list->Owner().FindByName(name); }
    bool Shows(const std::string& name) { return Named(name).IsActive(); }
    float ScrollY() const { return list->subExerciseItemLayoutGroup->Position().y; }

    void Hold(const std::string& arrow, rig::Duration duration) {
        // The point is taken once, before the press, so the release lands on the same spot even if
        // the arrow has hidden itself at the end of the list.
        const Vec2 point = rig::CenterOf(Named(arrow));
        Press(point);
        Run(duration);
        Release(point);
    }

    void TapAndWait(const std::string& name, rig::Duration duration = 1s) {
        Tap(Named(name));
        Run(duration);
    }

    /// The slides that show, and the faces of the controls.
    std::string Slideshow() {
        std::string shown;
        for (const std::string name : {"Cover", "Instruction1", "Instruction2", "Instruction3",
                                       "Instruction4", "Play", "Pause", "Restart"}) {
            if (Shows(name)) shown += (shown.empty() ? "" : " ") + name;
        }
        return shown;
    }

    Ref<SubExerciseSelectionPanel> list;
};

TEST_F(Choices, EveryCardRaisesItsOwnEventEvenWhenComingSoon) {
    Open(3);
    std::vector<int> tapped;
    for (int i : {0, 1}) {
        list->subExerciseItems[i].functionToCallOnTap.Add(*list, [&, i] { tapped.push_back(i); });
    }
    // Item3 has no handler, so its tap adds nothing; Item2 and Item1 give 1 and then 0.
    for (const char* card : {"Item2", "Item3", "Item1"}) Tap(Named(card));
    EXPECT_THAT(tapped, ElementsAre(1, 0));

    const auto& open = Named("Item1").Get<SubExerciseItemUI>();
    const auto& soon = Named("Item2").Get<SubExerciseItemUI>();
    EXPECT_EQ(open.title->Text(), "Pick a place");
    EXPECT_FALSE(open.comingSoonGraphic->IsActive());
    EXPECT_EQ(soon.title->Text() + soon.description->Text(), "");
    EXPECT_TRUE(soon.comingSoonGraphic->IsActive());
}

TEST_F(Choices, AHeldArrowScrollsUntilItsEndOfTheList) {
    Open(8);
    EXPECT_FALSE(Shows("ScrollUp"));
    Hold("ScrollDown", 1s);
    Run(1s);
    // The list rests at 1 when it is at the top, so a one-second hold has moved it by about 100.
    EXPECT_NEAR(ScrollY(), 101, 3);

    Hold("ScrollDown", 5s);
    // The lower end also stops 1 short of the full overflow, just as the upper end stops at 1.
    EXPECT_NEAR(ScrollY(), list->subExerciseItemLayoutGroup->Size().y - list->maskingScrollRect->Size().y - 1,
                0.01);
    EXPECT_FALSE(Shows("ScrollDown"));

    Hold("ScrollUp", 5s);
    EXPECT_NEAR(ScrollY(), 1, 0.01);
    EXPECT_FALSE(Shows("ScrollUp"));
    EXPECT_TRUE(Shows("ScrollDown"));
}

TEST_F(Choices, DraggingAndTheWheelScrollToo) {
    Open(8);
    const Vec2 point = rig::CenterOf(Named("Item3"));
    Drag(point, point + Vec2{0, 120}, 0.5s, 0.5s);
    EXPECT_NEAR(ScrollY(), 121, 3);
    TurnWheel(point, {0, 5});
    Run(1s);
    EXPECT_NEAR(ScrollY(), 1, 0.01);
}

TEST_F(Choices, AListThatFitsHasNoArrowsUntilTheWindowShrinks) {
    Open(3);
    EXPECT_FALSE(Shows("ScrollUp") || Shows("ScrollDown"));
    EXPECT_EQ(ScrollY(), 0);
    // Raising the bottom edge by 400 leaves too little room for three cards, so the list has to
    // scroll.
    list->Transform().Stretch({.bottom = 400});
    Run(0.1s);
    EXPECT_TRUE(Shows("ScrollDown"));
}

TEST_F(Choices, TheSlideshowGoesRoundPausesAndRestarts) {
    Open(2);
    TapAndWait("HowItWorks");
    EXPECT_EQ(Slideshow(), "Cover Play");
    // A page stays for five seconds. The checks fall at about 4.8, 9.8, 14.8, 19.8 and 24.8
    // seconds, shortly before each turn, and the fifth finds page 1 again.
    TapAndWait("PlayButton", 4.8s);
    for (const std::string page : {"1", "2", "3", "4", "1"}) {
        EXPECT_EQ(Slideshow(), "Instruction" + page + " Pause");
        Run(5s);
    }
    // The loop ran five seconds past its last check, so this tap pauses on page 2, and ten more
    // seconds must not turn it.
    TapAndWait("PlayButton", 10s);
    EXPECT_EQ(Slideshow(), "Instruction2 Play Restart");
    TapAndWait("Restart");
    EXPECT_EQ(Slideshow(), "Instruction1 Pause");
}

TEST_F(Choices, AReopenedSlideshowStartsFromItsCover) {
    Open(2);
    TapAndWait("HowItWorks");
    // Six seconds reach the second page, so a slideshow that kept its place would not show the
    // cover or page 1 later.
    TapAndWait("PlayButton", 6s);
    Tap(*Named("Slideshow").FindByName("Back"));
    Run(1s);
    TapAndWait("HowItWorks");
    EXPECT_EQ(Slideshow(), "Cover Play");
    TapAndWait("PlayButton");
    EXPECT_EQ(Slideshow(), "Instruction1 Pause");
}

TEST_F(Choices, RestartingBringsBackAFirstPageThatWasJustLeaving) {
    Open(2);
    TapAndWait("HowItWorks");
    // Just past the five-second turn, page 1 is still on its way out when the pause comes; the
    // restart must not leave it hidden.
    TapAndWait("PlayButton", 5.05s);
    Tap(Named("PlayButton"));
    TapAndWait("Restart");
    EXPECT_EQ(Slideshow(), "Instruction1 Pause");
}

}  // namespace
}  // namespace scenes
