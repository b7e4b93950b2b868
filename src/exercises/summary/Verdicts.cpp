/*
 * Turns the whole-percent changes of a session into message keys, colours and indices, without
 * drawing anything or keeping state. Mindfulness is judged on one falling scale, from a rise to
 * lost balance, and relaxation by its sign. The advice weighs both, and shares its mindfulness
 * threshold with the verdict so that the two agree on what a rise is.
 */
#include "exercises/summary/Verdicts.h"

#include "exercises/summary/SessionFigures.h"
#include "foundation/localisation/TextHandler.h"

namespace exercises {
namespace {

/// A change in mindfulness from this size on is a rise or a fall.
constexpr int NOTABLE = 4;
// From this change down, the verdict says which reading lagged instead of reporting a plain
// decrease.
constexpr int LOST_BALANCE = -50;

}  // namespace

std::string FigureWord::Shown() const {
    return key.empty() ? text : Localized(key);
}

FigureWord RelaxationWord(int change) {
    using enum UIReference::Colors;
    if (change == 0) return {.key = "UI_NoChange", .color = Yellow};
    return {.text = SignedPercent(change), .color = change > 0 ? Green : Orange};
}

MindfulnessVerdict JudgeMindfulness(const SessionFigures& figures) {
    const int change = figures.changeInMindfulness;
    if (change >= NOTABLE) {
        return {.headingKey = "Summary_IncreaseInMindfulness",
                .wordKey = "UI_Increased",
                .color = UIReference::Colors::Green,
                .remark = 0,
                .definitionKey = "Summary_ImprovementInMindfulnessDefinition1",
                .value = change};
    }
    // Each test relies on those above having returned: this one holds from -3 to 3, the next from
    // -49 to -4.
    if (change > -NOTABLE) {
        return {.wordKey = "UI_NoChange",
                .color = UIReference::Colors::Yellow,
                .remark = 1,
                .definitionKey = "Summary_ImprovementInMindfulnessDefinition3",
                .value = change};
    }
    if (change > LOST_BALANCE) {
        return {.wordKey = "UI_Decreased",
                .remark = 2,
                .definitionKey = "Summary_ImprovementInMindfulnessDefinition2",
                .value = change};
    }
    // Equal end averages fall through to the need to relax.
    if (figures.avgAttentionEnd < figures.avgRelaxationEnd) {
        return {.wordKey = "UI_NeedToFocus",
                .remark = 4,
                .definitionKey = "Summary_ImprovementInMindfulnessDefinition5",
                .value = figures.avgAttentionEnd + change,
                .unbalanced = true};
    }
    return {.wordKey = "UI_NeedToRelax",
            .remark = 3,
            .definitionKey = "Summary_ImprovementInMindfulnessDefinition4",
            .value = figures.avgRelaxationEnd + change,
            .unbalanced = true};
}

int AdviceIndex(const SessionFigures& figures) {
    const bool relaxed = figures.relaxationChange > 10;
    const bool mindful = figures.changeInMindfulness >= NOTABLE;
    if (relaxed && mindful) return 0;
    if (relaxed || mindful) return 1;
    // The whole || is the condition: changes of -5 and -3 give 2, while -1 and -4 give 3.
    return figures.relaxationChange >= 0 || figures.changeInMindfulness > -NOTABLE ? 2 : 3;
}

std::string SignedPercent(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value) + "%";
}

}  // namespace exercises
