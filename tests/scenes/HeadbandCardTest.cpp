/*
 * Checks that a headband card from the object pool words its connection status in the chosen
 * language, and still has a text when the bank lacks one. The texts, with German chosen, and the
 * pool are set up before the card is spawned.
 */
#include <gtest/gtest.h>

#include "foundation/localisation/TextHandler.h"
#include "foundation/pool/ObjectPoolHandler.h"
#include "headset/pairing/KelviruneCardUI.h"
#include "scenes/headband/Cards.h"
#include "scenes/kit/Palette.h"
#include "support/Headset.h"

namespace scenes {
namespace {

using foundation::Language;
using Status = KelviruneCardUI::ConnectionStatus;

/// A bank in which German has a word for one status only.
std::vector<TextAsset> HeadbandBank() {
    std::vector<TextAsset> csvs;
    for (const Language language : foundation::LANGUAGES) {
        const bool isGerman = language == Language::DE;
        // Languages other than German get a bare header row, so "Connecting..." cannot come from
        // this bank in any language.
        csvs.push_back({"Headband", isGerman ? "Key,Text\nConnected,Verbunden" : "Key,Text"});
    }
    return csvs;
}

TEST(HeadbandCard, SaysItsStatusInTheLanguageThatHasAWordForIt) {
    support::Stage stage;
    support::AddHeadsetLink(stage);
    BuildPalette(stage.Canvas());
    auto& texts = stage.Add<TextHandler>([](TextHandler& handler) {
        handler.TextList.csvList = {{"Headband", HeadbandBank()}};
    });
    stage.Add<ObjectPoolHandler>(AddHeadbandCards);
    texts.SetLanguage(Language::DE);

    KelviruneCardUI* card =
        KelviruneCardUI::Spawn(ObjectPoolHandler::PoolType::SavedKelvirune, stage.Canvas());
    ASSERT_NE(card, nullptr);
    card->Owner().SetActive(true);
    // CONNECTED goes first, so the second case also proves that "Verbunden" does not linger.
    const std::pair<Status, const char*> cases[] = {{Status::CONNECTED, "Verbunden"},
                                                    {Status::CONNECTING, "Connecting..."}};
    for (const auto& [status, text] : cases) {
        card->SetConnectionStatus(status);
        EXPECT_EQ(card->connectionStatusText->Text(), text);
    }
}

}  // namespace
}  // namespace scenes
