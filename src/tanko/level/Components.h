#pragma once

namespace Tanko {

void RegisterLevelComponents();

}  // namespace Tanko
