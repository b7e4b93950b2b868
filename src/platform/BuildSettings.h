#pragma once

#include <string>

namespace platform {

/// Aids for those who work on the exercises.
struct DeveloperSwitches {
    bool add1MinBreatheTestTimer = false;
    bool add1MinListenTestTimer = false;
    bool add1MinMoveTestTimer = false;
    bool showBreatheDebugDisplay = false;
    bool showListenDebugDisplay = false;
    bool showMoveDebugDisplay = false;
    bool showSummaryPanelDebugDisplay = false;
    bool showListenRawDataDebugDisplay = false;
    bool enableExerciseMenuSFX = true;
    bool writeEEGToFile = false;
};

/// Which of the maker's servers a build talks to.
enum class UrlType { Development, Production, ChineseDevelopment, ChineseProduction };

/// Where the API and the audio stores are. Each ends in "/", or is empty for the stand-in server.
struct ServerAddresses {
    std::string development;
    std::string production;
    std::string chinaDevelopment;
    std::string chinaProduction;
    std::string assetBundle;
    std::string chinaAssetBundle;
};

/// The web pages of the terms that a new user accepts.
struct LegalLinks {
    std::string userAgreement;
    std::string privacyPolicy;
};

/// What differs between builds of the app. The host reads it and hands it to the scenes.
struct BuildSettings {
    UrlType urlType = UrlType::Development;
    bool forJapan = false;
    ServerAddresses addresses;
    /// The app's page in the app store, without its query.
    std::string storePageUrl;
    LegalLinks legalLinks;
    std::string apiKey;
    std::string databasePassword;
    std::string savedDataPassword;
    /// Four digits that lock the brain tracker's exports.
    std::string exportPassword;
    DeveloperSwitches developer;

    bool ForChina() const {
        return urlType == UrlType::ChineseDevelopment || urlType == UrlType::ChineseProduction;
    }
};

}  // namespace platform
