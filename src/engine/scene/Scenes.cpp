#include "engine/scene/Scenes.h"

#include <chrono>
#include <future>
#include <set>

#include "engine/animation/Animations.h"
#include "engine/content/Loader.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

/// Progress goes by frames, not by the reading thread, so that a run does not depend on the machine's speed.
constexpr int framesToRead = 6;

struct {
    std::string current;
    int count = 0;
    std::shared_ptr<SceneLoad> pending;
    int framesRead = 0;
    /// Whether the pending change has come due, to be made at the end of the next frame.
    bool isDue = false;
    /// Scenes whose files have been read ahead, or are being read.
    std::set<std::string, std::less<>> readAhead;
    std::vector<std::future<void>> readings;
} scenes;

bool keepingPictures = false;

std::shared_ptr<SceneLoad> Request(std::string_view name, int framesRead) {
    if (!Scenes::Exists(name)) throw ContentError("there is no scene \"" + std::string(name) + "\"");
    scenes.pending = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
    scenes.framesRead = framesRead;
    scenes.isDue = false;
    Scenes::ReadAhead(name);
    return scenes.pending;
}

void Change(const std::string& name) {
    Loader::Scene scene = Loader::BuildScene(name);
    Lifecycle::ReplaceScene(std::move(scene.root));
    scenes.current = name;
    ++scenes.count;
    PhysicsWorld::SetLayerTable(scene.layers.meets);
    Palette::SetCurrent(scene.palette);
    if (!Camera::main()) Lifecycle::AppendChild(Scenes::root(), Lifecycle::MakeObject("Main Camera")).Add<Camera>();
    for (const auto& canvas : Scenes::root().GetAllInChildren<Canvas>(true)) canvas->Fit();
    Canvas::FollowCamera();

    Lifecycle::ActivateScene();
    Scenes::loaded()(name);
    // So that the first picture already shows the scene as its scripts set it up, as at the end of any frame: without
    // what they destroyed, with what animators play posed at its start, and with the widgets showing what was set.
    Lifecycle::RunFirstFrames();
    Lifecycle::RunDestruction();
    PoseAnimators();
    Ui::Settle(Scenes::root());
    Canvas::FollowCamera();
}

template <class Matches>
Object* FindActive(const Object& under, const Matches& matches) {
    for (const auto& child : under.childList()) {
        if (!child->active()) continue;
        if (matches(*child)) return child.get();
        if (Object* found = FindActive(*child, matches)) return found;
    }
    return nullptr;
}

template <class Matches>
Ref<Object> FindAnywhere(const Matches& matches) {
    Object* found = FindActive(Scenes::root(), matches);
    return found ? found : FindActive(Scenes::keptRoot(), matches);
}

}  // namespace

void Scenes::Load(std::string_view name) { Request(name, framesToRead); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) { return Request(name, 0); }

void Scenes::ReadAhead(std::string_view name) {
    if (!scenes.readAhead.emplace(name).second) return;
    std::erase_if(scenes.readings, [](const std::future<void>& reading) {
        return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    scenes.readings.push_back(std::async(std::launch::async, [scene = std::string(name)] {
        try {
            Loader::ReadAhead(scene);
        } catch (const std::exception&) {
            // Building the scene says what is wrong.
        }
    }));
}

void Scenes::FinishReadingAhead() {
    for (const std::future<void>& reading : scenes.readings) reading.wait();
}

bool Scenes::Exists(std::string_view name) { return Loader::HasScene(name); }
const std::string& Scenes::current() { return scenes.current; }
int Scenes::count() { return scenes.count; }
bool Scenes::IsChanging() { return scenes.pending != nullptr; }

Event<const std::string&>& Scenes::loaded() {
    static Event<const std::string&> event;
    return event;
}

Object& Scenes::root() { return Lifecycle::sceneRoot(); }
Object& Scenes::keptRoot() { return Lifecycle::keptRoot(); }

Ref<Object> Scenes::Find(std::string_view name) {
    return FindAnywhere([&](const Object& object) { return object.name == name; });
}

Ref<Object> Scenes::FindWithTag(std::string_view tag) {
    return FindAnywhere([&](const Object& object) { return object.HasTag(tag); });
}

void SceneChanges::Run() {
    if (!scenes.pending) return;
    if (scenes.framesRead < framesToRead) {
        ++scenes.framesRead;
        scenes.pending->progress = SceneLoad::ready * (static_cast<float>(scenes.framesRead) / framesToRead);
        scenes.isDue = keepingPictures && scenes.framesRead == framesToRead && scenes.pending->allowActivation;
        return;
    }
    if (!scenes.pending->allowActivation) {
        scenes.isDue = false;
        return;
    }
    if (keepingPictures && !std::exchange(scenes.isDue, true)) return;
    const auto load = std::exchange(scenes.pending, nullptr);
    load->progress = 1;
    try {
        Change(load->name);
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what(), load->name);
    }
}

void SceneChanges::Reset() { scenes = {}; }

void SceneChanges::SetKeepingPictures(bool keeping) { keepingPictures = keeping; }

bool SceneChanges::IsDue() { return scenes.isDue && scenes.pending && scenes.pending->allowActivation; }

}  // namespace engine
