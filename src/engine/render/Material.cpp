/*
 * Reads a material from a table, or from the file that a text value names, by calling itself on
 * that file's content.
 */
#include "engine/render/Material.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

namespace engine {

Material Material::Read(const Value& value) {
    if (value.IsText()) {
        try {
            return Read(Resources::Json(value.Text()));
        } catch (const ContentError& error) {
            // Passes the message on through the value that named the file.
            value.Fail(error.what());
        }
    }
    value.AllowOnly({"_HSLAAdjust", "_FlashAmount", "_FlashColor", "_Color"});
    Material material;
    // Keys that are not given leave the defaults in place.
    if (const auto given = value.Find("_HSLAAdjust")) material.hslaAdjust = ReadBasic<Vec4>(*given);
    if (const auto given = value.Find("_FlashAmount")) material.flashAmount = given->Float();
    if (const auto given = value.Find("_FlashColor")) material.flashColor = ReadBasic<Color>(*given);
    if (const auto given = value.Find("_Color")) material.color = ReadBasic<Color>(*given);
    return material;
}

}  // namespace engine
