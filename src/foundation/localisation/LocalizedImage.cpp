#include "foundation/localisation/LocalizedImage.h"

namespace foundation {

void LocalizedImage::OnCreate() {
    thisImage = Owner().Find<Image>();
    localizedSprites = {EN_sprite, CN_sprite, JP_sprite, KR_sprite, ZN_TW_sprite, TH_sprite};
}

void LocalizedImage::OnEnable() {
    // Not at creation: a service that wakes together with this object may be created after it.
    textHandler = TextHandler::instance;
    UpdateImage();
    if (textHandler) textHandler->e_languageChanged.Add(*this, &LocalizedImage::UpdateImage);
}

void LocalizedImage::OnDisable() {
    if (textHandler) textHandler->e_languageChanged.Remove(*this);
}

void LocalizedImage::UpdateImage() {
    const int position = ListPosition(TextHandler::GetLanguage());
    if (!thisImage || position >= std::ssize(localizedSprites)) return;
    if (const Sprite& sprite = localizedSprites[position]) thisImage->sprite = sprite;
}

}  // namespace foundation
