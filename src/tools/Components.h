#pragma once

namespace Tools {

void RegisterComponents();

}  // namespace Tools
