/*
 * Declares the disk-backed form of `platform::Files`, which takes its two base folders at
 * construction and hands them out as plain strings. The other calls take paths that callers build
 * from those folders, except `ReadAsset`, which takes a name.
 */
#pragma once

#include "platform/Files.h"

namespace desktop {

/// The real file system. What it creates is for the owner only. Assets are in `<appFolder>/assets/`.
class DiskFiles final : public platform::Files {
public:
    DiskFiles(std::string dataFolder, std::string appFolder);

    // Callers add the slash themselves, as `FilePreferences` does with "/preferences.json".
    std::string DataFolder() const override { return dataFolder; }
    std::string AppFolder() const override { return appFolder; }

    std::string ReadAsset(const std::string& name) const override;
    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    std::unique_ptr<platform::ReadableFile> Open(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    // The optional keeps a folder with 0 bytes free apart from one whose space is not known.
    std::optional<std::uint64_t> FreeBytes(const std::string& folder) const override;

    void Replace(const std::string& path, std::string_view bytes) override;
    void Append(const std::string& path, std::string_view bytes) override;
    bool Move(const std::string& path, const std::string& newPath) override;
    void Delete(const std::string& path) override;

    void CreateFolder(const std::string& path) override;
    void DeleteFolder(const std::string& path) override;

private:
    std::string dataFolder;
    std::string appFolder;
};

}  // namespace desktop
