#pragma once

#include <memory>
#include <string>

#include "platform/Pictures.h"

namespace platform {

/// A silent clip. It has no clock: whoever shows it says which moment is wanted.
class Video {
public:
    virtual ~Video() = default;

    /// In seconds, and above zero.
    virtual double Length() const = 0;
    /// The same object for as long as the picture stays the same. Cheapest when the moments asked for rise
    /// in small steps. Throws `FileError` where the clip is damaged.
    virtual std::shared_ptr<const Picture> FrameAt(double seconds) = 0;
};

class Videos {
public:
    virtual ~Videos() = default;

    /// One of the clips shipped with the app. Throws `FileError` when it is missing or cannot be read.
    virtual std::unique_ptr<Video> Open(const std::string& name) = 0;
};

}  // namespace platform
