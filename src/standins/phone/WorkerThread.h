#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace standins {

/// A thread that does the work posted to it, in order. An exception is logged and ends only that piece of
/// work. What is still posted at destruction is done first.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();

    void Post(std::function<void()> work);
    /// Returns once all work is done, with the work that it posted in turn. Not for the thread itself.
    void WaitUntilIdle();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> pending;
    bool isBusy = false;
    bool isEnding = false;
    std::thread thread;
};

}  // namespace standins
