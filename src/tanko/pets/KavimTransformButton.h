#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// The button for one form on Kavim's panel.
class KavimTransformButton : public Component {
public:
    PetName petName = PetName::Kavim;

    static void Describe(Schema<KavimTransformButton>& schema);

    void _TransformPet();

protected:
    void OnFirstFrame() override;
};

}  // namespace Tanko
