/*
 * Turns one drawing into bake jobs, one for each variant, and lets palettes add recoloured twins
 * to each job. A job renders and packs once, then saves that sheet under every name in its grades.
 * The palettes used go into the inputs along with the drawing's fingerprint, so a change to either
 * gives the job a new key.
 */
#include "bake/art/SheetJobs.h"

#include <memory>

#include "bake/art/Sheet.h"

namespace bake {
namespace {

/// Change this whenever the same drawing would bake differently, or caches will serve the old result.
constexpr std::string_view formatVersion = "sheet 2";

}  // namespace

std::vector<Palette> LoadPalettes(const Path& content) {
    std::vector<Palette> palettes;
    for (const std::string& file : ListFiles(content / "Palettes")) {
        Within("Palettes/" + file, [&] {
            const Json fields = ParseJson(ReadFile(content / "Palettes" / file));
            ExpectMembers(fields, {"from", "to", "hue", "saturation", "lightness", "tint"});
            Grade::From(fields);  // A faulty grade is this file's error, not that of every drawing.
            palettes.push_back(
                {fields.at("from").get<std::string>(), fields.at("to").get<std::string>(), fields.dump()});
        });
    }
    return palettes;
}

std::vector<Job> SheetJobs(const Path& content, const std::string& file, const std::vector<Palette>& palettes) {
    const auto drawing = std::make_shared<const Drawing>(content, content / file);
    if (drawing->sprites().empty()) return {};

    const std::string name = Path(file).replace_extension().generic_string();
    // The drawing's own name comes with a default grade.
    std::map<std::string, Grade> grades = {{name, {}}};
    std::string inputs = fmt::format("{}\n{}\n{}\n", formatVersion, name, drawing->Fingerprint());
    for (const Palette& palette : palettes) {
        // The slash keeps a palette for "Fish" away from "Fishing/rod".
        if (!name.starts_with(palette.from + "/")) continue;
        // From "Fish" to "Gold", "Fish/koi" becomes "Gold/koi".
        const std::string twin = palette.to + name.substr(palette.from.size());
        // A drawing that exists under the twin's name takes precedence over the recoloured one.
        if (std::filesystem::exists(content / (twin + ".svg"))) continue;
        grades[twin] = Grade::From(ParseJson(palette.definition));
        inputs += palette.definition;
    }

    std::vector<Job> jobs;
    for (const Variant& variant : drawing->Variants()) {
        const std::string suffix = variant.name.empty() ? "" : "@" + variant.name;
        // Captures by value, since the job runs after this function has returned; the jobs share
        // one drawing through its pointer.
        jobs.push_back({file + suffix, inputs + suffix, [=](const Path& folder) {
                            const Sheet sheet(Render(*drawing, variant), drawing->scale());
                            for (const auto& [sheetName, grade] : grades) sheet.Save(folder, sheetName + suffix, grade);
                        }});
    }
    return jobs;
}

}  // namespace bake
