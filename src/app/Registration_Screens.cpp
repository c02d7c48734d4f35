/*
 * Adds the components of the interface and the sound, with FPS_Debuger, to the table that the
 * scene loader uses.
 */
#include "app/Registration.h"

#include "engine/scene/ComponentTypes.h"
#include "game/scene/FPS_Debuger.h"
#include "game/scene/MasterVolumeToggleEx.h"
#include "game/scene/SoundManager.h"
#include "game/scene/UIManager.h"

void RegisterScreenComponents(engine::ComponentTypes& types)
{
    types.Add<UIManager, UpgradeUIManager, WeaponUIManager, ZombieHpBar>();
    types.Add<SoundManager, MasterVolumeToggleEx, FPS_Debuger>();
}
