/*
 * Reads one CSV per language, in the order of `LANGUAGES`, and turns a file that fails to load
 * into an empty asset.
 */
#include "foundation/localisation/TextAssetCollection.h"

#include "foundation/localisation/Language.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace foundation {
namespace {

TextAsset LoadOrEmpty(const std::string& assetPath) {
    try {
        return TextAsset::Load(assetPath);
    } catch (const platform::FileError& error) {
        platform::LogError("{}", error.what());
        return {assetPath, ""};
    }
}

}  // namespace

TextAssetCollection TextAssetCollection::Load(const std::string& bankName, MessageText classification) {
    TextAssetCollection bank{bankName, {}, classification};
    for (const Language language : LANGUAGES) {
        // A failed read still adds an entry, so each later language keeps its own list position.
        bank.csvList.push_back(LoadOrEmpty(fmt::format("text/{}/{}.csv", bankName, LanguageName(language))));
    }
    return bank;
}

}  // namespace foundation
