#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace platform {

/// The embedded cloud's SQLite file: its users, and a JSON tree with a row for each node of the second level, such as
/// "users/ID". Every operation throws on failure.
class TreeStore {
public:
    static constexpr const char* file = "/cloud.sqlite";

    /// A damaged file, or one whose tables are laid out otherwise, is set aside, and an empty one takes its place. When
    /// the file cannot be changed, a copy of what it holds is used instead, which can be signed in to but not written.
    TreeStore();

    /// Empty when nobody is signed in. A mark of being signed in that is of the wrong kind costs no more than itself:
    /// where no other user is signed in, its user is, as the one whose progress the store holds, and it is put right.
    std::string SignedInUser();
    /// The signed-in user, or else a new one.
    std::string SignIn();
    void SignOut();

    std::string Read(const std::string& node);
    void Write(const std::string& node, const std::string& json);

private:
    void Open();
    /// Throws UnwritableStore where one cannot be set aside.
    void SetAsideWhatCannotBeAJournal();
    void OpenCopy();
    void OpenInMemory();
    void CreateTables();
    /// Runs a statement and gives the first value of its first row.
    std::optional<std::string> Query(const char* sql, std::initializer_list<std::string> arguments = {});

    std::shared_ptr<sqlite3> database_;
    bool readOnly_ = false;
};

}  // namespace platform
