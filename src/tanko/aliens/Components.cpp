/*
 * Registers the alien component types with the engine, in four calls grouped by kind. The calls
 * name the types as template arguments, so a type added to one of them also needs its header among
 * the includes here.
 */
#include "tanko/aliens/Components.h"

#include "engine/content/Schema.h"
#include "tanko/aliens/Dravoloth.h"
#include "tanko/aliens/DravolothParts.h"
#include "tanko/aliens/DravolothSeparatedHead.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/aliens/EnergyBall.h"
#include "tanko/aliens/FinalBossFish.h"
#include "tanko/aliens/FinalBossSceneController.h"
#include "tanko/aliens/FloorShooter.h"
#include "tanko/aliens/Haldrex.h"
#include "tanko/aliens/Krovax.h"
#include "tanko/aliens/Missile.h"
#include "tanko/aliens/Pizza.h"
#include "tanko/aliens/Quorlix.h"
#include "tanko/aliens/RandomAlienSlot.h"
#include "tanko/aliens/Thurnok.h"
#include "tanko/aliens/Wobbel.h"
#include "tanko/aliens/Zones.h"

namespace Tanko {

void RegisterAlienComponents() {
    engine::Register<EnemiesSpawner, RandomAlienSlot, Enemies, Krovax, MiniKrovax, Thurnok, Haldrex, Wobbel, Pizza>();
    engine::Register<Zentrak, Vandrel, Missile, EnergyBall, EnergyBallLv2, Quorlix, MiniSquid>();
    // DravolothPart is not in the list: it is the shared base, and its two subclasses,
    // DravolothHead and DravolothBody, are registered instead.
    engine::Register<Dravoloth, DravolothHead, DravolothBody, DravolothSeparatedHead, DravolothSkillEffect>();
    engine::Register<ShieldZone, AttractZone, FinalBossSceneController, FinalBossFish>();
}

}  // namespace Tanko
