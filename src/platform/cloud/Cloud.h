#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

/// The user whom the cloud knows this device by.
struct CloudUser {
    std::string id;
    std::string displayName;  ///< An anonymous user has none.
};

/// How a cloud call ended, and what it read.
struct CloudAnswer {
    enum class Status { Done, Failed, Cancelled };

    Status status = Status::Done;
    std::string text;  ///< The JSON that was read ("null" for an absent node), or what went wrong.

    bool ok() const { return status == Status::Done; }
    static CloudAnswer Failure(std::string reason) { return {Status::Failed, std::move(reason)}; }
};

/// A failure already worded for a player, such as "no answer in time". Any other is logged, and given general words.
class CloudFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON tree with anonymous sign-in. Nodes are named like "users/ID/playerData". Every call returns at once, and its
/// answer comes through the main-thread queue. Writes to one node stay in order.
class Cloud {
public:
    using Callback = std::function<void(const CloudAnswer&)>;

    virtual ~Cloud() = default;

    /// Comes before everything else, and brings back the user of the last run.
    virtual void Initialize(Callback done) = 0;

    /// Keeps the current user, if there is one.
    virtual void SignInAnonymously(Callback done) = 0;
    virtual std::optional<CloudUser> currentUser() const = 0;
    virtual void SignOut() = 0;

    virtual void Read(const std::string& node, Callback done) = 0;
    virtual void Write(const std::string& node, const std::string& json, Callback done) = 0;
};

}  // namespace platform
