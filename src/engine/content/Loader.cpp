#include "engine/content/Loader.h"

#include <filesystem>
#include <map>

#include "engine/content/Fields.h"
#include "engine/content/Json.h"
#include "engine/content/Resources.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

std::string SceneFile(std::string_view name) { return "scenes/" + std::string(name); }

Value Expanded(const std::string& name) {
    const auto tree = ExpandObjectFile(name);
    return {tree, tree.get(), name + ".json"};
}

/// The table in the template's folder or the nearest one above it.
LayerTable LayersNear(std::string name) {
    for (size_t slash = name.rfind('/'); slash != std::string::npos; slash = name.rfind('/')) {
        name.resize(slash);
        if (Loader::HasFile(name + "/Layers")) return LayerTable::Load(name + "/Layers");
    }
    return {};
}

/// Makes all objects and components first, and then reads the fields, whose references may point anywhere.
class Builder {
public:
    explicit Builder(const LayerTable& layers) : layers_(layers) {}

    std::unique_ptr<Object> Build(const Value& value) {
        auto tree = Shape(value);
        for (const auto& [component, fields] : unread_)
            component->type().description->Read(component, fields, &component->object());
        Lifecycle::FitRects(*tree);
        return tree;
    }

private:
    std::unique_ptr<Object> Shape(const Value& value) {
        auto object = Lifecycle::MakeObject("");
        for (const auto& [key, member] : value.Members()) {
            if (key == "children" || key == "abstract" || key == "Scene") continue;
            if (!ReadProperty(*object, key, member)) AddComponent(*object, key, member);
        }
        if (const auto children = value.Find("children")) {
            for (const Value& child : children->Items()) Lifecycle::AppendChild(*object, Shape(child));
        }
        return object;
    }

    bool ReadProperty(Object& object, std::string_view key, const Value& value) const {
        if (key == "name") {
            object.name = value.Text();
        } else if (key == "tag") {
            object.tag = value.Text();
        } else if (key == "layer") {
            object.layer = layers_.ReadLayer(value);
        } else if (key == "active") {
            Lifecycle::SetActiveQuietly(object, value.Bool());
        } else if (key == "position") {
            object.SetAnchoredPosition(ReadBasic<Vec2>(value));
        } else if (key == "rotation") {
            object.SetLocalRotation(value.Float());
        } else if (key == "scale") {
            object.SetLocalScale(ReadBasic<Vec2>(value));
        } else {
            return false;
        }
        return true;
    }

    void AddComponent(Object& object, const std::string& key, const Value& fields) {
        const ComponentType* type = Registry::Find(key.substr(0, key.find('#')));
        if (!type) fields.Fail("unknown key");
        if (!type->create) fields.Fail("this class is abstract");
        unread_.emplace_back(&Lifecycle::AppendComponent(object, *type), fields);
    }

    const LayerTable& layers_;
    std::vector<std::pair<Component*, Value>> unread_;
};

template <class Entry>
auto& Templates() {
    static auto& entries = *new std::map<std::string, Entry, std::less<>>;  // Never destroyed: statics name templates.
    return entries;
}

}  // namespace

bool Loader::HasFile(std::string_view name) {
    std::error_code absent;
    return std::filesystem::is_regular_file(Resources::ContentPath(name) + ".json", absent);
}

bool Loader::HasScene(std::string_view name) { return HasFile(SceneFile(name)); }

bool Loader::IsAbstract(const std::string& name) {
    const auto abstract = Expanded(name).Find("abstract");
    return abstract && abstract->Bool();
}

Loader::Scene Loader::BuildScene(std::string_view name) {
    Scene scene;
    if (IsAbstract(SceneFile(name))) return {Lifecycle::MakeObject(std::string(name))};
    const Value file = Expanded(SceneFile(name));
    if (const auto settings = file.Find("Scene")) {
        settings->AllowOnly({"layers", "palette"});
        try {
            if (const auto layers = settings->Find("layers")) scene.layers = LayerTable::Load(layers->Text());
            if (const auto palette = settings->Find("palette")) scene.palette = Palette::Load(palette->Text());
        } catch (const ContentError& error) {
            settings->Fail(error.what());
        }
    }
    scene.root = Builder(scene.layers).Build(file);
    return scene;
}

void Loader::ReadAhead(const std::string& scene) { ExpandObjectFile(SceneFile(scene)); }

Template Loader::FindTemplate(std::string_view name) {
    auto& entries = Templates<Template::Entry>();
    auto entry = entries.find(name);
    if (entry == entries.end()) {
        if (!HasFile(name)) throw ContentError("there is no template \"" + std::string(name) + "\"");
        entry = entries.emplace(name, Template::Entry{std::string(name)}).first;
    }
    Template found;
    found.entry_ = &entry->second;
    return found;
}

std::unique_ptr<Object> Loader::BuildTemplate(const std::string& name) {
    return Builder(LayersNear(name)).Build(Expanded(name));
}

std::unique_ptr<Object> Loader::CheckTemplate(const std::string& name) {
    return IsAbstract(name) ? nullptr : BuildTemplate(name);
}

void Loader::Reset() {
    for (auto& [name, entry] : Templates<Template::Entry>()) entry.object.reset();
    ForgetExpandedFiles();
}

}  // namespace engine
