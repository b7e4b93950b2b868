#pragma once

namespace platform {

class Browser;
class Cameras;
class Clock;
class EventQueue;
class Files;
class JavaBridge;
class Permissions;
class Pictures;
class Preferences;
class Screen;
class SystemBars;
class Typesetter;
class Window;
struct DeviceFacts;

/// All that the app asks of a device. Everything here outlives the engine.
struct Platform {
    const DeviceFacts& facts;
    EventQueue& events;
    Window& window;
    Screen& screen;
    SystemBars& systemBars;
    Typesetter& typesetter;
    Pictures& pictures;
    Files& files;
    Preferences& preferences;
    Clock& clock;
    Permissions& permissions;
    Cameras& cameras;
    Browser& browser;
    JavaBridge& java;
};

}  // namespace platform
