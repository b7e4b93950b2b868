#pragma once

#include <string>
#include <vector>

#include "content/Recipe.h"

namespace content {

struct BundleReport {
    std::string path;
    std::size_t bytes = 0;
    /// How many clips were not in the cache.
    std::size_t made = 0;
};

/// The name of the file, which ends in the project's bundle version.
std::string BundleName(const platform::Files& project);

/// Brings the bundle in `<buildFolder>/content/` up to date, and with it the two lists in the project's
/// assets that tell the app what it holds. Clips are made on all cores, and kept in
/// `<buildFolder>/content-cache/`. A failure throws, and leaves the bundle and the lists as they were.
BundleReport BuildBundle(platform::Files& project, const std::string& buildFolder,
                         const std::vector<Recipe>& recipes);

}  // namespace content
