#pragma once

namespace Tanko {

void RegisterPetComponents();

}  // namespace Tanko
