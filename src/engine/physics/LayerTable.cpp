/*
 * Reads a JSON resource into a table of layer names and of the layers that meet. All names are
 * read before the pairs, which may use them.
 */
#include "engine/physics/LayerTable.h"

#include "engine/content/Resources.h"

namespace engine {

LayerTable LayerTable::Load(const std::string& name) {
    const Value file = Resources::Json(name);
    file.AllowOnly({"names", "pairs"});
    LayerTable table;
    for (const auto& [layerName, number] : file["names"].Members()) table.names[layerName] = table.ReadLayer(number);
    for (const auto& [layerName, others] : file["pairs"].Members()) {
        if (!table.names.contains(layerName)) others.Fail("unknown layer");
        const int layer = table.names.at(layerName);
        for (const Value& item : others.OneOrMany()) {
            const int other = table.ReadLayer(item);
            // Both directions are set, since the contact search tests only one: pairing 2 with 5
            // sets bit 5 in meets[2] and bit 2 in meets[5].
            table.meets[layer] |= MaskOf(other);
            table.meets[other] |= MaskOf(layer);
        }
    }
    return table;
}

int LayerTable::ReadLayer(const Value& value) const {
    if (value.IsText()) {
        if (!names.contains(value.Text())) value.Fail("unknown layer \"" + value.Text() + "\"");
        return names.at(value.Text());
    }
    // Layers index the meets array and shift a 32-bit mask, so neither may go beyond 31.
    if (value.Int() < 0 || value.Int() >= layerCount) value.Fail("a layer is 0 to 31");
    return value.Int();
}

}  // namespace engine
