#pragma once

namespace platform {

class Browser;
class Clock;
class EventQueue;
class Files;
class JavaBridge;
class Permissions;
class Pictures;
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
    Clock& clock;
    Permissions& permissions;
    Browser& browser;
    JavaBridge& java;
};

}  // namespace platform
