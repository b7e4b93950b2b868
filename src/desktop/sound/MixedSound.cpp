/*
 * Makes clips and sources, and keeps a list of the living sources so that one call can advance
 * them all. The list owns none of them: each source enters and removes itself.
 */
#include "desktop/sound/MixedSound.h"

#include <algorithm>

#include "desktop/sound/ClockedSource.h"
#include "desktop/sound/OggClip.h"

namespace desktop {

class MixedSound::ListedSource : public ClockedSource {
public:
    explicit ListedSource(MixedSound& sound) : ClockedSource(sound.mixer), sound(sound) {
        sound.sources.push_back(this);
    }
    // Runs before the base destructor, so the list never holds a half-destroyed source.
    ~ListedSource() override { std::erase(sound.sources, this); }

private:
    MixedSound& sound;
};

std::shared_ptr<const platform::AudioClip> MixedSound::OpenClip(std::string name, std::string oggBytes) {
    return std::make_shared<OggClip>(std::move(name), std::move(oggBytes));
}

std::unique_ptr<platform::AudioSource> MixedSound::MakeSource() {
    return std::make_unique<ListedSource>(*this);
}

void MixedSound::AdvanceSources(double seconds) {
    // No source may be made or destroyed during this loop, as that would change the list under it.
    for (ListedSource* source : sources) source->Advance(seconds);
}

bool MixedSound::IsAnyPlaying() const {
    return std::ranges::any_of(sources, &ListedSource::IsPlaying);
}

}  // namespace desktop
