#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace engine {

/// A scene that is being read in the background.
struct SceneLoad {
    /// Where `progress` stops until the scene may be activated.
    static constexpr float ready = 0.9F;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
};

/// The current scene, changes of scene, and look-ups among its active objects.
namespace Scenes {

/// Changes the scene at the end of the frame, or of the next in a window that keeps its pictures (see
/// `SceneChanges::SetKeepingPictures`). Throws when there is no such scene.
void Load(std::string_view name);
/// A later request, of either kind, replaces this one.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
/// Reads a scene's files in the background, once, so that changing to it later builds its objects and reads nothing.
void ReadAhead(std::string_view name);
/// Waits for the readings ahead that are under way.
void FinishReadingAhead();
bool Exists(std::string_view name);
const std::string& current();
/// How many scenes have been made so far; a change of scene adds one, also to the same scene again.
int count();
/// Whether a change of scene has been asked for and not yet made.
bool IsChanging();
/// Raised after a new scene's creations, with its name.
Event<const std::string&>& loaded();

/// The parents of the scene's top objects and of those that are kept across scenes.
Object& root();
Object& keptRoot();

Ref<Object> Find(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);

template <class T>
Ref<T> FindFirst() {
    const auto found = root().GetInChildren<T>();
    return found ? found : keptRoot().GetInChildren<T>();
}

template <class T>
std::vector<Ref<T>> FindAll() {
    auto all = root().GetAllInChildren<T>();
    for (const auto& kept : keptRoot().GetAllInChildren<T>()) all.push_back(kept);
    return all;
}

}  // namespace Scenes
}  // namespace engine
