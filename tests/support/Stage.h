#pragma once

#include <functional>

#include "engine/Prelude.h"
#include "rig/Rig.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace support {

using namespace std::chrono_literals;

/// A running engine with one empty scene, "Stage", on a fresh phone. The test fails when an exception
/// escapes the app's code.
class Stage : public TemporaryFolder, public LogRecorder, public rig::Rig {
public:
    /// The data folder is filled in.
    explicit Stage(host::HeadlessDevice::Options options = {});
    ~Stage() override;

    /// The scene's canvas.
    engine::Object& Canvas() { return *canvas; }

    /// A component on a new object that fills the canvas. `setUp` runs before it is created.
    template <class T>
    T& Add(const std::function<void(T&)>& setUp = {}) {
        T* component = nullptr;
        Canvas().AddChild("Subject", [&](engine::Object& object) {
            component = &object.Add<T>();
            if (setUp) setUp(*component);
        });
        return *component;
    }

    using Rig::Tap;
    void Tap(const engine::Object& object) { Tap(rig::CenterOf(object)); }

    /// Kills the app and starts again with an empty scene, on the same phone.
    void Relaunch();
    /// The exceptions that have escaped since the last call, which then do not fail the test.
    std::vector<std::string> TakeEscaped();

private:
    void OpenScene();

    engine::Ref<engine::Object> canvas;
    std::size_t escapedSeen = 0;
};

}  // namespace support
