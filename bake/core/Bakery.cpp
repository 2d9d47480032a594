/*
 * Brings the baked folder in line with the content by comparing planned jobs with a manifest of
 * what earlier runs installed. PlanJobs turns sources into jobs, and those whose key is known and
 * whose files are all present are kept. The rest are fetched through the cache on several threads
 * and installed one at a time. The manifest is written before and after that work, and the
 * collected errors go back in the report.
 */
#include "bake/core/Bakery.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "bake/art/SheetJobs.h"
#include "bake/core/Cache.h"
#include "bake/core/Json.h"
#include "bake/sound/Effects.h"
#include "bake/sound/Music.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The files in the baked folder, by the key of the job that made them.
using Manifest = std::map<std::string, std::vector<std::string>>;
constexpr const char* manifestName = "manifest.json";

Manifest ReadManifest(const Path& baked) {
    try {
        return nlohmann::json::parse(ReadFile(baked / manifestName)).get<Manifest>();
    } catch (const std::exception&) {
        return {};  // Everything then counts as out of date.
    }
}

void WriteManifest(const Path& baked, const Manifest& manifest) {
    WriteFile(baked / manifestName, nlohmann::json(manifest).dump(1));
}

// The font's bytes are part of the inputs, so a new font under the same path gets a new key. The
// job writes the bytes it was planned with, without reading the file again.
Job FontJob(const Path& font) {
    const std::string bytes = ReadFile(font);
    return {font.string(), "font " + bytes, [bytes](const Path& folder) { WriteFile(folder / "Font.ttf", bytes); }};
}

std::vector<Job> PlanJobs(const BakeOptions& options, std::vector<std::string>& errors) {
    std::vector<Job> jobs;
    if (!options.font.empty()) jobs.push_back(FontJob(options.font));
    const std::vector<Palette> palettes = LoadPalettes(options.content);
    for (const std::string& file : ListFiles(options.content)) {
        // The try sits inside the loop, so a source that fails to plan costs only its own jobs.
        try {
            std::vector<Job> more;
            if (file.ends_with(".svg")) more = SheetJobs(options.content, file, palettes);
            // The long endings matter: other .json files, such as palettes, lie in the same tree
            // and must not become jobs.
            if (file.ends_with(".sounds.json")) more = EffectJobs(options.content, file);
            if (file.ends_with(".abc")) more = {ScoreJob(options.content, file)};
            if (file.ends_with(".arrangement.json")) more = {ArrangementJob(options.content, file)};
            std::ranges::move(more, std::back_inserter(jobs));
        } catch (const std::exception& error) {
            errors.push_back(fmt::format("{}: {}", file, error.what()));
        }
    }
    return jobs;
}

/// Removes the files of the jobs that are gone or have changed. What the bake did not make is never touched.
void RemoveStale(const Path& baked, const Manifest& previous, const Manifest& current) {
    for (const auto& [key, files] : previous) {
        // A job that is due because one file is missing is not in the current manifest either, so
        // its remaining files go too and are installed afresh.
        if (current.contains(key)) continue;
        for (const std::string& file : files) fs::remove(baked / file);
    }
}

std::vector<std::string> Install(const Path& entry, const Path& baked) {
    std::vector<std::string> files = ListFiles(entry);
    for (const std::string& file : files) {
        const Path target = baked / file;
        fs::create_directories(target.parent_path());
        fs::remove(target);  // Writing over a link would change the cache.
        std::error_code cannotLink;
        // A link shares the cached file's data and takes no extra space. Where linking fails, as
        // between two file systems, the file is copied.
        fs::create_hard_link(entry / file, target, cannotLink);
        if (cannotLink) fs::copy_file(entry / file, target);
    }
    return files;
}

void RunInParallel(const std::vector<Job>& jobs, const std::function<void(const Job&)>& run) {
    // Declared before the workers, so it is destroyed after them: they join when their vector
    // goes, which also makes this function wait for all jobs.
    std::atomic<size_t> next = 0;
    // The hardware count may be reported as 0, and one worker is still needed then.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each fetch of the counter hands out a different index, so no job runs twice. An
            // exception that left run would end the program, which is why BakeAll catches inside
            // it.
            for (size_t index = next++; index < jobs.size(); index = next++) run(jobs[index]);
        });
    }
}

void CheckForClashes(const Manifest& manifest, std::vector<std::string>& errors) {
    // The views point into the manifest's own strings, which outlive this set.
    std::set<std::string_view> seen;
    for (const auto& [key, files] : manifest) {
        for (const std::string& file : files) {
            if (!seen.insert(file).second) errors.push_back(file + ": two sources bake to this file");
        }
    }
}

}  // namespace

BakeReport BakeAll(const BakeOptions& options) {
    BakeReport report;
    const Manifest previous = ReadManifest(options.baked);
    const auto isThere = [&](const std::string& file) { return fs::exists(options.baked / file); };

    Manifest current;
    std::vector<Job> due;
    for (Job& job : PlanJobs(options, report.errors)) {
        const auto known = previous.find(Cache::KeyOf(job));
        // Only presence is checked, not content: a baked file edited by hand still counts as up to
        // date.
        if (known != previous.end() && std::ranges::all_of(known->second, isThere)) {
            current.insert(*known);
        } else {
            due.push_back(std::move(job));
        }
    }

    // With nothing due, the manifests still differ when a source was deleted, and its files must
    // then go.
    if (!due.empty() || current != previous) {
        // Must come before installing, since a changed job often writes the same file names as its
        // old version.
        RemoveStale(options.baked, previous, current);
        WriteManifest(options.baked, current);  // An interrupted run must not leave old keys vouching for new files.
        const Cache cache(options.cache);
        std::mutex mutex;
        RunInParallel(due, [&](const Job& job) {
            try {
                const Path entry = cache.Fetch(job);
                // Producing the files above runs in parallel; the lock covers only the installing
                // and the shared manifest and report.
                const std::scoped_lock lock(mutex);
                current.emplace(Cache::KeyOf(job), Install(entry, options.baked));
                ++report.updated;
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                report.errors.push_back(fmt::format("{}: {}", job.source, error.what()));
            }
        });
        WriteManifest(options.baked, current);
    }
    CheckForClashes(current, report.errors);
    return report;
}

}  // namespace bake
