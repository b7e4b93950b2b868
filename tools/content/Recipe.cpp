/*
 * Describes each clip as a name, the inputs that decide its bytes, and a function that makes it
 * later. The inputs include the source code of the generator, so a change to that code makes its
 * clips anew. Nothing is rendered or spoken here until a recipe's function is called.
 */
#include "content/Recipe.h"

#include <array>
#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <sodium.h>

#include "content/VoiceLines.h"
#include "content/synth/Synth.h"

namespace content {
namespace {

constexpr double SYNTH_QUALITY = 0.3;
constexpr double SPEECH_QUALITY = 0.1;

/// The code that makes a clip is one of its inputs: that of its own folder, of the encoder, and of this file.
std::string CodeFingerprint(const platform::Files& project, const std::string& ownFolder) {
    const std::filesystem::path tool = project.AppFolder() + "/tools/content";
    // The set sorts the paths, so the fingerprint does not depend on the order in which the
    // folders are listed.
    std::set<std::filesystem::path> sources = {tool / "Recipe.cpp"};
    for (const auto& folder : {tool / ownFolder, tool / "sound"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) sources.insert(entry);
        }
    }
    std::string code;
    for (const auto& source : sources) code += project.Read(source);
    return Fingerprint(code);
}

}  // namespace

std::vector<Recipe> SynthesisedClips(const platform::Files& project) {
    const std::string code = CodeFingerprint(project, "synth");
    std::vector<Recipe> recipes;
    for (const synth::Clip& clip : synth::Clips()) {
        // Captures a copy, because the recipe outlives this loop.
        const auto make = [clip] {
            return EncodeVorbis({synth::SAMPLE_RATE, synth::CHANNELS, clip.render()}, SYNTH_QUALITY);
        };
        recipes.push_back({clip.name, code, make});
    }
    return recipes;
}

std::vector<Recipe> SpokenClips(const platform::Files& project) {
    const std::string code = CodeFingerprint(project, "speech");
    std::vector<Recipe> recipes;
    for (const VoiceLine& line : ReadVoiceLines(project)) {
        // The copied line holds only a pointer to its voice, which must still exist when the clip
        // is made.
        const auto make = [line] {
            return EncodeVorbis(line.voice->Speak(line.text, synth::SAMPLE_RATE), SPEECH_QUALITY);
        };
        // With its text among the inputs, an edited line remakes its own clip and not the others.
        recipes.push_back({line.track, code + line.text, make});
    }
    return recipes;
}

std::string Fingerprint(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash;
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Keeps the first 8 of the 32 bytes, at two digits each: 16 digits.
    return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + 8, ""));
}

}  // namespace content
