#pragma once

namespace Tanko {

void RegisterPocketComponents();

}  // namespace Tanko
