#include "standins/server/data/Database.h"

#include <filesystem>

namespace standins {
namespace {

constexpr int BUSY_MILLISECONDS = 5000;

constexpr const char* SCHEMA = R"(
    PRAGMA foreign_keys = ON;
    PRAGMA secure_delete = ON;
    BEGIN;
    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        email TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        dob TEXT NOT NULL,
        is_male INTEGER NOT NULL,
        country TEXT NOT NULL,
        is_active INTEGER NOT NULL,
        password_hash TEXT NOT NULL,
        temporary_hash TEXT);
    CREATE TABLE IF NOT EXISTS tokens (
        digest TEXT PRIMARY KEY,
        user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS mental_states (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        digest TEXT NOT NULL,
        fields TEXT NOT NULL,
        UNIQUE (user, digest));
    CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        kind TEXT NOT NULL,
        digest TEXT NOT NULL,
        mental_state INTEGER REFERENCES mental_states,
        fields TEXT NOT NULL,
        UNIQUE (user, digest));
    COMMIT;
)";

}  // namespace

Database::Database(const std::string& path, bool waitsForDisk)
    : connection(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_MILLISECONDS) {
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
    if (!waitsForDisk) connection.exec("PRAGMA synchronous = OFF");
    connection.exec(SCHEMA);
}

}  // namespace standins
