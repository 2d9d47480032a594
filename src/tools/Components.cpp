/*
 * Registers the form and both games' developer components with the engine by type, leaving out the
 * bases that they share: a ButtonBar, for one, cannot be created by itself, since its SetSpeed is
 * pure virtual.
 */
#include "tools/Components.h"

#include "engine/content/Schema.h"
#include "tools/gulpa/LevelRows.h"
#include "tools/gulpa/ModifyParameterController.h"
#include "tools/gulpa/TestLevelController.h"
#include "tools/gulpa/TestingButton.h"
#include "tools/tanko/ModifyParameter.h"
#include "tools/tanko/TestingButton.h"

namespace Tools {

void RegisterComponents() {
    // Form::Open looks for this component on the object that it makes from its template.
    engine::Register<Form>();
    engine::Register<Tanko::TestingButton, Tanko::TestingGameplayPerformance, Tanko::ModifyParameter>();
    engine::Register<Gulpa::TestingButton, Gulpa::TestingGameplayPerformance, Gulpa::ModifyParameterController,
                     Gulpa::TestLevelController, Gulpa::TestingFishInfo, Gulpa::TestingRequirementFishInfo,
                     Gulpa::TestingBubbleInfo, Gulpa::TestingBombInfo>();
}

}  // namespace Tools
