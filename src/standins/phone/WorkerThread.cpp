/*
 * Runs posted work one piece at a time on a single thread. Post, Run and WaitUntilIdle share one
 * mutex and one condition variable, which signals both new work and idleness.
 */
#include "standins/phone/WorkerThread.h"

#include "platform/Log.h"

namespace standins {
namespace {

void RunGuarded(std::function<void()> work) {
    try {
        work();
    } catch (const std::exception& error) {
        platform::LogError("Exception on a Java thread: {}", error.what());
    }
}

}  // namespace

WorkerThread::WorkerThread() : thread(&WorkerThread::Run, this) {}

WorkerThread::~WorkerThread() {
    // The flag is set by the worker itself, after everything queued earlier, so Run can read it
    // without the lock.
    Post([this] { isEnding = true; });
    thread.join();
}

void WorkerThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    pending.push_back(std::move(work));
    changed.notify_all();
}

void WorkerThread::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return pending.empty() && !isBusy; });
}

void WorkerThread::Run() {
    while (!isEnding) {
        std::unique_lock lock(mutex);
        isBusy = false;
        changed.notify_all();
        changed.wait(lock, [this] { return !pending.empty(); });

        std::function<void()> work = std::move(pending.front());
        pending.pop_front();
        // Set before the lock is released, or WaitUntilIdle could find the queue empty with this
        // work not yet run.
        isBusy = true;
        lock.unlock();
        RunGuarded(std::move(work));
    }
}

}  // namespace standins
