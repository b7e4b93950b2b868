/*
 * Maps a language to an ordered list of three font families. The order also decides which regional
 * variant draws the characters that Chinese, Japanese and Korean share.
 */
#include "scenes/kit/Fonts.h"

namespace scenes {

Font FontOf(Language language, FontWeight weight) {
    const char* latin = "Inter";
    const char* thai = "Noto Sans Thai";
    const char* chinese = "Noto Sans CJK SC";
    switch (language) {
        case Language::CN: return {{chinese, latin, thai}, weight};
        case Language::ZH_TW: return {{"Noto Sans CJK TC", latin, thai}, weight};
        case Language::JP: return {{"Noto Sans CJK JP", latin, thai}, weight};
        case Language::KR: return {{"Noto Sans CJK KR", latin, thai}, weight};
        case Language::TH: return {{thai, latin, chinese}, weight};
        // Any other language starts with the Latin family.
        default: return {{latin, chinese, thai}, weight};
    }
}

}  // namespace scenes
