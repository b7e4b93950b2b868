#include "formats/Nrbf.h"

#include "formats/NrbfBytes.h"

namespace formats {

std::string WriteNrbfString(std::string_view text) {
    nrbf::Writer writer;
    writer.StringRecord(nrbf::ROOT_ID, text);
    return writer.End();
}

std::string ReadNrbfString(std::string_view bytes) {
    nrbf::Reader reader(bytes);
    reader.Expect(nrbf::Record::BinaryObjectString);
    if (reader.Int32() != reader.RootId()) throw FormatError("NRBF string is not the expected object");
    const std::string_view text = reader.String();
    reader.Expect(nrbf::Record::MessageEnd);
    return std::string(text);
}

}  // namespace formats
