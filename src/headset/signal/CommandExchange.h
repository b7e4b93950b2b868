#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "headset/Prelude.h"

namespace headset {

inline constexpr const char* STOP_COMMAND = "COMMAND_STOP";
inline constexpr const char* START_COMMAND = "COMMAND_START";
/// Lead-off detection: DC tells which sensors touch the skin, AC measures their impedance.
inline constexpr const char* DC_COMMAND = "COMMAND_DC_LEADOFF";
inline constexpr const char* AC_COMMAND = "COMMAND_AC_LEADOFF";

/// Sends the headset a command again and again until it answers. The signal check drives it.
class CommandExchange : public Component {
public:
    /// Replaces a running exchange. Between two tries the opposite command is sent, so that the next one is a
    /// change of mode again.
    void SendCommand(std::string command, std::string oppositeCommand);
    /// Runs an exchange, and ends once that very command is acknowledged.
    Task Confirm(std::string command, std::string oppositeCommand);
    void Cancel() { exchangeTask.Stop(); }

    /// The latest acknowledgement is that of the latest exchange's command.
    bool VerifyReceivedCommand() const { return sentCommand == acknowledgedCommand; }
    /// Without "_ACK" and underscores. Empty until the first one, and held from then on, across connections.
    const std::string& AcknowledgedCommand() const { return acknowledgedCommand; }

private:
    void OnStart() override;
    void StoreAcknowledgement(const std::string& text);
    Task Exchange(std::string command, std::string oppositeCommand);

    TaskSlot exchangeTask;
    std::string sentCommand;
    std::string acknowledgedCommand;
    bool commandReceived = false;
};

}  // namespace headset
