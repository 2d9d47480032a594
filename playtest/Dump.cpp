/*
 * Turns the living object trees into one JSON text. DumpScene starts at the two roots, whose
 * children become the top entries, and AppendChildren walks down from there, nesting each object's
 * children inside it. ComponentsOf adds the fields that each component type's description can
 * dump.
 */
#include "playtest/Dump.h"

#include <nlohmann/json.hpp>

#include "engine/content/Description.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

/// By way of its shortest text, so that 0.1 does not show as 0.10000000149.
Json Number(float value) { return std::isfinite(value) ? Json::parse(engine::ToText(value)) : Json(); }

Json Point(Vec2 point) { return Json::array({Number(point.x), Number(point.y)}); }

Json ComponentsOf(const engine::Object& object) {
    Json components = Json::object();
    for (const auto& component : object.components()) {
        const engine::ComponentType& type = component->type();
        std::string key = type.name;
        // Keys must be unique, or a second component of a type would overwrite the first: the
        // second gets "#2" after its name, the third "#3".
        for (int n = 2; components.contains(key); ++n) key = type.name + "#" + std::to_string(n);
        components[key] = Json::parse(type.description->Dump(component.get()));
    }
    return components;
}

void AppendChildren(const engine::Object& parent, Json& list) {
    for (const auto& object : parent.childList()) {
        Json children = Json::array();
        AppendChildren(*object, children);
        // The screen position is null while there is no main camera to project with.
        list.push_back({{"name", object->name},
                        {"active", object->active()},
                        {"tag", object->tag},
                        {"position", Point(object->position())},
                        {"screen", engine::Camera::main() ? Point(Session::PixelOf(object->position())) : Json()},
                        {"components", ComponentsOf(*object)},
                        {"children", std::move(children)}});
    }
}

}  // namespace

std::string DumpScene() {
    Json objects = Json::array();
    AppendChildren(engine::Scenes::root(), objects);
    AppendChildren(engine::Scenes::keptRoot(), objects);
    const Json dump{{"scene", engine::Scenes::current()},
                    {"timeScale", Number(engine::Time::scale())},
                    {"objects", std::move(objects)}};
    // Invalid UTF-8 in a name is replaced; the default handler would throw and lose the whole
    // dump.
    return dump.dump(1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
