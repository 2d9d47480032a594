#pragma once

#include <optional>

#include "bake/core/Job.h"

namespace bake {

/// Keeps what jobs produced under the hash of their inputs, for any number of builds and checkouts at once.
class Cache {
public:
    /// Where `folder` cannot be written, a temporary one stands in for this run.
    explicit Cache(Path folder);

    static Path DefaultFolder();
    static std::string KeyOf(const Job& job);

    /// The folder with the job's files, which are produced now if nobody has done so before.
    Path Fetch(const Job& job) const;

private:
    Path folder_;
    std::optional<ScratchFolder> standIn_;
};

}  // namespace bake
