/*
 * Learns a package's name and signers by running two command-line tools and picking the facts out
 * of their output. Inspect hands the work to a worker thread and returns at once with a result
 * that is filled in later; Advance makes the caller wait for it, unless the clock runs freely.
 */
#include "standins/phone/packages/PhonePackages.h"

#include <filesystem>

#include "formats/Text.h"
#include "standins/phone/packages/RunProgram.h"

namespace standins {
namespace {

/// Every line counts: a signer whose name imitates one only adds to the true digest, and cannot hide it.
std::vector<std::string> CertificatesIn(const std::string& report) {
    constexpr std::string_view LABEL = " certificate SHA-256 digest: ";
    std::vector<std::string> digests;
    for (const std::string& line : formats::SplitLines(report)) {
        const std::size_t label = line.find(LABEL);
        if (line.starts_with("Signer ") && label != line.npos)
            digests.push_back(line.substr(label + LABEL.size()));
    }
    return digests;
}

}  // namespace

std::optional<platform::PackageFacts> ReadPackage(const std::string& path) {
    // No tool takes an absolute path for an option.
    const std::string file = std::filesystem::absolute(path);

    const std::optional<std::string> badging = RunProgram({"aapt", "dump", "badging", file});
    if (!badging || !badging->starts_with("package: name='")) return std::nullopt;
    const std::optional<std::string> report = RunProgram({"apksigner", "verify", "--print-certs", file});
    if (!report) return std::nullopt;

    // Cut at the apostrophes, "package: name='com.example.app' ..." has the name as its second
    // piece. The prefix check above ensures that this piece exists.
    platform::PackageFacts facts{formats::Split(*badging, '\'')[1], CertificatesIn(*report)};
    if (facts.certificates.empty()) return std::nullopt;
    return facts;
}

std::shared_ptr<const platform::PackageInspection> PhonePackages::Inspect(const std::string& path) {
    auto inspection = std::make_shared<platform::PackageInspection>();
    // The lambda shares ownership of the inspection, so it can finish even if the caller has
    // dropped its copy. The facts go in before isDone announces them.
    inspector.Post([inspection, path] {
        inspection->facts = ReadPackage(path);
        inspection->isDone = true;
    });
    return inspection;
}

void PhonePackages::Advance() {
    if (!runsFree) inspector.WaitUntilIdle();
}

}  // namespace standins
