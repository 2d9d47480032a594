#include "engine/render/Drawable.h"

#include "engine/content/Schema.h"

namespace engine {

void Drawable::Describe(Schema<Drawable>& schema) { ENGINE_FIELDS(schema, color, material, sortingLayer, order); }

}  // namespace engine
