#pragma once

namespace Gulpa {

void RegisterMenuComponents();

}  // namespace Gulpa
