#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace account {

/// Runs writes in the order in which they were posted, at below-normal priority. Destroying it finishes the
/// write that is running and begins no other.
class SaveThread {
public:
    /// Does not throw.
    using Write = std::function<void()>;

    SaveThread() = default;
    ~SaveThread();

    void Post(Write write);
    /// Until every write that was posted has ended.
    void Wait();

private:
    void SaveLoop();

    std::mutex mutex;
    std::condition_variable saveNow;
    std::condition_variable savingDone;
    std::deque<Write> requests;
    bool isWriting = false;
    bool isStopping = false;
    std::thread thread{&SaveThread::SaveLoop, this};
};

}  // namespace account
