/*
 * Reads from JSON where a drawing's frames lie, into a table shared by all threads. Finding a
 * sheet looks in the table first and reads the file only when the name is not there; reading ahead
 * fills the same table beforehand. Entries are never removed or replaced, so the pointers and
 * references handed out stay good.
 */
#include "engine/render/Sheet.h"

#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

namespace engine {
namespace {

Bounds ReadBox(const Value& value) {
    const auto box = ReadBasic<Vec4>(value);
    // The file counts y downwards from the box's top: {-10, -40, 20, 50} becomes -10 to 10 across
    // and -10 to 40 up.
    return {{box.x, -box.y - box.w}, {box.x + box.z, -box.y}};
}

std::unique_ptr<Sheet> ReadSheet(const std::string& name) {
    const Value file = Resources::BakedJson(name + ".sheet");
    // On the heap from the start, as each sequence keeps the sheet's address.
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
        // `Sprite::Load` picks frame 0 without looking, so a sequence needs at least one.
        if (sequence.frames.empty()) value.Fail("has no frames");
    }
    return sheet;
}

/// Every sheet looked for, or null where there is none. Sheets read ahead come in from other threads.
struct {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Sheet>, std::less<>> sheets;
} known;

std::unique_ptr<Sheet> ReadIfThere(std::string_view name) {
    std::error_code absent;
    const bool exists = std::filesystem::exists(Resources::BakedPath(name) + ".sheet.json", absent);
    return exists ? ReadSheet(std::string(name)) : nullptr;
}

}  // namespace

const Sheet& Sheet::Load(std::string_view name) {
    const Sheet* sheet = Find(name);
    if (!sheet) throw ContentError("there is no drawing " + Quoted(name));
    return *sheet;
}

const Sheet* Sheet::Find(std::string_view name) {
    {
        const std::scoped_lock lock(known.mutex);
        if (const auto found = known.sheets.find(name); found != known.sheets.end()) return found->second.get();
    }
    auto sheet = ReadIfThere(name);
    const std::scoped_lock lock(known.mutex);
    // The lock is let go while the file is read, so another thread may have added this name
    // meanwhile; its sheet then stays and this one is dropped. A null is stored too, so that a
    // missing drawing is not looked for on disk again.
    return known.sheets.try_emplace(std::string(name), std::move(sheet)).first->second.get();
}

void Sheet::ReadAhead(std::string_view name) {
    {
        const std::scoped_lock lock(known.mutex);
        if (known.sheets.contains(name)) return;
    }
    std::unique_ptr<Sheet> sheet;
    try {
        sheet = ReadIfThere(name);
    } catch (const ContentError&) {
        return;  // Finding it says what is wrong.
    }
    const std::scoped_lock lock(known.mutex);
    known.sheets.try_emplace(std::string(name), std::move(sheet));
}

const Sequence* Sheet::FindSequence(std::string_view sequence) const {
    const auto found = sequences.find(sequence);
    return found == sequences.end() ? nullptr : &found->second;
}

}  // namespace engine
