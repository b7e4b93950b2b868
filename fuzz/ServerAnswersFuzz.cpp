// The readers of the server's answers: login, user info, the history query, the version check and the
// uploads. They document that no text makes them throw, so nothing is caught here.
#include "Fuzzing.h"
#include "account/server/Answers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer = fuzzing::Text(data, size);
    account::ReadAccessToken(answer);
    account::ReadErrorCode(answer);
    account::ReadId(answer);
    account::ReadUserInfo(answer, account::UserInfoRules::Login);
    account::ReadUserInfo(answer, account::UserInfoRules::TokenCheck);
    account::ReadHistory(answer);
    account::ReadVersionUpdate(answer, "applicationVersion");
    account::ReadVersionUpdate(answer, "apkUrl");
    return 0;
}
