/*
 * Runs an external program through GLib and blocks until it ends.
 */
#include "bake/core/Process.h"

#include <glib.h>

#include "bake/core/Error.h"

namespace bake {

std::string Run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    // The list must end in null; its other pointers borrow from command, which outlives the call.
    arguments.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &complaints,
                      &status, &error)) {
        Fail("{}", error->message);
    }
    // Standard output comes first and standard error after it, not interleaved as printed.
    std::string printed = std::string(output) + complaints;
    if (status != 0) Fail("{} failed: {}", command.front(), printed);
    return printed;
}

}  // namespace bake
