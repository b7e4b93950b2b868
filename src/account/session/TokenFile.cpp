#include "account/session/TokenFile.h"

#include <utility>

#include "account/Prelude.h"
#include "formats/NrbfClass.h"
#include "platform/Files.h"
#include "platform/ProtectedStorage.h"

namespace account {
namespace {

constexpr const char* TOKEN_ENTRY = "accessToken";

std::string Path() {
    return Device().files.DataFolder() + "/Token.dat";
}

std::vector<formats::NrbfMember> MembersOf(UserInfo& session) {
    return {{"userId", &session.userId},     {"accessToken", &session.accessToken},
            {"name", &session.name},         {"gender", &session.gender},
            {"country", &session.country},   {"age", &session.age},
            {"birthday", &session.birthday}, {"email", &session.email}};
}

/// A step that fails is logged, and gives an empty result.
template <class Step>
auto Try(std::string_view action, const Step& step) -> decltype(step()) {
    try {
        return step();
    } catch (const std::exception& error) {
        LogError("Cannot {}: {}", action, error.what());
        return decltype(step())();
    }
}

std::optional<UserInfo> ReadFile() {
    if (!TokenFile::Exists()) return std::nullopt;
    return Try("read the session file", [] {
        UserInfo session;
        formats::ReadNrbfClass(Device().files.Read(Path()), MembersOf(session));
        return std::optional(session);
    });
}

/// The token goes first: until it is safe, an old file may hold its only copy.
void Write(UserInfo session) {
    const std::string token = std::exchange(session.accessToken, {});
    const std::string bytes = formats::WriteNrbfClass("Maruva", "Profile+UserInfo", MembersOf(session));
    Device().files.CreateFolder(Device().files.DataFolder());
    Device().secrets.Write(TOKEN_ENTRY, token);
    Device().files.Replace(Path(), bytes);
}

}  // namespace

bool TokenFile::Exists() {
    return Device().files.Exists(Path());
}

bool TokenFile::Save(const UserInfo& session) {
    return Try("save the session", [&] {
        // Or a save that fails halfway would leave one user's file beside another's token.
        const std::optional<UserInfo> previous = ReadFile();
        if (!previous || previous->email != session.email) Device().files.Delete(Path());
        Write(session);
        return true;
    });
}

std::optional<UserInfo> TokenFile::Load() {
    std::optional<UserInfo> session = ReadFile();
    if (!session) return std::nullopt;
    if (!session->accessToken.empty()) {
        Try("move the token to protected storage", [&] { Write(*session); });
        return session;
    }
    session->accessToken =
        Try("read the token", [] { return Device().secrets.Read(TOKEN_ENTRY).value_or(""); });
    // Without its token the session cannot be checked, and it is no proof that the token has gone bad.
    if (session->accessToken.empty()) {
        LogWarning("The session's token cannot be read; the session is left for later");
        return std::nullopt;
    }
    return session;
}

void TokenFile::Delete() {
    Try("delete the session file", [] { Device().files.Delete(Path()); });
    Try("delete the token", [] { Device().secrets.Delete(TOKEN_ENTRY); });
}

}  // namespace account
