/*
 * Declares the builder that fills a scene with the main menu.
 */
#pragma once

#include "platform/BuildSettings.h"
#include "scenes/Prelude.h"

namespace scenes {

void BuildMainMenuScene(Object& scene, const platform::BuildSettings& settings);

}  // namespace scenes
