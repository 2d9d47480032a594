/*
 * Takes a play-test session through the content's scenes and calls a stop for each thing worth a
 * picture: the scene itself, the hidden panels in it, and the panels that hooks fill through play.
 * WalkTour picks the scenes and leaves to its caller what a stop does; Tour makes each stop a
 * screenshot and, on a full tour, adds contact sheets of the creatures. The scenes share one
 * session, so the data folder is put back after the filled panels. Problems are gathered per
 * scene, panel or state and returned together.
 */
#include <fmt/format.h>

#include <filesystem>
#include <optional>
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
#include "playtest/TemporaryFolder.h"

namespace playtest {
namespace {

using namespace engine;
using Path = std::filesystem::path;

constexpr float secondsToStart = 5;  ///< For the app to sign in and read its saves.
constexpr float secondsToSettle = 1.5F;
constexpr float secondsToOpen = 0.6F;
constexpr int columns = 8, rows = 4;

// Only an object that is itself switched off counts, and it needs children. An image that blocks
// is enough; without one, the name must contain "Panel".
bool IsPanel(const Object& object) {
    if (object.activeSelf() || !object.rect() || object.childCount() == 0) return false;
    const auto* image = object.Lookup<Image>();
    return (image && image->blocks) || object.name.find("Panel") != std::string::npos;
}

/// Shows each hidden panel under an object in turn, and the panels within it.
/// The panels in `staged` are left to their own states.
void TourPanels(Session& session, Ref<Object> object, const std::string& prefix, const std::set<std::string>& staged,
                std::set<std::string>& taken, const TourStop& stop, Problems& problems) {
    for (const Ref<Object>& child : object->children()) {
        if (!child) continue;
        if (!IsPanel(*child)) {
            // A visible object adds nothing to the name: a hidden panel Shop under a visible
            // Canvas in scene Level is "Level.Shop". A hidden object that is no panel is passed
            // over with all that it holds.
            if (child->active()) TourPanels(session, child, prefix, staged, taken, stop, problems);
            continue;
        }
        std::string name = prefix + "." + child->name;
        if (staged.contains(name)) continue;
        // Siblings may share a name, and a picture must not overwrite another: the second
        // "Level.Panel" becomes "Level.Panel2", the third "Level.Panel3".
        for (int n = 2; !taken.insert(name).second; ++n) name = fmt::format("{}.{}{}", prefix, child->name, n);
        problems.Check(child->path(), [&] {
            child->SetActive(true);
            session.Run(secondsToOpen);
            stop(session, name);
        });
        // The panel's own scripts may have destroyed it while frames ran, so the reference is
        // tested again, here and after the inner panels.
        if (!child) continue;
        // Inner panels are toured while this one is still shown; it is hidden afterwards so that
        // it does not cover the next.
        TourPanels(session, child, name, staged, taken, stop, problems);
        if (child) child->SetActive(false);
    }
}

void TourScene(Session& session, const std::string& scene, const TourStop& stop, Problems& problems) {
    // What a state saves, such as a won level, stays out of the pictures that follow.
    std::optional<TemporaryFolder> kept;
    const auto restore = [&] {
        // Nothing is kept until the filled panels are due, so earlier restarts leave the data
        // folder as it is.
        if (!kept) return;
        const Path data = session.options().dataFolder;
        std::filesystem::remove_all(data);
        std::filesystem::copy(kept->path(), data, std::filesystem::copy_options::recursive);
    };
    const auto enter = [&](const TourState* state = nullptr) {
        session.Restart(restore);
        // The first scene comes up with the restart. Any other is loaded only once the app has had
        // its time to start and the set-ups have run.
        if (scene == session.options().firstScene) return;
        session.Run(secondsToStart);
        for (const auto& setUp : hooks().tourSetUps) setUp(session, scene);
        if (state) state->prepare();
        session.LoadScene(scene);
    };
    const auto settle = [&] {
        for (const auto& warmUp : hooks().tourWarmUps) session.Run(warmUp(scene));
    };
    const auto hasLeft = [&] { return Scenes::current() != scene; };
    enter();
    const long entered = session.frame();
    // A scene that gives way to another within the settling time is a passing one. It gets a
    // single picture and no tour of its panels.
    const bool passing = session.RunUntil(hasLeft, secondsToSettle);
    if (passing) {  // A loading screen is caught half-way.
        // The first visit only measures. If the scene left after 40 frames, it is entered again
        // and pictured after 20.
        const auto frames = static_cast<int>(session.frame() - entered);
        enter();
        session.Frames(frames / 2);
    } else {
        settle();
    }
    stop(session, scene);
    if (passing) return;

    // A panel that is filled in play is pictured filled, each in a scene of its own, as bringing it up changes it.
    std::vector<const TourState*> states;
    std::set<std::string> staged, taken;
    for (const TourState& state : hooks().tourStates) {
        if (!state.isIn(scene)) continue;
        states.push_back(&state);
        // The name is built as TourPanels builds it, scene first, so that the two match and the
        // panel is not also pictured unfilled.
        staged.insert(scene + "." + state.panel);
    }
    TourPanels(session, Scenes::root(), scene, staged, taken, stop, problems);
    if (states.empty()) return;
    // The copy is taken after the plain panels are done, so each state starts from the saves as
    // they stand here.
    session.Restart([&] {
        kept.emplace();
        std::filesystem::copy(session.options().dataFolder, kept->path(), std::filesystem::copy_options::recursive);
    });
    for (const TourState* state : states) {
        const std::string name = scene + "." + state->panel;
        problems.Check(name, [&] {
            enter(state);
            if (!session.RunUntil([&] { return !hasLeft(); }, secondsToSettle)) session.Fail("the scene did not open");
            settle();
            state->reach(session);
            session.Run(secondsToOpen);
            stop(session, name);
        });
    }
    // Undoes what the last state saved, as the next scene goes on in the same session.
    session.Restart(restore);
}

void AddToContactSheet(const std::string& sheet, int place) {
    const Bounds view = Camera::main()->view();
    const Vec2 cell = view.size() / Vec2(columns, rows);
    // Places run from the top left, row by row, while y points up. Place 10 is column 2 of row 1,
    // so its centre lies 2.5 cells right of the view's left edge and 1.5 below its top.
    const Vec2 center =
        Vec2(view.min.x, view.max.y) + cell * (Vec2(place % columns, -(place / columns)) + Vec2(0.5F, -0.5F));

    Object& picture = Object::Create(sheet);
    const Sprite sprite = picture.Add<SpriteRenderer>().sprite = Sprite::Load(sheet);
    // A drawing gets at most 0.9 of the cell's width and 0.75 of its height. The scale never
    // exceeds 1, so small drawings keep their size.
    const Vec2 fit = cell * Vec2(0.9F, 0.75F) * Sprite::unitsPerWorldUnit / sprite.box().size();
    picture.SetLocalScale(std::min({1.0F, fit.x, fit.y}));
    // The bounds are read after scaling, and their centre is taken off because a sprite's origin
    // need not be its middle. The picture sits a little high to leave room for the caption.
    picture.SetPosition(center + Vec2(0, cell.y * 0.08F) - picture.Get<SpriteRenderer>()->bounds().center());

    Object& caption = Object::Create("Caption");
    caption.SetPosition(center - Vec2(0, cell.y * 0.4F));
    Text& label = caption.Add<Text>();
    label.text = Path(sheet).filename();
    label.size = 19;
}

/// A creature is a drawing that has clips.
void TourCreatures(Session& session, const Path& folder) {
    // Without a first scene each restart gives an empty world, which also clears the page before.
    session.options().firstScene.clear();
    session.Restart();
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& name : Resources::ListBaked(".sheet.json")) {
        const Sheet& sheet = Sheet::Load(name);
        if (sheet.FindSequence("") && sheet.sequences.size() > 1) byFolder[Path(name).parent_path()].push_back(name);
    }
    for (const auto& [source, sheets] : byFolder) {
        std::string title = source;
        // A slash would make the title a path into a folder that does not exist.
        std::ranges::replace(title, '/', '.');
        // A page holds 32 drawings, so a folder with 70 fills two pages and puts 6 on a third.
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

Problems WalkTour(const app::Options& options, const std::string& only, const TourStop& stop) {
    constexpr std::string_view scenes = "scenes/";
    Session session(options);
    Problems problems;
    for (const std::string& name : Resources::ListContent(".json")) {
        // The filter is a plain substring of the whole content name, and an empty one matches
        // every scene.
        if (!name.starts_with(scenes) || name.find(only) == std::string::npos) continue;
        problems.Check(name, [&] {
            if (!Loader::IsAbstract(name)) TourScene(session, name.substr(scenes.size()), stop, problems);
        });
    }
    return problems;
}

Problems Tour(const app::Options& options, const std::string& folder, const std::string& only) {
    std::filesystem::create_directories(folder);
    Problems problems = WalkTour(options, only, [&](Session& session, const std::string& stop) {
        session.Shot(Path(folder) / (stop + ".png"));
    });
    // Creatures belong to no scene, so a tour narrowed by name leaves them out. The session that
    // walked the scenes has ended before this one is made.
    if (only.empty()) {
        Session session(options);
        problems.Check("creatures", [&] { TourCreatures(session, folder); });
    }
    return problems;
}

}  // namespace playtest
