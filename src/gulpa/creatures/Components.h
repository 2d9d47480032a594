#pragma once

namespace Gulpa {

void RegisterCreatureComponents();

}  // namespace Gulpa
