#pragma once

#include <array>

#include "engine/ui/graphics/Image.h"
#include "foundation/localisation/TextHandler.h"

namespace foundation {

/// Keeps the image on its object in the current language. A language without a sprite leaves the picture
/// that is shown.
class LocalizedImage : public Component {
public:
    Sprite EN_sprite;
    Sprite CN_sprite;
    Sprite JP_sprite;
    Sprite KR_sprite;
    Sprite ZN_TW_sprite;
    Sprite TH_sprite;

    void UpdateImage();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { UpdateImage(); }
    void OnDisable() override;

    Ref<TextHandler> textHandler;
    Ref<Image> thisImage;
    std::array<Sprite, 6> localizedSprites;
};

}  // namespace foundation
