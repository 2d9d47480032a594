/*
 * Turns scene and template files into object trees, and can read the files of a scene beforehand.
 * `BuildScene` and `BuildTemplate` take a file's expanded tree, choose a layer table and give both
 * to a `Builder`, which makes the objects before it reads their fields. `ReadAhead` walks the same
 * expanded tree with a `Reader`, which builds nothing but follows the paths in it. Layer tables
 * and template entries stay in static maps; `Reset` empties the first but keeps the entries of the
 * second.
 */
#include "engine/content/Loader.h"

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "engine/audio/Sound.h"
#include "engine/content/Fields.h"
#include "engine/content/Json.h"
#include "engine/content/Resources.h"
#include "engine/render/Sheet.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

std::string SceneFile(std::string_view name) { return "scenes/" + std::string(name); }

Value Expanded(const std::string& name) {
    const auto tree = ExpandObjectFile(name);
    // The value shares ownership of the expanded tree, so it and the values found in it stay good
    // after `ForgetExpandedFiles`.
    return {tree, tree.get(), name + ".json"};
}

/// Tables once read, by their files' names.
std::map<std::string, LayerTable, std::less<>>& KnownLayers() {
    static std::map<std::string, LayerTable, std::less<>> tables;
    return tables;
}

const LayerTable& LayersNamed(const std::string& name) {
    const auto known = KnownLayers().find(name);
    // The right side of the assignment runs first, so a table that fails to load leaves no empty
    // entry behind. References into the map survive later insertions, but not `Reset`.
    return known != KnownLayers().end() ? known->second : KnownLayers()[name] = LayerTable::Load(name);
}

/// The table in the template's folder or the nearest one above it.
const LayerTable& LayersNear(std::string name) {
    static const LayerTable none;
    // For "Units/Tanks/Red" this tries "Units/Tanks/Layers" and then "Units/Layers". A name
    // without a slash gets the empty table.
    for (size_t slash = name.rfind('/'); slash != std::string::npos; slash = name.rfind('/')) {
        name.resize(slash);
        if (KnownLayers().contains(name + "/Layers") || Loader::HasFile(name + "/Layers"))
            return LayersNamed(name + "/Layers");
    }
    return none;
}

bool IsRegularFile(const std::string& path) {
    std::error_code absent;
    return std::filesystem::is_regular_file(path, absent);
}

/// Follows the resource paths in a scene's file to the files that building it and its first frames will read, and
/// reads them: templates are expanded, tables and drawings' sheets parsed, and short sounds decoded. A text is taken
/// for a path by the files that it names; whatever turns out not to be needed only costs the reading.
class Reader {
public:
    void Read(const std::string& scene) {
        Follow(*ExpandObjectFile(scene));
        while (!templates_.empty()) {
            // The name is moved out before the pop, since following the template may add more
            // names to the queue.
            const std::string name = std::move(templates_.front());
            templates_.pop_front();
            try {
                Follow(*ExpandObjectFile(name));
            } catch (const std::exception&) {
                // Not a template after all, or a broken one, which building it will report.
            }
        }
    }

private:
    void Follow(const JsonTree& tree) {
        if (tree.is_string()) return Consider(tree.get_ref<const std::string&>());
        if (tree.is_structured()) {
            for (const JsonTree& item : tree) Follow(item);
        }
    }

    static bool IsInFolder(std::string_view path, std::string_view folder) {
        // The folder must be a whole part of the path: "Animators/Walk" and "Tank/Animators/Walk"
        // match, "MyAnimators/Walk" does not.
        return path.starts_with(std::string(folder) + "/") ||
               path.find("/" + std::string(folder) + "/") != std::string::npos;
    }

    void Consider(const std::string& text) {
        // A text is remembered before it is followed, so templates that name each other are queued
        // once and the loop in `Read` ends.
        if (text.find('/') == std::string::npos || text.starts_with('/') || !seen_.insert(text).second) return;
        const std::string name = text.substr(0, text.find('#'));
        // What follows a '#' is cut off: "Tanks/Red#gun" leads to the sheet "Tanks/Red". A text
        // with a '#' counts as a sheet without a look at the disk; one without it needs a baked
        // sheet file.
        if (name != text || IsRegularFile(Resources::BakedPath(name + ".sheet.json"))) return ReadSheet(name);
        if (Loader::HasFile(name)) {
            if (IsInFolder(name, "Animators")) return ReadTable(name);
            if (name.ends_with("/Layers") || IsInFolder(name, "Palettes")) return ReadTable(name);
            return templates_.push_back(name);
        }
        Sound::ReadAhead(name);
    }

    /// A table that is read with its bases, but not expanded as an object.
    void ReadTable(const std::string& name) {
        // Has to be the very path that `Resources::Json` asks for, as kept trees are found by it.
        const std::string path = Resources::ContentPath(name + ".json");
        try {
            JsonTree tree = ParseJsonFile(path, path);
            // Bases are reached here too, because the text of "extends" is followed like the
            // others. This has to come before the tree is moved away.
            Follow(tree);
            KeepReadAhead(path, std::move(tree));
        } catch (const ContentError&) {
            // The reading proper says what is wrong.
        }
    }

    /// A sheet and the others in its folder, among which scripts may choose, as they do variants such as NAME@gold.
    void ReadSheet(const std::string& name) {
        Sheet::ReadAhead(name);
        const size_t slash = name.rfind('/');
        // The folder is listed once, however many of its sheets are named.
        if (!listedFolders_.insert(name.substr(0, slash)).second) return;
        constexpr std::string_view ending = ".sheet.json";
        std::error_code absent;
        for (const auto& entry :
             std::filesystem::directory_iterator(Resources::BakedPath(name.substr(0, slash)), absent)) {
            const std::string file = entry.path().filename().string();
            // With the name "Tanks/Red", a file "Blue.sheet.json" in that folder is read ahead as
            // "Tanks/Blue".
            if (file.ends_with(ending))
                Sheet::ReadAhead(name.substr(0, slash + 1) + file.substr(0, file.size() - ending.size()));
        }
    }

    std::set<std::string, std::less<>> seen_;
    std::deque<std::string> templates_;
    std::set<std::string> listedFolders_;
};

/// Makes all objects and components first, and then reads the fields, whose references may point anywhere.
class Builder {
public:
    explicit Builder(const LayerTable& layers) : layers_(layers) {}

    std::unique_ptr<Object> Build(const Value& value) {
        auto tree = Shape(value);
        // By now the whole tree stands, so a field can refer to an object that comes later in the
        // file. Components are read in the order in which they were made: an object's own before
        // those of its children.
        for (const auto& [component, fields] : unread_)
            component->type().description->Read(component, fields, &component->object());
        Lifecycle::FitRects(*tree);
        return tree;
    }

private:
    std::unique_ptr<Object> Shape(const Value& value) {
        auto object = Lifecycle::MakeObject("");
        for (const auto& [key, member] : value.Members()) {
            // These keys are neither properties nor components: children follow below, and
            // `IsAbstract` and `BuildScene` look at the other two.
            if (key == "children" || key == "abstract" || key == "Scene") continue;
            if (!ReadProperty(*object, key, member)) AddComponent(*object, key, member);
        }
        if (const auto children = value.Find("children")) {
            for (const Value& child : children->Items()) Lifecycle::AppendChild(*object, Shape(child));
        }
        return object;
    }

    // False means that the key is no property, and `Shape` then takes it for a component's class.
    // A known key with a wrong value throws instead.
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
        // Keys in a table are unique, so a suffix lets one object have several components of a
        // class: "Tanko.Food#2" finds "Tanko.Food".
        const ComponentType* type = Registry::Find(key.substr(0, key.find('#')));
        if (!type) fields.Fail("unknown key");
        // `TypeOf` sets `create` only for classes that can be made without arguments.
        if (!type->create) fields.Fail("this class is abstract");
        // Only noted here; `Build` reads the fields later. The value keeps its document alive
        // until then.
        unread_.emplace_back(&Lifecycle::AppendComponent(object, *type), fields);
    }

    // Held by reference, so the table must outlive the builder.
    const LayerTable& layers_;
    std::vector<std::pair<Component*, Value>> unread_;
};

template <class Entry>
auto& Templates() {
    static auto& entries = *new std::map<std::string, Entry, std::less<>>;  // Never destroyed: statics name templates.
    return entries;
}

}  // namespace

// An error while looking, such as a missing folder, counts as no file and does not throw.
bool Loader::HasFile(std::string_view name) {
    std::error_code absent;
    return std::filesystem::is_regular_file(Resources::ContentPath(name) + ".json", absent);
}

bool Loader::HasScene(std::string_view name) { return HasFile(SceneFile(name)); }

bool Loader::IsAbstract(const std::string& name) {
    // Looks at the expanded tree, so what counts is the mark that is left after bases and
    // overrides. No mark means false, and one that is not a bool throws.
    const auto abstract = Expanded(name).Find("abstract");
    return abstract && abstract->Bool();
}

Loader::Scene Loader::BuildScene(std::string_view name) {
    Scene scene;
    if (IsAbstract(SceneFile(name))) return {Lifecycle::MakeObject(std::string(name))};
    const Value file = Expanded(SceneFile(name));
    if (const auto settings = file.Find("Scene")) {
        settings->AllowOnly({"layers", "palette"});
        // A failure in one of these files is thrown again with the place in the scene that named
        // it, so the message shows both.
        try {
            // The scene gets its own copy of the table, which `Reset` does not touch.
            if (const auto layers = settings->Find("layers")) scene.layers = LayersNamed(layers->Text());
            if (const auto palette = settings->Find("palette")) scene.palette = Palette::Load(palette->Text());
        } catch (const ContentError& error) {
            settings->Fail(error.what());
        }
    }
    // The settings must be read before this, as the builder reads each "layer" by the scene's
    // table.
    scene.root = Builder(scene.layers).Build(file);
    return scene;
}

// Each call has its own reader, so calls share no queue and no list of seen texts.
void Loader::ReadAhead(const std::string& scene) { Reader().Read(SceneFile(scene)); }

Template Loader::FindTemplate(std::string_view name) {
    auto& entries = Templates<Template::Entry>();
    auto entry = entries.find(name);
    if (entry == entries.end()) {
        // Only the file's presence is checked, and only at the first request for the name. The
        // entry starts without an object.
        if (!HasFile(name)) throw ContentError("there is no template \"" + std::string(name) + "\"");
        entry = entries.emplace(name, Template::Entry{std::string(name)}).first;
    }
    Template found;
    // The found template points into the map, whose entries keep their addresses as others are
    // added.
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
    // Entries are emptied rather than erased, because templates that were handed out still point
    // to them.
    for (auto& [name, entry] : Templates<Template::Entry>()) entry.object.reset();
    KnownLayers().clear();
    ForgetExpandedFiles();
    DropReadAhead();
}

}  // namespace engine
