/*
 * Gives the device's server a folder of its own and puts its addresses where the settings have
 * none, starting it at the first gap.
 */
#include "host/EmbeddedServer.h"

#include <filesystem>

namespace host {

std::string ServerFolderFor(const std::string& dataFolder) {
    // The empty last part adds a slash, which parent_path() takes off again, so "data/maruva" and
    // "data/maruva/" both end as "data/maruva-server".
    const std::filesystem::path withSlash = std::filesystem::current_path() / dataFolder / "";
    return withSlash.lexically_normal().parent_path().string() + "-server";
}

Settings WithEmbeddedServer(Settings settings, standins::Server& server) {
    const auto fill = [&server](std::string& address, auto url) {
        if (!address.empty()) return;
        if (!server.IsStarted()) server.Start();
        address = (server.*url)();
    };
    platform::ServerAddresses& all = settings.build.addresses;
    for (std::string* api : {&all.development, &all.production, &all.chinaDevelopment, &all.chinaProduction})
        fill(*api, &standins::Server::Url);
    for (std::string* store : {&all.assetBundle, &all.chinaAssetBundle})
        fill(*store, &standins::Server::ContentUrl);
    return settings;
}

}  // namespace host
