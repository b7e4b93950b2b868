/*
 * Defines the verbs that start and stop the app and that judge what it leaves behind: its scene,
 * its log and its files. Each verb gets the journey and its own arguments. Those that expect
 * something mostly wrap a check in a lambda that returns a Complaint, empty when all is well, and
 * hand it to the journey, while a few look once and throw Failure themselves. AppVerbs at the end
 * ties each usage to its function.
 */
#include <filesystem>
#include <regex>

#include <fmt/ranges.h>

#include "formats/Text.h"
#include "journey/Journey.h"
#include "journey/verbs/Families.h"
#include "standins/phone/packages/RunProgram.h"

namespace journey {
namespace {

void Launch(Journey& journey, const Words&) {
    if (journey.IsRunning()) throw Failure("the app is running already");
    journey.Launch();
}

void Restart(Journey& journey, const Words&) {
    journey.Close();
    journey.Launch();
}

// Needs a running app, as Launch needs one that is not. Unlike Restart it goes to the new launch
// without calling Close.
void Kill(Journey& journey, const Words&) {
    journey.RequireRunning();
    journey.Launch();
}

void ChooseBuild(Journey& journey, const Words& words) {
    using enum platform::UrlType;
    journey.build.urlType = words[0].text == "china" ? ChineseProduction : Production;
}

void Wait(Journey& journey, const Words& words) {
    // The check complains each time it is asked, so it can never end the wait before the seconds
    // are up.
    journey.Await([] { return "the time is not up"; }, words[0].Seconds());
}

void ExpectRunning(Journey& journey, const Words&) {
    journey.RequireRunning();
}

void ExpectQuit(Journey& journey, const Words&) {
    journey.Step();
    journey.Expect([&] { return Unless(!journey.IsRunning(), "the app is still running"); });
}

void ExpectScene(Journey& journey, const Words& words) {
    const auto check = [&] {
        const std::string& scene = engine::Scenes().ActiveScene();
        return Unless(scene == words[0].text, "the scene is {}", scene);
    };
    // The optional second word replaces the usual patience, for scenes that take longer to come.
    journey.ExpectOnScreen(check, words.size() > 1 ? words[1].Seconds() : Journey::PATIENCE);
}

void ExpectLog(Journey& journey, const Words& words) {
    journey.Expect([&] {
        return Unless(formats::Contains(journey.LogSinceLaunch(), words[0].text), "it has not been logged");
    });
}

// Looks once, at the log so far, so a line that is logged later goes unnoticed: the place of this
// verb in the script matters. Going line by line lets the failure quote the line at fault.
void ExpectNoLog(Journey& journey, const Words& words) {
    for (const std::string& line : formats::SplitLines(journey.LogSinceLaunch())) {
        if (formats::Contains(line, words[0].text)) throw Failure("the log has: {}", line);
    }
}

bool HasFile(Journey& journey, const Word& name) {
    return journey.device.files.Exists(journey.device.files.DataFolder() + "/" + name.text);
}

void ExpectFile(Journey& journey, const Words& words) {
    journey.Expect([&] { return Unless(HasFile(journey, words[0]), "the data folder has no such file"); });
}

void ExpectNoFile(Journey& journey, const Words& words) {
    journey.Expect([&] { return Unless(!HasFile(journey, words[0]), "the file exists"); });
}

/// The files below the data folder whose path from it matches the pattern.
std::vector<std::string> FilesMatching(Journey& journey, const std::regex& pattern) {
    namespace fs = std::filesystem;
    const fs::path folder = journey.device.files.DataFolder();
    std::vector<std::string> found;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        // The pattern has to match the whole path from the data folder, not a piece of it: for
        // logs/a.zip, the pattern a\.zip fails and .*a\.zip fits.
        if (file.is_regular_file() &&
            std::regex_match(file.path().lexically_relative(folder).string(), pattern))
            found.push_back(file.path());
    }
    return found;
}

/// What `unzip` makes of the archive, as the outside judge of what the app writes.
Complaint JudgeArchive(const std::string& archive, const std::string& password, const std::regex& entry,
                       const std::regex& content) {
    // With -Z1 unzip lists the names alone, one on a line, so that each line is an entry.
    const std::optional<std::string> names = standins::RunProgram({"unzip", "-Z1", archive});
    if (!names) return "unzip cannot read it";
    const std::vector<std::string> entries = formats::SplitLines(*names);
    if (entries.size() != 1 || !std::regex_match(entries[0], entry)) {
        return fmt::format("its entries are [{}]", fmt::join(entries, ", "));
    }
    // A wrong password is tried first, since an archive without encryption opens under whatever
    // password is given, and the right one alone would not show that. The added 0 makes it differ
    // from the real one.
    if (standins::RunProgram({"unzip", "-p", "-P", password + "0", archive}))
        return "another password opens it";
    const std::optional<std::string> text = standins::RunProgram({"unzip", "-p", "-P", password, archive});
    if (!text) return "unzip cannot open it under that password";
    // The pattern must cover the whole content, and in this regex syntax a dot does not match a
    // line feed, so a text of several lines needs something like [\s\S]*. The complaint quotes at
    // most 120 bytes.
    return Unless(std::regex_match(*text, content), "its entry holds {}", Quoted(text->substr(0, 120)));
}

void ExpectZip(Journey& journey, const Words& words) {
    // Compiled once, ahead of the check, so that a malformed pattern throws at once.
    const std::regex pattern(words[0].text), entry(words[2].text), content(words[3].text);
    journey.Expect([&]() -> Complaint {
        const std::vector<std::string> found = FilesMatching(journey, pattern);
        if (found.size() != 1) return fmt::format("{} files match", found.size());
        return JudgeArchive(found[0], words[1].text, entry, content);
    });
}

}  // namespace

Verbs AppVerbs() {
    return {
        {"launch", Launch},
        {"restart", Restart},
        {"kill", Kill},
        {"build china|international", ChooseBuild},
        {"wait SECONDS", Wait},
        {"expect-running", ExpectRunning},
        {"expect-quit", ExpectQuit},
        {"expect-scene NAME [SECONDS]", ExpectScene},
        {"expect-log TEXT", ExpectLog},
        {"expect-no-log TEXT", ExpectNoLog},
        {"expect-file NAME", ExpectFile},
        {"expect-no-file NAME", ExpectNoFile},
        {"expect-zip PATTERN PASSWORD ENTRY CONTENT", ExpectZip},
    };
}

}  // namespace journey
