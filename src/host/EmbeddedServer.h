#pragma once

#include <string>

#include "host/Settings.h"
#include "standins/server/Server.h"

namespace host {

/// Beside the data folder, as the server is no part of the phone: "maruva-server" for "maruva".
std::string ServerFolderFor(const std::string& dataFolder);

/// Starts the server if the settings leave any address empty, and gives them with its addresses there.
Settings WithEmbeddedServer(Settings settings, standins::Server& server);

}  // namespace host
