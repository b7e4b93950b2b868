#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "headset/Prelude.h"

namespace headset {

/// A component that takes calls from any thread and runs them, in order, in its next frame. A call that
/// throws ends that frame's turn; those behind it run in the next.
class CallbackReceiver : public Component {
public:
    /// A method with its arguments bound.
    using CallbackEvent = std::function<void()>;

    /// Whether the caller is not the main thread. Until the component has started, no thread is.
    bool SeparateThread() const { return std::this_thread::get_id() != started_by; }
    void QueueInvoke(CallbackEvent call);

protected:
    CallbackReceiver() = default;

    void OnStart() override { started_by = std::this_thread::get_id(); }
    void OnFrame() override;

private:
    CallbackEvent TakeOldest();

    std::atomic<std::thread::id> started_by;
    std::deque<CallbackEvent> events;
    std::mutex eventlock;
};

}  // namespace headset
