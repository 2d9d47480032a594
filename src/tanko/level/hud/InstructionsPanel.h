#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// One page of a tutorial.
class InstructionsPanel : public Component {
public:
    Template nextPanel;
    bool pauseMusic = false;

    static void Describe(Schema<InstructionsPanel>& schema);

    void _Close();
    void _Next();
    void _ReplayBGMusic();

protected:
    void OnFirstFrame() override;
};

}  // namespace Tanko
