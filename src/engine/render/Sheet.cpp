#include "engine/render/Sheet.h"

#include <filesystem>
#include <memory>

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

namespace engine {
namespace {

Bounds ReadBox(const Value& value) {
    const auto box = ReadBasic<Vec4>(value);
    return {{box.x, -box.y - box.w}, {box.x + box.z, -box.y}};
}

std::unique_ptr<Sheet> ReadSheet(const std::string& name) {
    const Value file = Resources::BakedJson(name + ".sheet");
    auto sheet = std::make_unique<Sheet>(Sheet{name, file["scale"].Float(), file["pages"].Int()});
    for (const auto& [key, value] : file["sequences"].Members()) {
        Sequence& sequence = sheet->sequences[key];
        sequence = {sheet.get(),
                    key.empty() ? name : name + "#" + key,
                    ReadBox(value["box"]),
                    ReadBasic<Vec4>(value["border"]),
                    value["seconds"].Float(),
                    value["loop"].Bool()};
        for (const Value& frame : value["frames"].Items()) {
            sequence.frames.push_back({frame["page"].Int(), ReadBasic<Vec4>(frame["rect"]), ReadBox(frame["area"])});
        }
        if (sequence.frames.empty()) value.Fail("has no frames");
    }
    return sheet;
}

}  // namespace

const Sheet& Sheet::Load(std::string_view name) {
    const Sheet* sheet = Find(name);
    if (!sheet) throw ContentError("there is no drawing " + Quoted(name));
    return *sheet;
}

const Sheet* Sheet::Find(std::string_view name) {
    static std::map<std::string, std::unique_ptr<Sheet>, std::less<>> sheets;
    auto known = sheets.find(name);
    if (known == sheets.end()) {
        std::error_code absent;
        const bool exists = std::filesystem::exists(Resources::BakedPath(name) + ".sheet.json", absent);
        known = sheets.emplace(name, exists ? ReadSheet(std::string(name)) : nullptr).first;
    }
    return known->second.get();
}

const Sequence* Sheet::FindSequence(std::string_view sequence) const {
    const auto found = sequences.find(sequence);
    return found == sequences.end() ? nullptr : &found->second;
}

}  // namespace engine
