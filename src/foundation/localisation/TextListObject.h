#pragma once

#include <string>
#include <vector>

#include "foundation/localisation/TextAssetCollection.h"

namespace foundation {

/// All built-in text banks. Where two of one classification share a key, the earlier one holds.
struct TextListObject {
    std::string description = "When you need a particular text asset you can find it here";
    std::vector<TextAssetCollection> csvList;

    std::vector<const TextAssetCollection*> FindAssetsByType(MessageText classification) const {
        std::vector<const TextAssetCollection*> banks;
        for (const TextAssetCollection& bank : csvList) {
            if (bank.classification == classification) banks.push_back(&bank);
        }
        return banks;
    }
};

}  // namespace foundation
