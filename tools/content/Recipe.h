#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace content {

/// How one clip is made.
struct Recipe {
    /// That of its track.
    std::string name;
    /// Whatever decides the clip's bytes: it is made again when this changes.
    std::string inputs;
    /// Gives Ogg Vorbis, on any thread.
    std::function<std::string()> make;
};

/// The music, the ambience, the binaural beats and the chimes.
std::vector<Recipe> SynthesisedClips(const platform::Files& project);
/// The voice lines.
std::vector<Recipe> SpokenClips(const platform::Files& project);

/// A short hash in hexadecimal digits.
std::string Fingerprint(std::string_view bytes);

}  // namespace content
