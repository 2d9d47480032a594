/*
 * Makes the component classes of the pets known to the engine, through one function that names
 * them all. The classes can only be described to the engine by type, so the headers are included
 * here.
 */
#include "tanko/pets/Components.h"

#include "engine/content/Schema.h"
#include "tanko/pets/Ball.h"
#include "tanko/pets/Bomb_AttackAlien.h"
#include "tanko/pets/Borrim.h"
#include "tanko/pets/Corva.h"
#include "tanko/pets/Davlo.h"
#include "tanko/pets/Dorbel.h"
#include "tanko/pets/Ebrun.h"
#include "tanko/pets/EbrunPunch.h"
#include "tanko/pets/Folgar.h"
#include "tanko/pets/Garvoth.h"
#include "tanko/pets/Harro.h"
#include "tanko/pets/Hemrick.h"
#include "tanko/pets/Kavim.h"
#include "tanko/pets/KavimTransformButton.h"
#include "tanko/pets/Kettu.h"
#include "tanko/pets/Luppa.h"
#include "tanko/pets/Lurenna.h"
#include "tanko/pets/Melbin.h"
#include "tanko/pets/Mippet.h"
#include "tanko/pets/Movrik.h"
#include "tanko/pets/Ornak.h"
#include "tanko/pets/Pavena.h"
#include "tanko/pets/Pertwick.h"
#include "tanko/pets/Quessa.h"
#include "tanko/pets/Sollen.h"
#include "tanko/pets/Tessik.h"
#include "tanko/pets/Yostik.h"
#include "tanko/pets/Zidel.h"

namespace Tanko {

void RegisterPetComponents() {
    // ContactFighter is not in the list: it is abstract, as strikeDamage has no body there, and
    // serves only as a base.
    engine::Register<Borrim, Quessa, Davlo, Melbin, Kettu, Ornak, Luppa, Tessik, Folgar, Hemrick, Pavena, Dorbel,
                     Yostik, Harro, Pertwick, Corva, Zidel, Movrik, Lurenna, Kavim, Sollen, Garvoth, Mippet, Ebrun>();
    // Ball and Bomb_AttackAlien are plain components, not kinds of Pet_Fish.
    engine::Register<Ball, Bomb_AttackAlien, EbrunPunch, KavimTransformButton>();
}

}  // namespace Tanko
