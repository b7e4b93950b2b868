#pragma once

#include <memory>
#include <string>

#include "account/session/Profile.h"
#include "support/Stage.h"

namespace support {

inline constexpr const char* EMAIL = "robin@example.com";
inline constexpr const char* PASSWORD = "calm waters";
inline constexpr const char* API_KEY = "0a1b2c3d-0000-4000-8000-0123456789ab";

/// For a stage whose phone and server share `API_KEY`, and whose database has a password.
host::HeadlessDevice::Options AccountOptions();

/// Adds a profile that talks to the stage's server, and the probe. Nobody is signed in.
account::Profile& AddProfile(Stage& stage);

/// Logs in with `PASSWORD`, and runs until the login has ended. An account that the server lacks is made
/// first. Fails the test unless the user is then logged in.
void SignIn(Stage& stage, const std::string& email = EMAIL);

/// Runs the task on the profile until it ends. Fails the test if that takes minutes.
void Finish(Stage& stage, engine::Task task);

/// Sessions that the server accepts, which end on that day of March 2026.
std::shared_ptr<account::ClassicExerciseRecord> ClassicRecord(int day);
std::shared_ptr<account::BrainTrackerExerciseRecord> BrainTrackerRecord(int day);

}  // namespace support
