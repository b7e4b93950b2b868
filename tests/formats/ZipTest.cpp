/*
 * Checks that ZIP archives written here open both in the reader and in 7-Zip, and that damage is
 * reported and never passes for contents. A fault of the disk must stay a `FileError`, while a
 * fault of the archive is a `FormatError`. Other tests alter single bytes of good archives to
 * reach one particular check.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "formats/TextArchive.h"
#include "formats/Zip.h"
#include "platform/Files.h"
#include "support/SevenZip.h"
#include "support/TemporaryFolder.h"

namespace formats {
namespace {

using support::SevenZip;

const std::string TEXT = "Breathe in, breathe out. Breathe in, breathe out. Breathe in, and rest a while.";

void Put(const std::string& path, std::string_view bytes) {
    std::ofstream(path) << bytes;
}

std::string Get(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Fails its reads while a test says so, as a worn disk does.
class FlakyFile : public platform::ReadableFile {
public:
    // Keeps a reference to the caller's flag, so a test can switch the failures on and off after
    // the reader has taken the file over. The flag must outlive this object.
    FlakyFile(std::string bytes, const bool& failing) : bytes(std::move(bytes)), failing(failing) {}

    std::uint64_t Size() const override { return bytes.size(); }
    std::string ReadAt(std::uint64_t offset, std::size_t count) const override {
        if (failing) throw platform::FileError("input/output error");
        // `substr` throws for an offset beyond the end, so the offset is capped; reading there
        // gives an empty string.
        return bytes.substr(std::min<std::uint64_t>(offset, bytes.size()), count);
    }

private:
    std::string bytes;
    const bool& failing;
};

TEST(Zip, EveryFormOpensHereAndInSevenZip) {
    using enum ZipEncryption;
    for (const ZipCompression compression : {ZipCompression::Stored, ZipCompression::Deflate}) {
        for (const ZipEncryption encryption : {None, Traditional, Aes256}) {
            SCOPED_TRACE(testing::Message() << int(compression) << ' ' << int(encryption));
            const std::string bytes =
                WriteZip({{"text", TEXT}, {"a/静", "x"}, {"empty", ""}}, {compression, encryption, "secret"});
            const ZipReader reader(bytes, "secret");
            EXPECT_EQ(reader.Names(), (std::vector<std::string>{"text", "a/静", "empty"}));
            EXPECT_EQ(reader.Read("text", TEXT.size()), TEXT);
            EXPECT_EQ(reader.Read("a/静", 1), "x");
            EXPECT_EQ(reader.Read("empty", 0), "");
            // The limit may equal the size, as above, but not be one less.
            EXPECT_THROW(reader.Read("text", TEXT.size() - 1), FormatError);
            // The plain text can be found in the archive only if it was neither compressed nor
            // encrypted.
            EXPECT_EQ(bytes.find(TEXT) != bytes.npos,
                      compression == ZipCompression::Stored && encryption == None);

            const support::TemporaryFolder temporary;
            const std::string& folder = temporary.Folder();
            Put(folder + "/a.zip", bytes);
            // A wrong password goes unnoticed only where nothing is encrypted.
            EXPECT_EQ(SevenZip({"t", "-pwrong", folder + "/a.zip"}), encryption == None);
            EXPECT_TRUE(SevenZip({"x", "-psecret", "-o" + folder, folder + "/a.zip"}));
            EXPECT_EQ(Get(folder + "/text"), TEXT);
        }
    }
}

TEST(Zip, AFileThatFailsToGiveItsBytesIsTheDisksFaultAndNotTheArchives) {
    const std::string bytes = WriteZip({{"text", TEXT}});
    bool failing = true;
    // Opening already has to read from the file, so the failure shows here.
    EXPECT_THROW(ZipReader::OfFile(std::make_unique<FlakyFile>(bytes, failing)), platform::FileError);

    failing = false;
    const ZipReader reader = ZipReader::OfFile(std::make_unique<FlakyFile>(bytes, failing));
    EXPECT_EQ(reader.Names(), std::vector<std::string>{"text"});
    failing = true;
    EXPECT_THROW(reader.Read("text", TEXT.size()), platform::FileError);
    failing = false;
    // The same reader works once the disk does, so an earlier failure must not stick to it.
    EXPECT_EQ(reader.Read("text", TEXT.size()), TEXT);

    // The file gives its bytes willingly but lacks the last ten, so now the archive is at fault.
    const std::string cut = bytes.substr(0, bytes.size() - 10);
    EXPECT_THROW(ZipReader::OfFile(std::make_unique<FlakyFile>(cut, failing)), FormatError);
}

TEST(Zip, ATraditionallyEncryptedEntryCannotBeUndated) {
    const ZipOptions undated{.encryption = ZipEncryption::Traditional, .password = "secret", .dated = false};
    EXPECT_THROW(WriteZip({{"text", TEXT}}, undated), FormatError);
}

TEST(Zip, NoDamagedByteYieldsWrongContents) {
    const support::TemporaryFolder temporary;
    const std::string path = temporary.Folder() + "/text";
    Put(path, TEXT + TEXT);
    // 7-Zip's AES entries have an authentication code and no checksum.
    const auto bySevenZip = [&](const std::string& method) {
        EXPECT_TRUE(
            SevenZip({"a", "-mm=" + method, "-mem=AES256", "-psecret", path + method + ".zip", path}));
        // The method is part of the file name, so the second archive is not added to the first.
        return Get(path + method + ".zip");
    };

    for (const std::string& intact : {bySevenZip("Deflate"), bySevenZip("Copy"),
                                      WriteZip({{"text", TEXT + TEXT}}, {ZipCompression::Stored})}) {
        // Has to hold before any damage is done: if the intact archive were refused, the loop
        // would see nothing but the errors it accepts.
        ASSERT_EQ(ZipReader(intact, "secret").Read("text", 1000), TEXT + TEXT);
        for (std::size_t at = 0; at < intact.size(); ++at) {
            std::string bytes = intact;
            // Flips one bit of each byte in turn. Some bytes do not matter to the contents, so
            // either the right text or a FormatError will do.
            bytes[at] ^= 4;
            try {
                EXPECT_EQ(ZipReader(bytes, "secret").Read("text", 1000), TEXT + TEXT) << at;
            } catch (const FormatError&) {
            }
        }
    }
}

TEST(Zip, AWrongAuthenticationCodeIsRefused) {
    std::string bytes = TextArchive{"text", "secret", 1000}.Pack(TEXT);
    // The directory starts with this signature, so the byte before it is the last of the entry,
    // where its authentication code ends.
    bytes[bytes.rfind("PK\1\2") - 1] ^= 1;
    EXPECT_THROW(ZipReader(bytes, "secret").Read("text", 1000), FormatError);
}

TEST(Zip, AnEntryUnderAnUnknownEncryptionIsRefused) {
    std::string bytes =
        WriteZip({{"text", TEXT}}, {.encryption = ZipEncryption::Traditional, .password = "secret"});
    // Bit 6 of the flags in the directory marks a strong encryption, of which libzip knows none.
    bytes[bytes.rfind("PK\1\2") + 8] |= 0x40;
    EXPECT_THROW(ZipReader(bytes, "secret").Read("text", 1000), FormatError);
}

TEST(Zip, TheLimitHoldsWhenTheHeadersLie) {
    // The size is 0x100010, stored as 10 00 10 00. With its third byte cleared it reads 0x10, or
    // 16, which is below the limit of 1000; only the length of what is really unpacked can give
    // the lie away.
    std::string bytes = WriteZip({{"bomb", std::string(0x100010, '\0')}});
    // The third byte of the size, in the local header and in the directory: both now say 16.
    bytes[24] = bytes[bytes.rfind("PK\1\2") + 26] = 0;
    EXPECT_THROW(ZipReader(bytes).Read("bomb", 1000), FormatError);
}

TEST(Zip, WritesNothingThatCouldNotBeReadBack) {
    EXPECT_THROW(WriteZip({}), FormatError);
    EXPECT_THROW(WriteZip({{"twin", "1"}, {"twin", "2"}}), FormatError);
    EXPECT_THROW((TextArchive{"text", "", 1000}.Pack(TEXT)), FormatError);
    // A text as long as the limit is refused here, though `ZipReader::Read` accepts one.
    EXPECT_THROW((TextArchive{"text", "secret", TEXT.size()}.Pack(TEXT)), FormatError);
}

}  // namespace
}  // namespace formats
