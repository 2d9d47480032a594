/*
 * Flattens a drawing's metadata from the base up: the file named by "extends" is resolved first,
 * then the nearer file's clips and variants are laid over it. Clips pass through ResolveClip,
 * which follows "like", while variants are merged as they stand. Both recursions carry a depth,
 * which ends circular chains.
 */
#include "bake/art/Rig.h"

namespace bake {
namespace {

constexpr int deepestChain = 8;

Json ResolveClip(const std::string& name, const Json& own, const Json& inherited, int depth) {
    if (depth > deepestChain) Fail("\"like\" goes round in a circle");
    // A clip that this file nulls can still be the target of "like", which then copies the
    // inherited one.
    if (!own.contains(name) || own[name].is_null()) {
        if (!inherited.contains(name)) Fail("like: there is no clip \"{}\"", name);
        return inherited[name];
    }
    Json changes = own[name];
    Json clip = inherited.value(name, Json::object());
    if (changes.contains("like")) {
        // The copied clip replaces the inherited clip of the same name as the base for the
        // changes.
        clip = ResolveClip(changes["like"].get<std::string>(), own, inherited, depth + 1);
        changes.erase("like");
    }
    clip.merge_patch(changes);
    return clip;
}

Json Resolve(const Path& content, const Json& metadata, int depth) {
    if (depth > deepestChain) Fail("\"extends\" goes round in a circle");
    ExpectMembers(metadata, {"extends", "clips", "variants"});
    Json rig = {{"clips", Json::object()}, {"variants", Json::object()}};
    if (metadata.contains("extends")) {
        const std::string file = metadata["extends"].get<std::string>() + ".json";
        rig = Within(file, [&] { return Resolve(content, ParseJson(ReadFile(content / file)), depth + 1); });
    }

    // A copy, since the loop rewrites the rig's clips while "like" must still see them as
    // inherited.
    const Json inherited = rig["clips"];
    const Json own = Section(metadata, "clips");
    for (const auto& clip : own.items()) {
        if (clip.value().is_null()) {
            rig["clips"].erase(clip.key());
        } else {
            rig["clips"][clip.key()] =
                Within("clips." + clip.key(), [&] { return ResolveClip(clip.key(), own, inherited, 0); });
        }
    }
    rig["variants"].merge_patch(Section(metadata, "variants"));
    return rig;
}

}  // namespace

Json ResolveRig(const Path& content, const Json& metadata) { return Resolve(content, metadata, 0); }

}  // namespace bake
