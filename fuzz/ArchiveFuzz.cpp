// The stores' archives as the app opens them: a user's gameDB.zip through its database, and a saved-data
// archive through the saved-headset list, and any archive as the audio bundle's check reads it. Encryption
// keeps mutated archives from reaching what lies inside, so an input may start with a letter that makes it
// the inside: 'D' the text of a database, which is packed and then read; 'S' that of the saved-headset list;
// 'R' a session record of a database.
#include <map>

#include "Fuzzing.h"
#include "account/store/Database.h"
#include "formats/Json.h"
#include "formats/TextArchive.h"
#include "formats/Zip.h"
#include "headset/pairing/KelviruneConnections.h"

namespace {

// The development values of settings.toml, under which the corpus is packed.
const std::string DATABASE_PASSWORD = "quietmorning";
const std::string SAVED_DATA_PASSWORD = "willow";

constexpr std::size_t SAVED_DATA_LIMIT = 16 << 20;
const formats::TextArchive SAVED_HEADSETS{"KelviruneConnections.brelinfile", SAVED_DATA_PASSWORD,
                                          SAVED_DATA_LIMIT};

class FileInMemory : public platform::ReadableFile {
public:
    explicit FileInMemory(std::string_view bytes) : bytes(bytes) {}

    std::uint64_t Size() const override { return bytes.size(); }
    std::string ReadAt(std::uint64_t offset, std::size_t count) const override {
        return std::string(bytes.substr(std::min<std::uint64_t>(offset, bytes.size()), count));
    }

private:
    std::string_view bytes;
};

/// A data folder that holds one file, whatever its path.
class OneFile : public platform::Files {
public:
    explicit OneFile(std::string bytes) : bytes(std::move(bytes)) {}

    std::string DataFolder() const override { return "data"; }
    std::string AppFolder() const override { return "app"; }
    std::string ReadAsset(const std::string& name) const override { throw platform::FileError(name); }
    bool Exists(const std::string&) const override { return true; }
    std::string Read(const std::string&) const override { return bytes; }
    std::unique_ptr<platform::ReadableFile> Open(const std::string&) const override {
        return std::make_unique<FileInMemory>(bytes);
    }
    std::vector<std::string> List(const std::string&) const override { return {}; }
    std::optional<std::uint64_t> FreeBytes(const std::string&) const override { return std::nullopt; }
    void Replace(const std::string&, std::string_view) override {}
    void Append(const std::string&, std::string_view) override {}
    bool Move(const std::string&, const std::string&) override { return false; }
    void Delete(const std::string&) override {}
    void CreateFolder(const std::string&) override {}
    void DeleteFolder(const std::string&) override {}

private:
    std::string bytes;
};

/// Whatever the store's loading catches.
template <class Step>
void Try(const Step& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

void ReadDatabase(std::string archive) {
    OneFile files(std::move(archive));
    Try([&] { account::Database(files, "data/ann@example.com", DATABASE_PASSWORD).Read(); });
}

/// As the audio bundle's check reads a download from its file: every entry, within the limits of a clip.
void ReadBundle(std::string_view archive) {
    constexpr std::size_t LARGEST_CLIP = 16 << 20;
    try {
        const auto reader = formats::ZipReader::OfFile(std::make_unique<FileInMemory>(archive));
        for (const std::string& name : reader.Names()) reader.Read(name, LARGEST_CLIP);
    } catch (const std::runtime_error&) {
    }
}

void ReadSavedHeadsets(std::string_view archive) {
    headset::KelviruneConnections list;
    Try([&] { list.ParseFromLocalSerializedJSON(SAVED_HEADSETS.Unpack(archive)); });
}

/// Packs as the stores do: what they would refuse to write gives no archive.
std::optional<std::string> Packed(const formats::TextArchive& format, std::string_view text) {
    try {
        return format.Pack(text);
    } catch (const formats::FormatError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzzing::Text(data, size);
    const std::string_view text = bytes.substr(std::min<std::size_t>(size, 1));
    switch (bytes.empty() ? '\0' : bytes.front()) {
        case 'D':
            if (const auto database = Packed({"gameDB.maruva", DATABASE_PASSWORD, 1 << 30}, text))
                ReadDatabase(*database);
            break;
        case 'S': {
            headset::KelviruneConnections list;
            Try([&] { list.ParseFromLocalSerializedJSON(std::string(text)); });
            break;
        }
        case 'R':
            Try([&] { formats::FromJson<account::ClassicExerciseRecord>(text); });
            Try([&] { formats::FromJson<account::BrainTrackerExerciseRecord>(text); });
            break;
        default:
            ReadDatabase(std::string(bytes));
            ReadSavedHeadsets(bytes);
            ReadBundle(bytes);
    }
    return 0;
}
