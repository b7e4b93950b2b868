#include "formats/Text.h"
#include "journey/Journey.h"
#include "journey/verbs/Families.h"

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

void Kill(Journey& journey, const Words&) {
    journey.RequireRunning();
    journey.Launch();
}

void ChooseBuild(Journey& journey, const Words& words) {
    using enum platform::UrlType;
    journey.build.urlType = words[0].text == "china" ? ChineseProduction : Production;
}

void Wait(Journey& journey, const Words& words) {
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
    journey.ExpectOnScreen(check, words.size() > 1 ? words[1].Seconds() : Journey::PATIENCE);
}

void ExpectLog(Journey& journey, const Words& words) {
    journey.Expect([&] {
        return Unless(formats::Contains(journey.LogSinceLaunch(), words[0].text), "it has not been logged");
    });
}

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
    };
}

}  // namespace journey
