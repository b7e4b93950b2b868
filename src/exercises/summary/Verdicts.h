#pragma once

#include <string>

#include "exercises/Prelude.h"
#include "foundation/palettes/UIReference.h"

/// How the figures of a session are put into words.
namespace exercises {

struct SessionFigures;

struct MindfulnessVerdict {
    const char* headingKey = "Summary_ChangeInMindfulness";
    const char* wordKey = "";
    UIReference::Colors color = UIReference::Colors::Orange;
    /// Into the page's five remarks.
    int remark = 0;
    const char* definitionKey = "";
    /// The percentage to show.
    int value = 0;
    /// Attention and relaxation ended far apart, and the word says which one lagged.
    bool unbalanced = false;
};

/// A figure put into words: a text as it stands, or a message key, and its colour.
struct FigureWord {
    std::string text;
    std::string key;
    UIReference::Colors color = UIReference::Colors::Grey;

    /// The text, or the key's localised text.
    std::string Shown() const;
    bool operator==(const FigureWord&) const = default;
};

/// By the change in relaxation, in whole percent: "+14%", "-7%" or no change.
FigureWord RelaxationWord(int change);

MindfulnessVerdict JudgeMindfulness(const SessionFigures& figures);
/// From 0, after the best sessions, to 3.
int AdviceIndex(const SessionFigures& figures);

/// "+14%", "0%" or "-7%".
std::string SignedPercent(int value);

}  // namespace exercises
