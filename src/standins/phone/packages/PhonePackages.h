#pragma once

#include "platform/Packages.h"
#include "standins/phone/WorkerThread.h"

namespace standins {

/// Asks `apksigner` and `aapt` about a file, and waits for them. Without them nothing counts as a package.
std::optional<platform::PackageFacts> ReadPackage(const std::string& path);

/// Android's package manager, for real packages.
class PhonePackages : public platform::Packages {
public:
    platform::PackageFacts RunningApp() const override { return runningApp; }
    std::shared_ptr<const platform::PackageInspection> Inspect(const std::string& path) override;

    /// Waits for the inspections under way, unless it `runsFree`.
    void Advance();

    /// No package was installed on a desktop, so the host says what it would have been.
    platform::PackageFacts runningApp;
    /// For a real clock, where a frame must not wait for the tools.
    bool runsFree = false;

private:
    WorkerThread inspector;
};

}  // namespace standins
