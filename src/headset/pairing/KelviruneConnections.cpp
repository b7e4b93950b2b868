/*
 * Keeps a list of headsets and a separate copy of the one connected last, and stores both through
 * LocalDataSystem. Remembering and forgetting look an entry up by its exact address and end in a
 * save. Forgetting clears a flag in the list but empties the copy, so the copy alone decides
 * whether there is a recent headset. Loading replaces both with what the stored JSON yields.
 */
#include "headset/pairing/KelviruneConnections.h"

#include <algorithm>

#include "formats/Text.h"
#include "formats/TimeText.h"
#include "foundation/saveddata/LocalDataSystem.h"

namespace headset {
namespace {

constexpr bool USER_SPECIFIC = false;
constexpr std::size_t SHORT_ID_LENGTH = 8;
constexpr std::size_t SHORTEST_ADDRESS = 2;

}  // namespace

void KelviruneProperty::Describe(formats::JsonFields& fields) {
    fields.Add("address", address);
    fields.Add("id", id);
    fields.Add("shortenedId", shortenedId);
    fields.Add("remembered", remembered);
    fields.Add("dateSaved", dateSaved);
    fields.Add("timeSaved", timeSaved);
}

std::string ShortenedId(const std::string& mcuid) {
    // An id with a colon counts as an address and is not cut to length. Without one, the 12
    // characters of "A1B2C3D4E5F6" are cut from index 12 - 8 = 4, which gives "C3D4E5F6". The min
    // makes an id shorter than eight start at 0 and come back whole.
    if (formats::Contains(mcuid, ":")) return formats::ReplaceAll(mcuid, "_BRELIN", "");
    return mcuid.substr(mcuid.size() - std::min(mcuid.size(), SHORT_ID_LENGTH));
}

void KelviruneConnections::RememberDevice(const KelviruneProperty& entry, bool recentlyConnected) {
    const platform::DateTime now = Device().clock.ToLocal(Device().clock.UtcNow());
    KelviruneProperty* saved = Find(entry.address);
    // The pointer is taken again from the new entry, since growing the list may move its elements.
    // An entry that was there already keeps its id and shortenedId.
    if (!saved) saved = &savedDevices.emplace_back(entry);
    saved->remembered = true;
    saved->dateSaved = formats::FormatDateTime(now, "MM | dd | yyyy");
    saved->timeSaved = formats::FormatDateTime(now, "HH : mm : ss");
    // Copied only after the stamps are set, so that the copy carries this connection's date and
    // time.
    if (recentlyConnected) recentlyConnectedDevice = *saved;
    SaveToLocal();
}

void KelviruneConnections::ForgetSavedDevice(const std::string& address) {
    if (KelviruneProperty* saved = Find(address)) saved->remembered = false;
    if (recentlyConnectedDevice.address == address) recentlyConnectedDevice = {};
    SaveToLocal();
}

const KelviruneProperty* KelviruneConnections::RecentlyConnectedDevice() const {
    return recentlyConnectedDevice.address.size() >= SHORTEST_ADDRESS ? &recentlyConnectedDevice : nullptr;
}

void KelviruneConnections::SaveToLocal() {
    if (!SavingToLocal) LocalDataSystem::instance->Save(*this, GetSavedDataType(), USER_SPECIFIC);
}

void KelviruneConnections::LoadFromLocal() {
    if (!LoadingFromLocal) LocalDataSystem::instance->Load(*this, GetSavedDataType(), USER_SPECIFIC);
}

void KelviruneConnections::Delete() {
    LocalDataSystem::instance->Delete(GetSavedDataType(), USER_SPECIFIC);
}

void KelviruneConnections::Describe(formats::JsonFields& fields) {
    SavedData::Describe(fields);
    fields.Add("savedDevices", savedDevices);
    fields.Add("recentlyConnectedDevice", recentlyConnectedDevice);
}

void KelviruneConnections::ParseFromLocalSerializedJSON(const std::string& json) {
    KelviruneConnections defaults;
    defaults.recentlyConnectedDevice = recentlyConnectedDevice;
    const KelviruneConnections stored = formats::FromJson(json, defaults);

    savedDevices = stored.savedDevices;
    const KelviruneProperty* recent = stored.RecentlyConnectedDevice();
    // An address of no or one character counts as none and becomes an empty entry.
    recentlyConnectedDevice = recent ? *recent : KelviruneProperty();
    SavedData::ParseFromLocalSerializedJSON(json);
}

KelviruneProperty* KelviruneConnections::Find(const std::string& address) {
    const auto found = std::ranges::find(savedDevices, address, &KelviruneProperty::address);
    return found == savedDevices.end() ? nullptr : &*found;
}

}  // namespace headset
