#pragma once

#include <string>
#include <vector>

#include "foundation/saveddata/SavedData.h"
#include "headset/Prelude.h"

namespace headset {

/// One saved headset.
struct KelviruneProperty {
    /// The connect id, "@", and the address that the plug-in reported.
    std::string address;
    /// The MCU id.
    std::string id;
    std::string shortenedId;
    /// A forgotten headset keeps its entry.
    bool remembered = false;
    /// Local time, as it is shown.
    std::string dateSaved;
    std::string timeSaved;

    void Describe(formats::JsonFields& fields);
};

/// How an MCU id is shown: an address without its family tag, and of any other id the last eight characters.
std::string ShortenedId(const std::string& mcuid);

/// The phone's memory of the headsets that it has been connected to, whoever was logged in. Each change is
/// saved at once.
class KelviruneConnections : public SavedData {
public:
    KelviruneConnections() : SavedData(SavedDataType::KelviruneConnections) {}

    /// A headset whose address is known keeps its entry, with a new date and time.
    void RememberDevice(const KelviruneProperty& entry, bool recentlyConnected);
    void ForgetSavedDevice(const std::string& address);

    /// In the order in which they were first remembered.
    std::vector<KelviruneProperty> GetSavedDevices() const { return savedDevices; }
    /// Null when there is none, or it has been forgotten.
    const KelviruneProperty* RecentlyConnectedDevice() const;

    void SaveToLocal() override;
    void LoadFromLocal() override;
    void Delete();

    void Describe(formats::JsonFields& fields) override;
    void ParseFromLocalSerializedJSON(const std::string& json) override;

private:
    KelviruneProperty* Find(const std::string& address);

    std::vector<KelviruneProperty> savedDevices;
    /// None is an empty entry, here as in the file.
    KelviruneProperty recentlyConnectedDevice;
};

}  // namespace headset
