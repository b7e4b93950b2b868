/*
 * Boots an engine with one empty scene on a temporary data folder, and makes an exception that
 * nobody took with TakeEscaped fail the test, either at a relaunch or at the end.
 */
#include "support/Stage.h"

#include <gtest/gtest.h>

#include "engine/ui/UiCanvas.h"

namespace support {
namespace {

host::HeadlessDevice::Options In(const std::string& folder, host::HeadlessDevice::Options options) {
    options.dataFolder = folder + "/data";
    return options;
}

}  // namespace

Stage::Stage(host::HeadlessDevice::Options options) : Rig(In(Folder(), std::move(options))) {
    OpenScene();
}

Stage::~Stage() {
    EXPECT_EQ(TakeEscaped(), std::vector<std::string>{});
}

void Stage::Relaunch() {
    EXPECT_EQ(TakeEscaped(), std::vector<std::string>{});
    OpenScene();
}

std::vector<std::string> Stage::TakeEscaped() {
    const std::vector<std::string>& all = Engine().EscapedExceptions();
    // The exchange gives the old count and stores the new one: with 2 of 5 seen, this returns the
    // last three, and a second call returns none.
    return {all.begin() + std::exchange(escapedSeen, all.size()), all.end()};
}

void Stage::OpenScene() {
    Boot();
    escapedSeen = 0;
    engine::Scenes().Register("Stage", [this](engine::Object& scene) {
        canvas = scene.AddChild("Canvas", [](engine::Object& object) { object.Add<engine::UiCanvas>(); });
    });
    engine::Scenes().Launch("Stage");
}

}  // namespace support
