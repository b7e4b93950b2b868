#pragma once

#include <map>

#include "platform/Files.h"
#include "platform/Preferences.h"

namespace desktop {

/// Preferences as one JSON object, `preferences.json` in the data folder. A damaged file reads as empty.
class FilePreferences final : public platform::Preferences {
public:
    explicit FilePreferences(platform::Files& files);

    bool HasKey(const std::string& key) const override { return values.contains(key); }
    int GetInt(const std::string& key) const override { return HasKey(key) ? values.at(key) : 0; }
    void SetInt(const std::string& key, int value) override;

private:
    std::string Path() const { return files.DataFolder() + "/preferences.json"; }

    platform::Files& files;
    std::map<std::string, int> values;
};

}  // namespace desktop
