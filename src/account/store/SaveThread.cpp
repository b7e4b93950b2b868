/*
 * One mutex guards a queue that feeds a single worker thread: `Post` appends and wakes it,
 * `SaveLoop` takes writes from the front, and `Wait` returns once the queue is empty and no write
 * runs.
 */
#include "account/store/SaveThread.h"

#include "platform/ThreadPriority.h"

namespace account {

SaveThread::~SaveThread() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    saveNow.notify_one();
    thread.join();
}

void SaveThread::Post(Write write) {
    const std::lock_guard lock(mutex);
    requests.push_back(std::move(write));
    saveNow.notify_one();
}

void SaveThread::Wait() {
    std::unique_lock lock(mutex);
    savingDone.wait(lock, [this] { return requests.empty() && !isWriting; });
}

void SaveThread::SaveLoop() {
    platform::LowerThreadPriority();
    std::unique_lock lock(mutex);
    while (true) {
        saveNow.wait(lock, [this] { return isStopping || !requests.empty(); });
        if (isStopping) return;
        const Write write = std::move(requests.front());
        requests.pop_front();
        isWriting = true;
        // Without the lock, `Post` can queue more during slow disk work; `isWriting` still keeps
        // `Wait` waiting.
        lock.unlock();
        write();
        lock.lock();
        isWriting = false;
        savingDone.notify_all();
    }
}

}  // namespace account
