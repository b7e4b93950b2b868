/*
 * Repeats a command, alternating with its opposite, until the link reports an acknowledgement. The
 * sending task and the acknowledgement handler meet only in commandReceived and the two stored
 * command names.
 */
#include "headset/signal/CommandExchange.h"

#include "engine/tasks/Waits.h"
#include "formats/Text.h"
#include "headset/link/BKV_Manager.h"

namespace headset {
namespace {

constexpr float RECEIVE_SECONDS = 3;
constexpr float RETRY_PAUSE_SECONDS = 1;

std::string WithoutUnderscores(std::string_view text) {
    return formats::ReplaceAll(text, "_", "");
}

}  // namespace

void CommandExchange::SendCommand(std::string command, std::string oppositeCommand) {
    // Cleared before the restart, or an earlier acknowledgement would end the new exchange after
    // its first send.
    commandReceived = false;
    Restart(exchangeTask, Exchange(std::move(command), std::move(oppositeCommand)));
}

Task CommandExchange::Confirm(std::string command, std::string oppositeCommand) {
    SendCommand(std::move(command), std::move(oppositeCommand));
    co_await Until([this] { return commandReceived && VerifyReceivedCommand(); });
}

void CommandExchange::OnStart() {
    BKV_Manager::instance->onCommandAcknowledged.Add(*this, &CommandExchange::StoreAcknowledgement);
}

void CommandExchange::StoreAcknowledgement(const std::string& text) {
    // "_ACK" has to go first, while its underscore is still there: "COMMAND_DC_LEADOFF_ACK"
    // becomes "COMMANDDCLEADOFF", the form in which sentCommand is stored.
    acknowledgedCommand = WithoutUnderscores(formats::ReplaceAll(text, "_ACK", ""));
    commandReceived = true;
}

Task CommandExchange::Exchange(std::string command, std::string oppositeCommand) {
    sentCommand = WithoutUnderscores(command);
    while (true) {
        BKV_Manager::instance->sendCommand(command);
        for (float waited = 0; !commandReceived && !IsDue(RECEIVE_SECONDS, waited); waited += FrameTime()) {
            co_await NextFrame();
        }
        if (commandReceived) co_return;
        BKV_Manager::instance->sendCommand(oppositeCommand);
        co_await Seconds(RETRY_PAUSE_SECONDS);
    }
}

}  // namespace headset
