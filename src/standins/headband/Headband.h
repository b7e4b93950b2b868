#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "standins/headband/HeadbandLink.h"
#include "standins/phone/JavaTable.h"
#include "standins/phone/WorkerThread.h"

namespace standins {

class Phone;

/// Stands in for the headband by being its plug-in: a class behind the phone's Java bridge, which takes calls
/// on any thread and calls back on two of its own. The device drives it; tests and journeys steer it.
class Headband {
public:
    Headband(const HeadbandOptions& options, Phone& phone);
    ~Headband();

    /// Lets time pass before a frame, and delivers what has come due.
    void Advance(float seconds);
    /// To be called after the phone's, before the app is destroyed. No callback follows, the link is gone,
    /// and the next launch finds a plug-in that has not been started. The options stay.
    void CloseApp();

    void Steer(const std::function<void(HeadbandOptions&)>& change);
    /// Breaks the link, as if the headband had been switched off and on again.
    void DropLink();
    /// Makes any callback at once, also one that a sound plug-in never would.
    void Send(Callback callback);
    HeadbandStatus Status() const;

    /// Otherwise `Advance` and `Send` wait until the threads have delivered, so that runs repeat exactly.
    bool runsFree = false;

private:
    JavaTable PlugInClass();
    JavaTable PlugIn();
    /// A Java method that does `work(link, arguments)` under the lock.
    template <class Work>
    JavaMethod OnLink(Work work);
    void Initialize(const platform::JavaArguments& arguments);
    bool IsPermitted() const;
    void Deliver(WorkerThread& thread, Callbacks callbacks);

    Phone& phone;

    /// Guards the four members below, and is never held during a callback.
    mutable std::mutex mutex;
    HeadbandOptions options;
    double time = 0;
    std::optional<HeadbandLink> link;
    /// The app's proxies, by `Listener`; empty until it has handed them over.
    std::vector<platform::JavaRef> listeners;

    WorkerThread eventThread;
    WorkerThread readingThread;
};

}  // namespace standins
