#pragma once

#include <string>

#include "foundation/Prelude.h"
#include "foundation/saveddata/SavedData.h"

namespace foundation {

/// Keeps each type of `SavedData` in one encrypted archive. A save or a load is over when its call returns;
/// one that fails is logged, and leaves the record and the files as they were. All users of the phone share
/// the files, so `userSpecific` leads to the same folder either way.
class LocalDataSystem : public Component {
public:
    using SavedDataType = SavedData::SavedDataType;

    static inline Ref<LocalDataSystem> instance;

    std::string password;

    void Save(SavedData& data, SavedDataType type, bool userSpecific);
    /// With no archive, the record stays as it is.
    void Load(SavedData& data, SavedDataType type, bool userSpecific);
    void Delete(SavedDataType type, bool userSpecific);
    bool CheckExistingSavedData(SavedDataType type, bool userSpecific) const;

    /// With a closing slash.
    static std::string GetUserSavePath();
    void DeleteUserDirectory();

private:
    void OnCreate() override;
};

}  // namespace foundation
