#pragma once

#include <string>

namespace foundation {

/// A text that ships with the app, and the name by which the log knows it.
struct TextAsset {
    std::string name;
    std::string text;

    /// A file below `assets/`, named by that path. Throws `FileError` when it cannot be read.
    static TextAsset Load(const std::string& assetPath);
};

}  // namespace foundation
