#pragma once

#include <string>

#include "foundation/menu/MainMenuBottomButtons.h"
#include "scenes/kit/Theme.h"

namespace scenes {

/// A bar along the bottom of its parent, with no tabs yet. Its object has a `UIObject` and an `AlphaGroup`.
MainMenuBottomButtons& TabBar(Object& parent);

struct TabLook {
    std::string name;
    std::string icon;
    std::string key;
};

/// Gives the bar its next tab: a button, and in `panels` a see-through content column that ends above the
/// bar. Only the first is shown at first.
UIObject& Tab(MainMenuBottomButtons& bar, Object& panels, const TabLook& look, const Blueprint& content);

/// The head of a tab: a row for its title and what stands beside it.
Object& TabHead(Object& tab, std::string name, const Blueprint& content);
/// A head with only a title.
void TabTitle(Object& tab, const std::string& key);

}  // namespace scenes
