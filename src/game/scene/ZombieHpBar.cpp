#include "game/scene/ZombieHpBar.h"

#include "game/scene/UIManager.h"

using namespace engine;

void ZombieHpBar::OnCreate()
{
    // A bar that was hidden with its screen is created by the Init that first shows it.
    if (RectTrans)
        return;
    RectTrans = Object().GetComponent<Rect>();
    Dispose();
}

void ZombieHpBar::Init(const ZombieComponent& zombie)
{
    const Vec3 overTheHead{0, 4, 0};
    Owner = zombie;
    if (HpSlider)
        HpSlider->SetValue(zombie.CurrentHP / zombie.MaxHP);
    if (!RectTrans)
        RectTrans = Object().GetComponent<Rect>();
    UIManager::Instance()->PlaceOver(RectTrans->Object(), zombie.CurrentPosition + overTheHead);
    Object().MoveToLastSibling();
    Object().SetActive(true);
}
