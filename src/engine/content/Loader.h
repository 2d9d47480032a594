#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/physics/LayerTable.h"
#include "engine/render/Palette.h"
#include "engine/scene/Template.h"

namespace engine {

struct Template::Entry {
    std::string name;
    std::unique_ptr<Object> object;
};

/// Builds object trees from scene and template files, strictly: whatever is wrong throws a `ContentError`.
class Loader {
public:
    /// A scene on which nothing has run yet.
    struct Scene {
        std::unique_ptr<Object> root;
        LayerTable layers;
        Palette palette;
    };

    static bool HasFile(std::string_view name);
    static bool HasScene(std::string_view name);
    /// A scene marked abstract gives an empty root.
    static Scene BuildScene(std::string_view name);
    /// Reads a scene's files, on any thread, so that building it is quick.
    static void ReadAhead(const std::string& scene);

    static Template FindTemplate(std::string_view name);
    static std::unique_ptr<Object> BuildTemplate(const std::string& name);
    /// Builds a template to see that it is sound; null for an abstract one.
    static std::unique_ptr<Object> CheckTemplate(const std::string& name);
    static bool IsAbstract(const std::string& name);

    /// Forgets the files, and what was written to templates.
    static void Reset();
};

}  // namespace engine
