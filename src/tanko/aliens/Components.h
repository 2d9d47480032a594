#pragma once

namespace Tanko {

void RegisterAlienComponents();

}  // namespace Tanko
