/*
 * Finds text boundaries and filters text with ICU, working on the UTF-8 bytes directly, so that
 * offsets need no conversion.
 */
#include "engine/ui/Utf8.h"

#include <stdexcept>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {
namespace {

Boundaries FindBoundaries(UBreakIteratorType type, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), text.size(), &status));
    const icu::LocalUBreakIteratorPointer breaks(ubrk_open(type, "", nullptr, 0, &status));
    // ICU calls do nothing once the status holds a failure, so the one check below covers all the
    // steps.
    if (U_SUCCESS(status)) ubrk_setUText(breaks.getAlias(), source.getAlias(), &status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));

    Boundaries found;
    // The start is a boundary too: "aé" gives 0, 1 and 3, and empty text gives just 0, which makes
    // its grapheme count 0.
    for (int at = ubrk_first(breaks.getAlias()); at != UBRK_DONE; at = ubrk_next(breaks.getAlias())) {
        found.push_back(at);
    }
    return found;
}

bool IsPrintable(UChar32 character) {
    // Ill-formed bytes decode to a negative value, which must be turned away before its category
    // is looked up.
    return character >= 0 && !(U_GET_GC_MASK(character) & (U_GC_CC_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK));
}

}  // namespace

Boundaries GraphemeBoundaries(std::string_view text) {
    return FindBoundaries(UBRK_CHARACTER, text);
}

Boundaries WordBoundaries(std::string_view text) {
    return FindBoundaries(UBRK_WORD, text);
}

std::string Printable(std::string_view bytes) {
    std::string kept;
    for (std::size_t next = 0; next < bytes.size();) {
        const std::size_t begin = next;
        UChar32 character = 0;
        // Moves `next` on even over bad bytes, so the loop ends and they are skipped.
        U8_NEXT(bytes.data(), next, bytes.size(), character);
        if (IsPrintable(character)) kept += bytes.substr(begin, next - begin);
    }
    return kept;
}

}  // namespace engine
