#pragma once

#include <string>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

namespace standins {

/// The server's SQLite file. Values reach a statement only as bound parameters.
class Database {
public:
    /// Creates the file and its tables when they are missing.
    Database(const std::string& path, bool waitsForDisk);

    SQLite::Statement Query(const char* sql, const auto&... values) {
        SQLite::Statement statement(connection, sql);
        SQLite::bind(statement, values...);
        return statement;
    }

    /// Gives the number of rows that changed.
    int Run(const char* sql, const auto&... values) { return Query(sql, values...).exec(); }

    /// The first column of the first row, or 0 without one.
    int Number(const char* sql, const auto&... values) {
        SQLite::Statement rows = Query(sql, values...);
        return rows.executeStep() ? rows.getColumn(0).getInt() : 0;
    }

    SQLite::Database connection;
};

}  // namespace standins
