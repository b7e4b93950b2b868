/*
 * Gathers references to the device's services in one struct, so that a single object can be passed
 * around.
 */
#pragma once

namespace platform {

// Forward declarations are enough, because the struct holds nothing but references. Code that
// calls a service includes that service's own header.
class Browser;
class Cameras;
class Clock;
class EventQueue;
class Files;
class Http;
class JavaBridge;
class Packages;
class Permissions;
class Pictures;
class Preferences;
class ProtectedStorage;
class Screen;
class Sound;
class SystemBars;
class Typesetter;
class Videos;
class Window;
struct DeviceFacts;

/// All that the app asks of a device. Everything here outlives the engine.
struct Platform {
    // A reference cannot be empty or bound anew, so each service must exist before this struct is
    // made.
    const DeviceFacts& facts;
    EventQueue& events;
    Window& window;
    Screen& screen;
    SystemBars& systemBars;
    Typesetter& typesetter;
    Pictures& pictures;
    Videos& videos;
    Sound& sound;
    Files& files;
    Preferences& preferences;
    ProtectedStorage& secrets;
    Http& http;
    Clock& clock;
    Permissions& permissions;
    Cameras& cameras;
    Browser& browser;
    Packages& packages;
    JavaBridge& java;
};

}  // namespace platform
