#include "standins/server/data/Accounts.h"

#include <algorithm>
#include <chrono>

#include "formats/Text.h"
#include "standins/server/Refusal.h"
#include "standins/server/data/Database.h"
#include "standins/server/data/Secrets.h"

namespace standins {
namespace {

constexpr std::size_t MAX_TEXT_BYTES = 1024;
constexpr std::size_t MIN_PASSWORD_BYTES = 8;
constexpr std::size_t TOKEN_LENGTH = 52;
constexpr int FIRST_BIRTH_YEAR = 1900;

std::string Normalised(const std::string& email) {
    return formats::ToLower(formats::Trim(email));
}

bool IsLine(const std::string& text) {
    return text.size() <= MAX_TEXT_BYTES &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

bool IsBirthText(const std::string& dob, int thisYear) {
    if (dob.size() != 6 || dob.find_first_not_of("0123456789") != dob.npos) return false;
    const int month = std::stoi(dob.substr(0, 2));
    const int year = std::stoi(dob.substr(2));
    return month >= 1 && month <= 12 && year >= FIRST_BIRTH_YEAR && year <= thisYear;
}

void Require(bool condition, const char* message) {
    if (!condition) throw Refusal(400, "REG003", message);
}

void CheckPassword(const std::string& password) {
    Require(password.size() >= MIN_PASSWORD_BYTES && password.size() <= MAX_TEXT_BYTES,
            "The password is too short or too long");
}

std::optional<Account> FirstOf(SQLite::Statement users) {
    if (!users.executeStep()) return std::nullopt;
    return Account{.email = users.getColumn("email").getString(),
                   .name = users.getColumn("name").getString(),
                   .dob = users.getColumn("dob").getString(),
                   .isMale = users.getColumn("is_male").getInt() != 0,
                   .country = users.getColumn("country").getString(),
                   .isActive = users.getColumn("is_active").getInt() != 0,
                   .id = users.getColumn("id").getInt()};
}

}  // namespace

int Accounts::Create(const Account& account, const NewPassword& password) {
    CheckDetails(account);
    CheckPassword(password.text);
    RequireFreeAddress(account);
    return database.Number(
        "INSERT INTO users (email, name, dob, is_male, country, is_active, password_hash) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id",
        Normalised(account.email), account.name, account.dob, account.isMale, account.country,
        account.isActive, password.hash);
}

std::optional<Account> Accounts::Find(const std::string& email) {
    return FirstOf(database.Query("SELECT * FROM users WHERE email = ?", Normalised(email)));
}

void Accounts::Update(const Account& account) {
    CheckDetails(account);
    RequireFreeAddress(account);
    database.Run(
        "UPDATE users SET email = ?, name = ?, dob = ?, is_male = ?, country = ?, is_active = ? WHERE id = ?",
        Normalised(account.email), account.name, account.dob, account.isMale, account.country,
        account.isActive, account.id);
}

void Accounts::Delete(int user) {
    database.Run("DELETE FROM users WHERE id = ?", user);
}

std::optional<StoredHashes> Accounts::HashesOf(const std::string& email) {
    SQLite::Statement users = database.Query(
        "SELECT id, password_hash, temporary_hash FROM users WHERE email = ?", Normalised(email));
    if (!users.executeStep()) return std::nullopt;
    return StoredHashes{.user = users.getColumn(0).getInt(),
                        .password = users.getColumn(1).getString(),
                        .temporary = users.getColumn(2).getString()};
}

std::string Accounts::LogIn(const LoginCheck& check) {
    const std::optional<Account> account = Find(check.email);
    if (!account || !check.IsMatch())
        throw Refusal(401, "REG000", "The e-mail address or the password is wrong");
    if (!account->isActive) throw Refusal(403, "REG002", "The account is not active");
    if (check.isTemporary) SetPassword(account->id, check.replacement.value());

    std::string token = RandomText(TOKEN_LENGTH);
    database.Run("INSERT INTO tokens (digest, user) VALUES (?, ?)", Digest(token), account->id);
    return token;
}

void Accounts::LogOut(const std::string& token) {
    database.Run("DELETE FROM tokens WHERE digest = ?", Digest(token));
}

Account Accounts::OwnerOf(const std::string& token) {
    const std::optional<Account> owner = FirstOf(database.Query(
        "SELECT users.* FROM users JOIN tokens ON user = id WHERE digest = ? AND is_active", Digest(token)));
    if (!owner) throw Refusal(401, "AUTH002", "The token is not valid");
    return *owner;
}

void Accounts::RevokeTokens(int user, const std::string& keptToken) {
    database.Run("DELETE FROM tokens WHERE user = ? AND digest != ?", user, Digest(keptToken));
}

void Accounts::SetPassword(int user, const NewPassword& password, const std::string& keptToken) {
    CheckPassword(password.text);
    database.Run("UPDATE users SET password_hash = ?, temporary_hash = NULL WHERE id = ?", password.hash,
                 user);
    RevokeTokens(user, keptToken);
}

void Accounts::SetTemporaryPassword(int user, const NewPassword& password) {
    database.Run("UPDATE users SET temporary_hash = ? WHERE id = ?", password.hash, user);
}

void Accounts::CheckDetails(const Account& account) {
    const std::string email = Normalised(account.email);
    Require(
        IsLine(email) && email.find('@') != email.npos && !email.starts_with('@') && !email.ends_with('@'),
        "The e-mail address is not valid");
    Require(IsLine(account.name) && !account.name.empty(), "The name is not valid");
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(clock()));
    Require(account.dob.empty() || IsBirthText(account.dob, static_cast<int>(today.year())),
            "The date of birth is not valid");
    Require(IsLine(account.country), "The country is not valid");
}

void Accounts::RequireFreeAddress(const Account& account) {
    const std::optional<Account> holder = Find(account.email);
    if (!holder || holder->id == account.id) return;
    if (holder->isActive) throw Refusal(409, "REG001", "The e-mail address is taken");
    throw Refusal(409, "REG002", "The e-mail address belongs to an account that is not active");
}

}  // namespace standins
