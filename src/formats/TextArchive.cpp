#include "formats/TextArchive.h"

#include "formats/Nrbf.h"
#include "formats/Zip.h"

namespace formats {

std::string TextArchive::Pack(std::string_view text) const {
    const std::string message = WriteNrbfString(text);
    if (message.size() > sizeLimit) throw FormatError(entryName + " is too large to store");
    return WriteZip({{entryName, message}}, {.encryption = ZipEncryption::Aes256, .password = password});
}

std::string TextArchive::Unpack(std::string_view archive) const {
    return ReadNrbfString(ZipReader(archive, password).Read(entryName, sizeLimit));
}

}  // namespace formats
