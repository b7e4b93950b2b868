/*
 * Simulates the headband's Java plug-in on top of a `HeadbandLink`. Calls from the app arrive
 * through methods registered with the phone's Java bridge and mostly run on the link under one
 * mutex. `Advance` moves the link's time on and collects what is due, which `Deliver` posts to two
 * worker threads, one for events and one for readings. Nothing is delivered until the app has
 * handed over its listeners through `bluetoothInitialization`, and `CloseApp` returns to that
 * state. The mutex is not recursive, so it must be free before delivering or waiting.
 */
#include "standins/headband/Headband.h"

#include <type_traits>

#include "platform/Log.h"
#include "standins/phone/Phone.h"

namespace standins {
namespace {

using platform::Argument;
using platform::JavaArguments;
using platform::JavaRef;
using platform::JavaValue;

constexpr const char* CLASS_NAME = "com.brelin.BKVAndroidPlugin.MainActivity";
// Must match the number of `Listener` values, as those index the list that `Initialize` fills.
constexpr std::size_t LISTENER_COUNT = 5;

bool IsArray(const JavaValue& value) {
    return std::holds_alternative<std::vector<float>>(value) ||
           std::holds_alternative<std::vector<std::int32_t>>(value) ||
           std::holds_alternative<std::vector<bool>>(value);
}

JavaRef Boxed(JavaValue array) {
    JavaTable box{"com.brelin.BKVAndroidPlugin.Payload"};
    // The field is a function that returns a fresh copy, so it can be read repeatedly.
    box.fields["data"] = [array = std::move(array)] { return array; };
    return MakeJavaObject(std::move(box));
}

void Make(Callback& callback, const std::vector<JavaRef>& listeners) {
    // Replaces arrays in place and leaves other arguments as they are. The callback is changed, so
    // it has to be the job's own copy.
    for (JavaValue& argument : callback.arguments)
        if (IsArray(argument)) argument = Boxed(std::move(argument));
    try {
        listeners[static_cast<std::size_t>(callback.listener)]->Invoke(callback.method, callback.arguments);
    } catch (const std::exception& error) {
        // Caught for each callback, so one that throws does not keep the rest of its batch from
        // being made.
        platform::LogError("Exception in the headband's callback {}: {}", callback.method, error.what());
    }
}

std::string Text(const JavaArguments& arguments) {
    return Argument<std::string>(arguments, 0);
}

bool Flag(const JavaArguments& arguments) {
    return Argument<bool>(arguments, 0);
}

}  // namespace

Headband::Headband(const HeadbandOptions& options, Phone& phone)
    : phone(phone), options(options), link(std::in_place, this->options) {
    phone.java.RegisterClass(PlugInClass());
}

Headband::~Headband() {
    // Lets the work on the UI thread finish before the worker threads are drained and the link is
    // replaced.
    phone.java.WaitForUiThread();
    CloseApp();
}

void Headband::Advance(float seconds) {
    std::unique_lock lock(mutex);
    // Time runs on even before the app has handed over its listeners, but the link is not advanced
    // until then.
    time += seconds;
    if (listeners.empty()) return;
    HeadbandLink::Due due = link->Advance(time, phone.bluetooth == BluetoothState::On);
    // `Deliver` takes the same mutex, so keeping it here would deadlock.
    lock.unlock();

    // Unless `runsFree` is set, all events have been delivered before the first reading is posted.
    Deliver(eventThread, std::move(due.events));
    Deliver(readingThread, std::move(due.readings));
}

void Headband::CloseApp() {
    // Waits without the lock, since a running callback may call a plug-in method that needs it.
    eventThread.WaitUntilIdle();
    readingThread.WaitUntilIdle();
    // Declared before the lock and so destroyed after it: the app's proxies are let go once the
    // mutex is free.
    std::vector<JavaRef> released;
    const std::scoped_lock lock(mutex);
    released.swap(listeners);
    // Destroys the old link and starts a new one with the options as they now stand, including
    // changes made by `Steer`.
    link.emplace(options);
}

void Headband::Steer(const std::function<void(HeadbandOptions&)>& change) {
    const std::scoped_lock lock(mutex);
    // Runs under the lock, so `change` must not call back into a method here that locks.
    change(options);
}

void Headband::DropLink() {
    const std::scoped_lock lock(mutex);
    link->Drop();
}

void Headband::Send(Callback callback) {
    Deliver(eventThread, {std::move(callback)});
}

HeadbandStatus Headband::Status() const {
    const std::scoped_lock lock(mutex);
    return link->Status();
}

template <class Work>
JavaMethod Headband::OnLink(Work work) {
    return [this, work](const JavaArguments& arguments) -> JavaValue {
        const std::scoped_lock lock(mutex);
        // Work that returns nothing still has to give Java a value, hence the empty one. The check
        // is made at compile time, as a void result cannot be converted.
        if constexpr (std::is_void_v<decltype(work(*link, arguments))>) {
            work(*link, arguments);
            return {};
        } else {
            return work(*link, arguments);
        }
    };
}

JavaTable Headband::PlugInClass() {
    JavaTable statics{CLASS_NAME};
    // The object is made once, while the class is being built, and captured, so every call of
    // `instance` gets the same one.
    statics.methods["instance"] = [plugIn = MakeJavaObject(PlugIn())](auto&) { return plugIn; };
    statics.methods["GetEnvironmentData"] = OnLink([](auto& link, auto&) { return link.Environment(); });
    return statics;
}

JavaTable Headband::PlugIn() {
    JavaTable plugIn{CLASS_NAME};
    auto& methods = plugIn.methods;
    // The simulation needs neither an activity nor a receiver.
    methods["setContext"] = methods["setReceiverName"] = [](auto&) { return JavaValue(); };
    // Goes through `OnLink` only for the lock, which `Initialize` needs because it replaces the
    // listeners.
    methods["bluetoothInitialization"] = OnLink([this](auto&, auto& given) { Initialize(given); });
    methods["getBluetoothVersion"] = OnLink([this](auto&, auto&) { return options.bluetoothVersion; });
    // Needs no lock, as it reads the phone and none of the guarded members.
    methods["isBluetoothPermissionGranted"] = [this](auto&) { return IsPermitted(); };
    methods["startStopScanning"] = OnLink([](auto& link, auto& given) { link.SetScanning(Flag(given)); });
    methods["clearBLEDeviceList"] = OnLink([](auto& link, auto&) { link.ClearScanList(); });
    methods["connectBT"] =
        OnLink([](auto& link, auto& given) { link.Connect(Text(given), Argument<std::int32_t>(given, 1)); });
    methods["disconnectBT"] = OnLink([](auto& link, auto& given) { link.Disconnect(Text(given)); });
    methods["startStopEEG"] = OnLink([](auto& link, auto& given) { link.SetEeg(Flag(given)); });
    methods["grabInputCommand"] = OnLink([](auto& link, auto& given) { link.Command(Text(given)); });
    methods["grabMCUID"] = OnLink([](auto& link, auto& given) {
        const std::optional<std::string> id = link.McuId(Text(given));
        // An unknown id reaches Java as an empty value, not as an empty string.
        return id ? JavaValue(*id) : JavaValue();
    });
    return plugIn;
}

void Headband::Initialize(const JavaArguments& arguments) {
    // Gathered aside and stored only when all five are present, so a null among them throws and
    // leaves the earlier listeners in place.
    std::vector<JavaRef> given;
    for (std::size_t i = 0; i < LISTENER_COUNT; ++i) {
        given.push_back(Argument<JavaRef>(arguments, i));
        if (!given.back()) throw platform::JavaError("java.lang.NullPointerException: a listener is null");
    }
    listeners = std::move(given);
}

bool Headband::IsPermitted() const {
    const auto has = [&](const std::string& name) {
        return phone.permissions.IsGranted("android.permission." + name);
    };
    // Android 12 brought in these two runtime permissions. Below it the answer is yes without
    // asking; from it on, both must be granted.
    return phone.sdkLevel < Phone::ANDROID_12 || (has("BLUETOOTH_SCAN") && has("BLUETOOTH_CONNECT"));
}

void Headband::Deliver(WorkerThread& thread, Callbacks callbacks) {
    if (callbacks.empty()) return;
    std::unique_lock lock(mutex);
    if (listeners.empty()) return;
    // The job takes its own copy of the listeners, so it can run without the lock and still has
    // them if `listeners` is replaced meanwhile. It is `mutable` because `Make` rewrites the
    // arguments.
    thread.Post([listeners = listeners, callbacks = std::move(callbacks)]() mutable {
        for (Callback& callback : callbacks) Make(callback, listeners);
    });
    // Released before waiting, because a callback that calls the plug-in needs this mutex to
    // finish.
    lock.unlock();
    if (!runsFree) thread.WaitUntilIdle();
}

}  // namespace standins
