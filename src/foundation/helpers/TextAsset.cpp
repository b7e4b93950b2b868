/*
 * Pairs an asset's text with the path it was asked for.
 */
#include "foundation/helpers/TextAsset.h"

#include "engine/Basics.h"
#include "platform/Files.h"

namespace foundation {

TextAsset TextAsset::Load(const std::string& assetPath) {
    return {assetPath, engine::Device().files.ReadAsset(assetPath)};
}

}  // namespace foundation
