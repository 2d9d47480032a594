#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

/// Puts any text in the place of a row of the embedded cloud's file, as damage would, whether or not the row exists.
inline void DamageCloudRow(const std::filesystem::path& dataFolder, const std::string& path, const std::string& text) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open((dataFolder / "cloud.sqlite").c_str(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    if (result == SQLITE_OK) {
        sqlite3_prepare_v2(opened, "INSERT OR REPLACE INTO nodes (path, json) VALUES (?, ?)", -1, &prepared, nullptr);
    }
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    if (!prepared || sqlite3_bind_text(prepared, 1, path.c_str(), -1, SQLITE_STATIC) != SQLITE_OK ||
        sqlite3_bind_text(prepared, 2, text.c_str(), -1, SQLITE_STATIC) != SQLITE_OK ||
        sqlite3_step(prepared) != SQLITE_DONE) {
        throw std::runtime_error(std::string("Cannot damage the cloud's row: ") + sqlite3_errmsg(opened));
    }
}
