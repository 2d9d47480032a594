#pragma once

namespace Gulpa {

void RegisterStageComponents();

}  // namespace Gulpa
