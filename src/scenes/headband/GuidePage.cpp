/*
 * Builds the guide page for connecting a headband: a picture followed by three step cards in a
 * page body. It is fixed content, and `Step` gives the cards their common form.
 */
#include "scenes/headband/GuidePage.h"

#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

constexpr Vec2 ART_SIZE{256, 240};

// Uses two texts for each step: `key` for the heading and `key` with "_Hint" for the explanation.
// "UI_Guide_Power" thus also needs "UI_Guide_Power_Hint".
void Step(Object& list, const std::string& icon, const std::string& key) {
    Card(list, {.name = "Step"}, [&](Object& card) {
        Row(card, {.spacing = theme::cardPadding}, [&](Object& row) {
            Icon(row, icon, theme::accent);
            Column(row, {.name = "Words", .spacing = theme::tightGap, .wish = {.flex = 1}},
                   [&](Object& words) {
                       Text(words, key, theme::heading);
                       Text(words, key + "_Hint", theme::cardText.In(theme::softText));
                   });
        });
    });
}

}  // namespace

UIObject& BuildGuidePage(Object& pages) {
    return SubPage(pages, "GuidePage", "UI_ConnectionGuide", [](Object& column) {
        PageBody(column, [](Object& list) {
            Picture(list, "tutorial/headband", ART_SIZE);
            Step(list, "power", "UI_Guide_Power");
            Step(list, "phone", "UI_Guide_Phone");
            Step(list, "headband", "UI_Guide_Wear");
        });
    });
}

}  // namespace scenes
