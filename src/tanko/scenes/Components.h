#pragma once

namespace Tanko {

/// The menu, the hall of fame, the pet selection and the bonus round.
void RegisterSceneComponents();

}  // namespace Tanko
