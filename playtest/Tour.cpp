#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "engine/content/Loader.h"
#include "engine/content/Resources.h"
#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Sheet.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playtest/Commands.h"
#include "playtest/Hooks.h"

namespace playtest {
namespace {

using namespace engine;
using Path = std::filesystem::path;

constexpr float secondsToStart = 5;  ///< For the app to sign in and read its saves.
constexpr float secondsToSettle = 1.5F;
constexpr float secondsToOpen = 0.6F;
constexpr int columns = 8, rows = 4;

bool IsPanel(const Object& object) {
    if (object.activeSelf() || !object.rect() || object.childCount() == 0) return false;
    const auto* image = object.Lookup<Image>();
    return (image && image->blocks) || object.name.find("Panel") != std::string::npos;
}

/// Shows each hidden panel under an object in turn, and the panels within it.
void TourPanels(Session& session, Ref<Object> object, const std::string& prefix, std::set<std::string>& taken,
                Problems& problems) {
    for (const Ref<Object>& child : object->children()) {
        if (!child) continue;
        if (!IsPanel(*child)) {
            if (child->active()) TourPanels(session, child, prefix, taken, problems);
            continue;
        }
        std::string file = prefix + "." + child->name;
        for (int n = 2; !taken.insert(file).second; ++n) file = fmt::format("{}.{}{}", prefix, child->name, n);
        problems.Check(child->path(), [&] {
            child->SetActive(true);
            session.Run(secondsToOpen);
            session.Shot(file + ".png");
        });
        if (!child) continue;
        TourPanels(session, child, file, taken, problems);
        if (child) child->SetActive(false);
    }
}

void TourScene(Session& session, const std::string& scene, const Path& folder, Problems& problems) {
    const auto enter = [&] {
        session.Restart();
        if (scene == session.options().firstScene) return;
        session.Run(secondsToStart);
        for (const auto& setUp : hooks().tourSetUps) setUp(session, scene);
        session.LoadScene(scene);
    };
    const auto hasLeft = [&] { return Scenes::current() != scene; };
    enter();
    const long entered = session.frame();
    const bool passing = session.RunUntil(hasLeft, secondsToSettle);
    if (passing) {  // A loading screen is caught half-way.
        const auto frames = static_cast<int>(session.frame() - entered);
        enter();
        session.Frames(frames / 2);
    } else {
        for (const auto& warmUp : hooks().tourWarmUps) session.Run(warmUp(scene));
    }
    session.Shot(folder / (scene + ".png"));
    std::set<std::string> taken;
    if (!passing) TourPanels(session, Scenes::root(), folder / scene, taken, problems);
}

void AddToContactSheet(const std::string& sheet, int place) {
    const Bounds view = Camera::main()->view();
    const Vec2 cell = view.size() / Vec2(columns, rows);
    const Vec2 center =
        Vec2(view.min.x, view.max.y) + cell * (Vec2(place % columns, -(place / columns)) + Vec2(0.5F, -0.5F));

    Object& picture = Object::Create(sheet);
    const Sprite sprite = picture.Add<SpriteRenderer>().sprite = Sprite::Load(sheet);
    const Vec2 fit = cell * Vec2(0.9F, 0.75F) * Sprite::unitsPerWorldUnit / sprite.box().size();
    picture.SetLocalScale(std::min({1.0F, fit.x, fit.y}));
    picture.SetPosition(center + Vec2(0, cell.y * 0.08F) - picture.Get<SpriteRenderer>()->bounds().center());

    Object& caption = Object::Create("Caption");
    caption.SetPosition(center - Vec2(0, cell.y * 0.4F));
    Text& label = caption.Add<Text>();
    label.text = Path(sheet).filename();
    label.size = 19;
}

/// A creature is a drawing that has clips.
void TourCreatures(Session& session, const Path& folder) {
    session.options().firstScene.clear();
    session.Restart();
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& name : Resources::ListBaked(".sheet.json")) {
        const Sheet& sheet = Sheet::Load(name);
        if (sheet.FindSequence("") && sheet.sequences.size() > 1) byFolder[Path(name).parent_path()].push_back(name);
    }
    for (const auto& [source, sheets] : byFolder) {
        std::string title = source;
        std::ranges::replace(title, '/', '.');
        for (int first = 0, page = 1; first < std::ssize(sheets); first += columns * rows, ++page) {
            session.Restart();
            if (!Camera::main()) Object::Create("Camera").Add<Camera>();
            Camera::main()->background = {0.13F, 0.45F, 0.68F, 1};
            for (int place = 0; place < columns * rows && first + place < std::ssize(sheets); ++place)
                AddToContactSheet(sheets[first + place], place);
            session.Shot(folder / fmt::format("Creatures.{}.{}.png", title, page));
        }
    }
}

}  // namespace

Problems Tour(const app::Options& options, const std::string& folder, const std::string& only) {
    constexpr std::string_view scenes = "scenes/";
    std::filesystem::create_directories(folder);
    Session session(options);
    Problems problems;
    for (const std::string& name : Resources::ListContent(".json")) {
        if (!name.starts_with(scenes) || name.find(only) == std::string::npos) continue;
        problems.Check(name, [&] {
            if (!Loader::IsAbstract(name)) TourScene(session, name.substr(scenes.size()), folder, problems);
        });
    }
    if (only.empty()) problems.Check("creatures", [&] { TourCreatures(session, folder); });
    return problems;
}

}  // namespace playtest
