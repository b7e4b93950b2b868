#pragma once

#include <set>
#include <string>

#include "platform/Files.h"

/// What journeys need to know of the app's languages and text banks.
namespace journey {

/// Leaves the data folder as if the user had picked the language, such as "DE", in an engine that has no
/// scene yet. Throws `Failure` when there is none of that name.
void SaveLanguage(const std::string& name);

/// The keys of the English banks, but for those that are their own text.
std::set<std::string> KeysUnlikeTheirText(const platform::Files& files);

}  // namespace journey
