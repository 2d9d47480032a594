/*
 * Opens every listed piece of content with the loader that suits its name and gathers what goes
 * wrong. CheckContent sets up a session and a log listener, then goes through JSON files, sheets,
 * sounds and the checks other code has hooked in. A check reports trouble by throwing inside
 * problems.Check or by logging, which the listener turns into a problem.
 */
#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/content/Loader.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sheet.h"
#include "playtest/Commands.h"
#include "playtest/Hooks.h"

namespace playtest {
namespace {

using namespace engine;

// The added slashes make whole folder names match: "Rigs/a" is in "Rigs", but "MyRigs/a" is not.
bool IsInFolder(const std::string& name, const std::string& folder) {
    return ("/" + name).find("/" + folder + "/") != std::string::npos;
}

/// The bake and the cloud check their own files.
bool IsForOthers(const std::string& name) {
    return name.starts_with("cloud/") || IsInFolder(name, "Rigs") || IsInFolder(name, "Palettes") ||
           name.ends_with(".sounds") || name.ends_with(".arrangement");
}

void VerifyAnimators(const std::unique_ptr<Object>& tree, const std::string& name, Problems& problems) {
    if (!tree) return;
    for (const auto& animator : tree->GetAllInChildren<Animator>(true))
        problems.Check(name + ": " + animator->object().path(), [&] { animator->Verify(); });
}

void CheckJson(const std::string& name, Problems& problems) {
    constexpr std::string_view scenes = "scenes/";
    if (IsForOthers(name)) return;
    if (name.starts_with(scenes)) {
        VerifyAnimators(Loader::BuildScene(name.substr(scenes.size())).root, name, problems);
    } else if (IsInFolder(name, "Animators")) {
        AnimatorSet::Load(name);
    } else if (IsInFolder(name, "Materials")) {
        Material::Read(Resources::Json(name));
    } else if (("/" + name).ends_with("/Layers")) {
        LayerTable::Load(name);
    } else {
        // Whatever no branch above has claimed is read as a template, so a new kind of JSON file
        // needs a branch here or a place in IsForOthers.
        VerifyAnimators(Loader::CheckTemplate(name), name, problems);
    }
}

void CheckSheet(const std::string& name) {
    // Pages count from 0: a sheet with two needs the files ending in ".0.page" and ".1.page".
    for (int page = 0; page < Sheet::Load(name).pageCount; ++page) {
        if (!std::filesystem::exists(Resources::BakedPath(name + "." + std::to_string(page) + ".page")))
            throw ContentError("page " + std::to_string(page) + " is missing");
    }
}

void CheckSound(const std::string& name) {
    if (Sound::Load(name).seconds() <= 0) throw ContentError("the sound is empty");
}

}  // namespace

Problems CheckContent(app::Options options) {
    // The options came by value, so clearing the first scene leaves the caller's copy alone.
    options.firstScene.clear();
    const Session session(options);
    Problems problems;
    // Must stay alive until the last check has run. It is declared after the problems it writes
    // to, so it is also destroyed before them.
    const Subscription listener = Log::Listen([&](const std::string& message, const std::string&, LogType type) {
        if (type != LogType::Log) problems.Add(message);
    });
    for (const std::string& name : Resources::ListContent(".json"))
        problems.Check(name, [&] { CheckJson(name, problems); });
    for (const std::string& name : Resources::ListBaked(".sheet.json")) problems.Check(name, [&] { CheckSheet(name); });
    for (const std::string& name : Resources::ListBaked(".ogg")) problems.Check(name, [&] { CheckSound(name); });
    for (const auto& check : hooks().contentChecks) problems.Check("content", [&] { check(problems); });
    return problems;
}

}  // namespace playtest
