/*
 * Hands EnumType the enumerations that are to be found by name. The calls take no object, so what
 * they register is held by EnumType itself and not by one Game.
 */
#include "app/Registration.h"

#include "base/BaseUtility/OrvaneInterstitialAdsController.h"
#include "base/BaseUtility/OrvaneRequestReviewController.h"
#include "base/Utility/EnumType.h"
#include "framework/DataMaker/Scripts/DataAsset.h"
#include "framework/GameSetting.h"
#include "game/Data/GameEnums.h"
#include "game/scene/PlayerUnitController.h"

void RegisterEnumerations()
{
    using namespace OrvaneBase;
    EnumType::Register<PlayerState, WeaponType, WeaponDetailType, PlayerStatType, FieldItemType, DropItemType,
                       ZombieType, EffectType, eTrackAdsType, SfxType, BgmType>();
    // These enumerations are nested in their controllers, so each needs its class's name in front;
    // the using directive opens only the namespace.
    EnumType::Register<OrvaneInterstitialAdsController::eAdsType, OrvaneRequestReviewController::eConditionType>();
    EnumType::Register<GameSetting::Target, GameSetting::OSType, SourceType, CellDetectMode, JsonHelper::ParseType,
                       JsonHelper::FieldNamingPolicy>();
}
