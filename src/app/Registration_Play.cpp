/*
 * Adds the components of play to the table: the managers, the player and camera, the radar, the
 * field items and gates, and the camera's rotation triggers. Two classes called GameManager go in,
 * so one of them needs a name of its own.
 */
#include "app/Registration.h"

#include "base/Camera/FadeBuilding.h"
#include "base/Camera/GameCameraManager.h"
#include "base/GameDataManager_Sample.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationMover.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "game/ECS_System/TriggerRadarISystem.h"
#include "game/scene/CameraRotateEnveter_Horizontal.h"
#include "game/scene/CameraRotateEnveter_Vertical.h"
#include "game/scene/CameraRotateEventer_Disposable.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/GateController.h"
#include "game/scene/ItemSpwanPoint.h"
#include "game/scene/PlayerController.h"
#include "game/scene/ResourceManager.h"
#include "game/scene/TableManager.h"

void RegisterPlayComponents(engine::ComponentTypes& types)
{
    // This GameManager is the game's own. OrvaneBase is not opened with a using directive in this
    // function, since the plain name would then fit both classes and would not compile.
    types.Add<TableManager, GameDataManager, GameManager, ResourceManager>();
    types.Add<PlayerController, PlayerUnitController, GameCameraManager, FadeBuilding>();
    types.Add<TriggerRadarISystem>();
    types.Add<FieldItemController, ItemSpwanPoint, GateController>();
    // The spelling differs between these classes, `Enveter` in two and `Eventer` in the third, and
    // must be kept as it is.
    types.Add<CameraRotateEnveter_Horizontal, CameraRotateEnveter_Vertical, CameraRotateEventer_Disposable>();
    types.Add<GameDataManager_Sample>();
    // Its plain name is taken by the game's own manager.
    types.AddAs<OrvaneBase::GameManager>("OrvaneBase.GameManager");
}
