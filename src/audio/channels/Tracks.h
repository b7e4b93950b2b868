#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "audio/channels/TrackList.h"
#include "foundation/localisation/Language.h"

/// The tracks that can be played, and their names. There is nothing to link: the content tool uses this too.
namespace audio {

// clang-format off
#define MARUVA_OMIT(name)
#define MARUVA_BASE(name) MARUVA_TRACK(name)
#define MARUVA_CHINESE(name) MARUVA_TRACK(CHINESE_##name)
#define MARUVA_JP(name) MARUVA_TRACK(JP_##name)
#define MARUVA_ID(name) MARUVA_TRACK(ID_##name)
#define MARUVA_RO(name) MARUVA_TRACK(RO_##name)
#define MARUVA_MY(name) MARUVA_TRACK(MY_##name)
#define MARUVA_SFX_TRACKS                               \
    MARUVA_SFX_BASE_TRACKS(MARUVA_BASE, MARUVA_BASE)    \
    MARUVA_SFX_BASE_TRACKS(MARUVA_OMIT, MARUVA_CHINESE) \
    MARUVA_SFX_BASE_TRACKS(MARUVA_OMIT, MARUVA_JP)      \
    MARUVA_SFX_BASE_TRACKS(MARUVA_OMIT, MARUVA_ID)      \
    MARUVA_SFX_BASE_TRACKS(MARUVA_OMIT, MARUVA_RO)      \
    MARUVA_SFX_BASE_TRACKS(MARUVA_OMIT, MARUVA_MY)

#define MARUVA_TRACK(name) name,
/// Music, ambience and binaural beats.
enum class BGM { MARUVA_BGM_TRACKS(MARUVA_BASE) };
/// Voice lines and sound effects: the base names, then the localisable ones again behind each voice prefix.
enum class SFX { MARUVA_SFX_TRACKS };
#undef MARUVA_TRACK

#define MARUVA_TRACK(name) #name,
inline constexpr auto BGM_NAMES = std::to_array<std::string_view>({MARUVA_BGM_TRACKS(MARUVA_BASE)});
inline constexpr auto SFX_NAMES = std::to_array<std::string_view>({MARUVA_SFX_TRACKS});
#undef MARUVA_TRACK
// clang-format on

#undef MARUVA_SFX_TRACKS
#undef MARUVA_MY
#undef MARUVA_RO
#undef MARUVA_ID
#undef MARUVA_JP
#undef MARUVA_CHINESE
#undef MARUVA_BASE
#undef MARUVA_OMIT

/// Every name of `BGM` or of `SFX`, each at its track's number.
template <class Track>
inline constexpr std::span<const std::string_view> TRACK_NAMES;
template <>
inline constexpr std::span<const std::string_view> TRACK_NAMES<BGM> = BGM_NAMES;
template <>
inline constexpr std::span<const std::string_view> TRACK_NAMES<SFX> = SFX_NAMES;

template <class Track>
constexpr std::string_view TrackName(Track track) {
    return TRACK_NAMES<Track>[static_cast<std::size_t>(track)];
}

/// Case is ignored; white space is not.
template <class Track>
constexpr std::optional<Track> TrackNamed(std::string_view name) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    const auto names = TRACK_NAMES<Track>;
    const auto found = std::ranges::find_if(
        names, [&](std::string_view candidate) { return std::ranges::equal(name, candidate, {}, upper); });
    if (found == names.end()) return std::nullopt;
    return static_cast<Track>(found - names.begin());
}

/// What stands before a voice line's base name. Empty for the languages that hear the base lines.
constexpr std::string_view VoicePrefix(foundation::Language language) {
    using enum foundation::Language;
    switch (language) {
        case CN:
        case ZH_TW: return "CHINESE_";
        case JP: return "JP_";
        case ID: return "ID_";
        case RO: return "RO_";
        case MY: return "MY_";
        default: return "";
    }
}

/// A base track as `language` hears it: itself, if it is the same in every language.
inline SFX VoiceLine(SFX base, foundation::Language language) {
    return TrackNamed<SFX>(std::string(VoicePrefix(language)).append(TrackName(base))).value_or(base);
}

}  // namespace audio
