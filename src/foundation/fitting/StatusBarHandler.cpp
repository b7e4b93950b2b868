/*
 * Sets both system bars to one state and then insets the rectangle's top and, on request, its
 * bottom to match.
 */
#include "foundation/fitting/StatusBarHandler.h"

#include "foundation/fitting/RectTransformExtensions.h"
#include "foundation/fitting/ScreenShape.h"
#include "platform/SystemBars.h"

namespace foundation {
namespace {

constexpr float BAR_INSET = 21;

}  // namespace

void StatusBarHandler::OnCreate() {
    const bool showsBars = IsTallScreen();
    const auto state = showsBars ? platform::BarState::VisibleOverContent : platform::BarState::Hidden;
    platform::SystemBars& bars = Device().systemBars;
    bars.SetStatusBar(state);
    bars.SetNavigationBar(state);
    if (showsBars) bars.SetStatusBarColor(TRANSPARENT);

    // Both edges are written in either case, so a zero also clears the offset that the rectangle
    // had before. `padBottom` counts only while the bars show.
    RectTransformExtensions::SetTop(*rt, showsBars ? BAR_INSET : 0);
    RectTransformExtensions::SetBottom(*rt, showsBars && padBottom ? BAR_INSET : 0);
}

}  // namespace foundation
