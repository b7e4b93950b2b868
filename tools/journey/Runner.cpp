/*
 * Plays a journey script on a headless device whose folders are emptied first. RunJourney reads
 * the whole script before any phone is set up, then hands RunOnPhone a callback that plays the
 * lines in order. RunOnPhone prepares the output folder, builds the Journey, runs the callback and
 * writes the request log after it. PlayScript sends further scripts through the same Play, on a
 * Journey that is already there.
 */
#include "journey/Runner.h"

#include <filesystem>

#include "host/EmbeddedServer.h"
#include "host/Logging.h"
#include "journey/RequestLog.h"
#include "journey/script/Script.h"
#include "journey/verbs/Families.h"

namespace journey {
namespace {

namespace fs = std::filesystem;

// Deletes what an earlier run left at the path, with all below it, and gives the path back so that
// the call can stand in an initialiser.
std::string EmptyFolder(const fs::path& path) {
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

}  // namespace

// AppFault is caught first so that it keeps its type when the line's origin is put before its
// message. Other standard exceptions become a Failure.
void Play(const ScriptLine& line, Journey& journey) {
    try {
        line.command.verb.perform(journey, line.command.arguments);
        journey.Proofread();
    } catch (const AppFault& fault) {
        if (journey.IsRunning()) journey.Shoot("failure");
        throw AppFault("{}: {}", line.origin, fault.what());
    } catch (const std::exception& error) {
        if (journey.IsRunning()) journey.Shoot("failure");
        throw Failure("{}: {}", line.origin, error.what());
    }
}

void RunJourney(RunOptions options, const Launcher& launcher,
                const std::function<void(Journey&)>& afterwards) {
    const Script script = ReadScript(options.script, AllVerbs());
    // A journey's own settings stand beside it, unless others are given.
    const fs::path own = fs::path(options.script).replace_extension(".toml");
    if (!options.settingsFile && fs::exists(own)) options.settingsFile = own;
    const auto play = [&](Journey& journey) {
        for (const ScriptLine& line : script) Play(line, journey);
    };
    RunOnPhone(options, launcher, play, afterwards);
}

void RunOnPhone(const RunOptions& options, const Launcher& launcher, const std::function<void(Journey&)>& use,
                const std::function<void(Journey&)>& afterwards) {
    host::HeadlessDevice::Options device{.size = Word{options.size}.Size(),
                                         .settings = host::LoadSettings(options.settingsFile)};

    // Checked before anything is emptied, since the deletions below start from this path.
    if (options.outFolder.empty()) throw Failure("the output folder has no name");
    const fs::path out = fs::absolute(options.outFolder);
    device.dataFolder = EmptyFolder(out / "data");
    // The server's folder and the key file are found from the data folder but cleared on their
    // own, or their contents could outlast the run.
    EmptyFolder(host::ServerFolderFor(device.dataFolder));
    fs::remove(host::HeadlessDevice::KeyFileOf(device.dataFolder));
    const Journey::Output output{.logFile = out / "app.log",
                                 .shotsFolder = EmptyFolder(out / "shots"),
                                 .soundFile = out / "sound.wav"};
    fs::remove(output.soundFile);
    // Declared before the journey and so destroyed after it, which keeps the log open while the
    // journey is torn down.
    const host::Logging logging(output.logFile);

    Journey journey(device, output, launcher);
    journey.language = options.language;
    journey.onNewPhone = true;
    const auto saveRequests = [&] {
        journey.device.files.Replace(out / "http.jsonl", RequestLog(journey.device.network));
    };
    try {
        use(journey);
    } catch (const Failure&) {
        // A failed journey leaves its requests too. The rethrow skips `afterwards`.
        saveRequests();
        throw;
    }
    saveRequests();
    if (afterwards) afterwards(journey);
}

// The script is read to its end before its first line is played, so a line that is not understood
// stops it with nothing done.
void PlayScript(const std::string& file, Journey& journey) {
    for (const ScriptLine& line : ReadScript(file, AllVerbs())) Play(line, journey);
}

}  // namespace journey
