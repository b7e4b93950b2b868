#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "scenes/kit/Theme.h"

namespace scenes {

/// A drawing below `assets/art`, with the keys of a headline and of a sentence or two.
struct Story {
    std::string art;
    std::string titleKey;
    std::string textKey;
};

/// A story told large, in the middle of the room that is left in a column.
Object& Feature(Object& parent, const Story& story);
/// The same, more quietly, for a list that has nothing to show.
Object& EmptyState(Object& parent, const Story& story);

/// A large coloured card that leads to an activity. Its `art` is both an icon and a motif of `art/menu`.
Button& ActivityCard(Object& parent, std::string name, const Story& story, const Hue& hue);

}  // namespace scenes
