#include "platform/cloud/TreeStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/files/Files.h"
#include "platform/records/Document.h"
#include "platform/records/Record.h"

namespace platform {
namespace {

constexpr int busyMilliseconds = 2000;

class DamagedStore : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A store that this run cannot change, such as one in a read-only folder.
class UnwritableStore : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A node as the row that holds it and the place within that row.
struct Place {
    std::string row;
    Json::json_pointer within;

    explicit Place(const std::string& node) {
        const auto end = node.find('/', node.find('/') + 1);
        row = node.substr(0, end);
        if (end != std::string::npos) within = Json::json_pointer(node.substr(end));
    }
};

/// The tree in a row. One that is not a JSON object counts as empty, so that the next write replaces it.
Json TreeOf(const std::string& row, const std::string& path) {
    try {
        Json tree = ParseJson(row);
        if (tree.is_object() || tree.is_null()) return tree;
    } catch (const RecordError&) {
    }
    engine::Log::Warning("The cloud's row " + path + " is unreadable, and counts as empty");
    return Json::object();
}

/// Copies the SQLite file at `path`, and says whether it could.
bool CopyInto(sqlite3* copy, const std::string& path) {
    sqlite3* stored = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &stored, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closing(stored, sqlite3_close);
    if (result != SQLITE_OK) return false;
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", stored, "main");
    if (!backup) return false;
    const bool done = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    return sqlite3_backup_finish(backup) == SQLITE_OK && done;
}

}  // namespace

/// A failure that is not the store's own, such as another program that holds it, throws: a retry may succeed then.
TreeStore::TreeStore() {
    try {
        try {
            Open();
        } catch (const DamagedStore& error) {
            database_.reset();
            if (!Files::SetAside(file, error.what())) throw UnwritableStore("it cannot be set aside");
            Open();
        }
    } catch (const UnwritableStore& error) {
        engine::Log::Warning("The cloud's store " + Files::Path(file) + " cannot be changed: " + error.what() +
                             ". Until the next start, what it holds is read from a copy, and nothing is saved");
        OpenCopy();
    }
}

void TreeStore::Open() {
    const std::string path = Files::Path(file);
    std::error_code error;
    const auto kind = std::filesystem::status(path, error).type();
    if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::not_found) {
        throw DamagedStore("it is not a file");
    }
    // Such a link could be neither created nor opened.
    if (kind == std::filesystem::file_type::not_found && std::filesystem::is_symlink(path, error)) {
        throw DamagedStore("it is a link to nothing");
    }
    SetAsideWhatCannotBeAJournal();
    // SQLite would create the file for everyone to read, and gives its journals the file's mode.
    if (!Files::MakePrivate(file)) throw UnwritableStore("it cannot be created");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(opened, sqlite3_close);
    if (result == SQLITE_CANTOPEN) throw UnwritableStore("it cannot be opened");
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
    sqlite3_busy_timeout(opened, busyMilliseconds);
    if (Query("PRAGMA quick_check") != "ok") throw DamagedStore("it fails its check");
    if (sqlite3_db_readonly(opened, "main") == 1) throw UnwritableStore("it is read-only");
    // Its journal is written beside it.
    if (access(Files::Path("").c_str(), W_OK) != 0) throw UnwritableStore("its folder is read-only");
    // A play test needs to survive a kill, but not a power cut.
    if (IsSimulated()) Query("PRAGMA synchronous = OFF");
    CreateTables();
}

void TreeStore::SetAsideWhatCannotBeAJournal() {
    // SQLite keeps these beside the store. A file is left be, as it may hold a change to roll back.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::string name = std::string(file) + suffix;
        std::error_code error;
        const auto kind = std::filesystem::symlink_status(Files::Path(name), error).type();
        if (kind == std::filesystem::file_type::regular || kind == std::filesystem::file_type::not_found) continue;
        if (!Files::SetAside(name, "it is not a file, as the store's journal must be")) {
            throw UnwritableStore("its journal cannot be set aside");
        }
    }
}

void TreeStore::OpenCopy() {
    readOnly_ = true;
    OpenInMemory();
    if (!Files::Exists(file)) return CreateTables();
    try {
        if (CopyInto(database_.get(), Files::Path(file)) && Query("PRAGMA quick_check") == "ok") return CreateTables();
    } catch (const std::runtime_error&) {
    }
    engine::Log::Warning("The cloud's store " + Files::Path(file) + " cannot be read either, and counts as empty");
    OpenInMemory();
    CreateTables();
}

void TreeStore::OpenInMemory() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(":memory:", &opened);
    database_.reset(opened, sqlite3_close);
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
}

void TreeStore::CreateTables() {
    struct Table {
        const char *name, *columns, *layout;
    };
    // The columns by name, each with 1 where it is the key.
    constexpr std::array<Table, 2> tables{{
        {"users", "id 1, signedIn 0", "CREATE TABLE users (id INTEGER PRIMARY KEY, signedIn INTEGER NOT NULL)"},
        {"nodes", "path 1, json 0", "CREATE TABLE nodes (path TEXT PRIMARY KEY, json TEXT NOT NULL)"},
    }};
    for (const auto& [name, columns, layout] : tables) {
        // A table made otherwise, as by another program, would fail every use, or take a write without replacing the
        // row that is read.
        const auto found =
            Query("SELECT group_concat(name || ' ' || pk, ', ') FROM (SELECT * FROM pragma_table_info(?) ORDER BY cid)",
                  {name});
        if (!found || found->empty()) {
            Query(layout);
        } else if (*found != columns) {
            throw DamagedStore(std::string("its table ") + name + " is not laid out as this store's");
        }
    }
}

std::string TreeStore::SignedInUser() {
    if (auto user = Query("SELECT 'player-' || id FROM users WHERE typeof(signedIn) = 'integer' AND signedIn")) {
        return *user;
    }
    const auto id = Query("SELECT id FROM users WHERE typeof(signedIn) <> 'integer' ORDER BY id DESC");
    if (!id) return "";
    std::string user = "player-" + *id;
    engine::Log::Warning("The cloud's store says whether " + user + " is signed in with a value of the wrong kind, " +
                         Query("SELECT quote(signedIn) FROM users WHERE id = ?", {*id}).value_or("") +
                         ", and takes them as signed in");
    try {
        Query("UPDATE users SET signedIn = 1 WHERE id = ?", {*id});
    } catch (const std::runtime_error& error) {
        engine::Log::Warning("The mark could not be put right, and will be met again: " + std::string(error.what()));
    }
    return user;
}

std::string TreeStore::SignIn() {
    if (SignedInUser().empty()) Query("INSERT INTO users (signedIn) VALUES (1)");
    return SignedInUser();
}

void TreeStore::SignOut() { Query("UPDATE users SET signedIn = 0"); }

std::string TreeStore::Read(const std::string& node) {
    const Place place(node);
    std::string row = Query("SELECT json FROM nodes WHERE path = ?", {place.row}).value_or("null");
    if (place.within.empty()) return row;
    const Json tree = TreeOf(row, place.row);
    return tree.contains(place.within) ? ToText(tree.at(place.within)) : "null";
}

void TreeStore::Write(const std::string& node, const std::string& json) {
    if (readOnly_) throw std::runtime_error("the store cannot be written in this run");
    const Place place(node);
    Json tree = place.within.empty() ? Json() : TreeOf(Read(place.row), place.row);
    tree[place.within] = ParseJson(json);
    Query("INSERT OR REPLACE INTO nodes (path, json) VALUES (?, ?)", {place.row, ToText(tree)});
}

std::optional<std::string> TreeStore::Query(const char* sql, std::initializer_list<std::string> arguments) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr);
    const std::shared_ptr<sqlite3_stmt> statement(prepared, sqlite3_finalize);
    int position = 0;
    for (const std::string& argument : arguments) {
        if (result == SQLITE_OK) result = sqlite3_bind_text(prepared, ++position, argument.c_str(), -1, SQLITE_STATIC);
    }
    if (result == SQLITE_OK) result = sqlite3_step(prepared);

    if (result == SQLITE_DONE) return std::nullopt;
    if (result == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        return text ? text : "";
    }
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedStore(sqlite3_errstr(result));
    if (result == SQLITE_READONLY) throw UnwritableStore(sqlite3_errmsg(database_.get()));
    throw std::runtime_error(sqlite3_errmsg(database_.get()));
}

}  // namespace platform
