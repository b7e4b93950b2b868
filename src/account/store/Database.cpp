/*
 * Converts a record set to JSON and back, and keeps it packed in one archive per user. Records of
 * different classes share one list, so each is stored as a text of its own beside a flag that
 * tells which class to build when reading. Nothing is cached: each Read and Write goes to the
 * file. Errors are left to the caller, who can then move an unreadable file aside.
 */
#include "account/store/Database.h"

#include "formats/Json.h"
#include "platform/Log.h"

namespace account {
namespace {

using formats::FromJson;
using formats::ToJson;

/// A daily session for a lifetime stays below it.
constexpr std::size_t SIZE_LIMIT = 1 << 30;

/// A record set as it is stored: each record is a JSON text of its own, with a flag for its kind.
struct StoredPlayerData {
    UserProfile userProfile;
    std::vector<std::string> exerciseRecordJSON;
    // Runs parallel to exerciseRecordJSON: the flag at an index belongs to the text at the same
    // index.
    std::vector<bool> isBrainTrackerRecord;
    GameSettings gameSettings;
    std::string version;

    void Describe(formats::JsonFields& fields) {
        // These strings are the names in stored databases; a renamed one would no longer match the
        // files already written.
        fields.Add("userProfile", userProfile);
        fields.Add("exerciseRecordJSON", exerciseRecordJSON);
        fields.Add("isBrainTrackerRecord", isBrainTrackerRecord);
        fields.Add("gameSettings", gameSettings);
        fields.Add("version", version);
    }
};

StoredPlayerData ToStored(const PlayerData& data) {
    StoredPlayerData stored{data.userProfile, {}, {}, data.gameSettings, data.version};
    for (const auto& record : data.exerciseRecord) {
        const auto* classic = dynamic_cast<const ClassicExerciseRecord*>(record.get());
        const auto* tracked = dynamic_cast<const BrainTrackerExerciseRecord*>(record.get());
        // Skips an unknown kind, and a null pointer too, since both casts then give null. Skipping
        // before either push keeps the two lists in step.
        if (!classic && !tracked) continue;
        stored.exerciseRecordJSON.push_back(classic ? ToJson(*classic) : ToJson(*tracked));
        // A classic record followed by a tracked one gives the flags false, true.
        stored.isBrainTrackerRecord.push_back(tracked != nullptr);
    }
    return stored;
}

template <class Kind>
std::shared_ptr<ExerciseRecord> ReadRecord(const std::string& text) {
    return std::make_shared<Kind>(FromJson<Kind>(text));
}

PlayerData FromStored(const StoredPlayerData& stored) {
    // Without its flag a record could be read as the wrong class, so three texts with two flags
    // are refused. Surplus flags do no harm and are ignored.
    if (stored.isBrainTrackerRecord.size() < stored.exerciseRecordJSON.size())
        throw formats::FormatError("The kind of a record is missing");
    PlayerData data{stored.userProfile, {}, stored.gameSettings, stored.version};
    for (std::size_t index = 0; index < stored.exerciseRecordJSON.size(); ++index) {
        const std::string& text = stored.exerciseRecordJSON[index];
        data.exerciseRecord.push_back(stored.isBrainTrackerRecord[index]
                                          ? ReadRecord<BrainTrackerExerciseRecord>(text)
                                          : ReadRecord<ClassicExerciseRecord>(text));
    }
    return data;
}

}  // namespace

Database::Database(platform::Files& files, std::string folder, std::string password)
    : files(files), folder(std::move(folder)), archive{"gameDB.maruva", std::move(password), SIZE_LIMIT} {}

PlayerData Database::Read() const {
    const auto stored = FromJson<StoredPlayerData>(archive.Unpack(files.Read(Path())));
    return FromStored(stored);
}

void Database::Write(const PlayerData& data) const {
    // Conversion and packing both finish before the old file is replaced, so an error in either
    // leaves that file as it was.
    const std::string text = ToJson(ToStored(data));
    files.CreateFolder(folder);
    files.Replace(Path(), archive.Pack(text));
}

void Database::MoveAside() const {
    const auto aside = [&](int number) { return fmt::format("{}/gameDB.unreadable-{}.zip", folder, number); };
    // Counts up to the first free number: with 1 and 2 taken, the file becomes
    // gameDB.unreadable-3.zip. Earlier copies are thus never overwritten.
    int number = 1;
    while (files.Exists(aside(number))) ++number;
    if (files.Move(Path(), aside(number)))
        platform::LogWarning("The database could not be read, and is kept as {}", aside(number));
}

}  // namespace account
