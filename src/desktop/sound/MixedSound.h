#pragma once

#include <vector>

#include "desktop/sound/Mixer.h"
#include "platform/Sound.h"

namespace desktop {

/// Clips, sources and their mix. Where the mix goes is up to the class that derives from it. It has to
/// outlive its sources.
class MixedSound : public platform::Sound {
public:
    std::shared_ptr<const platform::AudioClip> OpenClip(std::string name, std::string oggBytes) override;
    std::unique_ptr<platform::AudioSource> MakeSource() override;

protected:
    void AdvanceSources(double seconds);
    bool IsAnyPlaying() const;

    Mixer mixer;

private:
    class ListedSource;

    std::vector<ListedSource*> sources;
};

}  // namespace desktop
