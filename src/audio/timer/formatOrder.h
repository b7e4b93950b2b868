#pragma once

#include <string>

namespace audio {

/// One piece of a timer's text: a sum done on the clock, and how its result is written.
struct formatOrder {
    /// One of % * + - /, with the clock on its left.
    char operationToPerform = '+';
    float numberToPerform = 0;
    /// "0" is a digit, "#" a digit that is left out when it is a needless zero, and "." the decimal point.
    /// What stands before and after them is copied, as in "00:". Halves are rounded away from zero.
    std::string formatToTake;
    /// Cuts the fraction off first.
    bool toFloor = false;

    std::string performFormat(float time) const;
};

/// Without an exponent or needless zeros, to a tenth of a millisecond.
std::string PlainDecimal(float time);

}  // namespace audio
