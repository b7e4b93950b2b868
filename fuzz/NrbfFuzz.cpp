// The MS-NRBF readers: the string of language.dat and of the stores' entries, and the class record of
// Token.dat with the members that the session file binds. Both refuse with `FormatError` alone.
#include "Fuzzing.h"
#include "account/session/UserInfo.h"
#include "formats/Nrbf.h"
#include "formats/NrbfClass.h"

namespace {

void ReadString(std::string_view bytes) {
    try {
        formats::ReadNrbfString(bytes);
    } catch (const formats::FormatError&) {
    }
}

void ReadSession(std::string_view bytes) {
    account::UserInfo session;
    try {
        formats::ReadNrbfClass(bytes, {{"userId", &session.userId},
                                       {"accessToken", &session.accessToken},
                                       {"name", &session.name},
                                       {"gender", &session.gender},
                                       {"country", &session.country},
                                       {"age", &session.age},
                                       {"birthday", &session.birthday},
                                       {"email", &session.email}});
    } catch (const formats::FormatError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzzing::Text(data, size);
    ReadString(bytes);
    ReadSession(bytes);
    return 0;
}
