/*
 * Runs the parts of the UI that all screens share: start-up, the per-frame update, panel
 * switching, short number texts and placing widgets over world positions. Start-up is split,
 * because a routine has to wait for the squad's health and for the ECS tuning data, while the
 * frame update already follows the screen size and the run timer.
 */
#include "game/scene/UIManager.h"

#include "engine/core/Culture.h"
#include "engine/ecs/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTweens.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/scene/Freeze.h"
#include "game/scene/PlayerController.h"
#include "game/scene/ResourceManager.h"
#include "game/scene/TableManager.h"

using namespace engine;

namespace
{

struct Magnitude
{
    int Threshold;
    float Factor;
    std::string_view Format, Suffix;
};

// Largest threshold first, because WriteShort takes the first entry that the value reaches.
constexpr std::array Magnitudes{
    Magnitude{1'000'000'000, 1e-9f, "N1", "B"},
    Magnitude{1'000'000, 1e-6f, "F1", "M"},
    Magnitude{1'000, 1e-3f, "F1", "K"},
};

// Builds the result in the caller's buffer and returns a reference to it, valid until the next
// call with that buffer. Negative values are written in full, without a suffix. Values below 1,000
// are rounded down, so 999.9 gives 999, while 1,500 is scaled by 0.001 and gets a K.
template <class Number>
const std::string& WriteShort(Number value, std::string& text)
{
    const Culture& culture = Culture::Get();
    text.clear();
    if (value < 0)
        return text.append(culture.Format(value, "N1"));
    for (const auto& [threshold, factor, format, suffix] : Magnitudes)
        if (value >= static_cast<Number>(threshold))
            return text.append(culture.Format(static_cast<float>(value) * factor, format)).append(suffix);
    return text.append(culture.Format(FloorToInt(static_cast<float>(value))));
}

} // namespace

void UIManager::OnCreate()
{
    MonoSingleton::OnCreate();
    EnableLoadingUI(true);
    // The camera may not have been enabled yet.
    MainCam = Camera::Main() ? Camera::Main() : Scene::Get().FindFirst<Camera>();
}

void UIManager::OnStart()
{
    RemainTime = 0;
    TimerSwitch = false;
    // Recorded here so that the first update does not take the starting size for a change.
    screenSize_ = Screen::Get().Size;
    StartRoutine(CoInit());
    DisposeZombieHpBar();
}

void UIManager::OnUpdate()
{
    FollowScreenSize();
    if (TimerSwitch)
        CountDown();
}

Routine UIManager::CoInit()
{
    // Health stays at zero until the squad is set up, and the health display below needs the real
    // value.
    while (PlayerController::Instance()->UnitHP <= 0)
        co_await NextFrame;

    OnChangePlayerHP(true);
    for (const Handle<Text> text : UI_InGameEventTexts)
    {
        // Hidden before it enters the pool, so that no event text shows until something takes it
        // out.
        text->Object().SetActive(false);
        ResourceManager::Instance()->PooledEventTextQueue.Push(text);
    }

    GameManagerDataComponent* tuning = nullptr;
    while (!tuning)
    {
        // The singleton is looked up after the wait and used without another one in between, so
        // the pointer is not held across frames.
        co_await NextFrame;
        tuning = ecs::World::Get().Singleton<GameManagerDataComponent>();
    }
    tuning->PlayerTakeDamageCoolTime = TableManager::Instance()->PlayerTakeDamageCoolTime;
}

void UIManager::FollowScreenSize()
{
    // Stores the new size and compares the old one with it in a single step, so each change is
    // handled once.
    if (std::exchange(screenSize_, Screen::Get().Size) == Screen::Get().Size)
        return;
    if (GoLobbyPanel->IsActiveSelf())
        PlaceUnitBuyIcons();
    if (GoIngamePanel->IsActiveSelf())
        PlacePlayerHpBar();
}

void UIManager::EnableLoadingUI(bool enable)
{
    constexpr float FadeSeconds = 1.5f;
    if (enable)
    {
        ImgLoading->Object().SetActive(true);
        return;
    }
    TweenAlpha(*ImgLoading, 0, FadeSeconds).SetEase(Ease::Linear).OnComplete([this] {
        ImgLoading->Object().SetActive(false);
    });
}

void UIManager::OnAllPanelDisactive()
{
    for (const Handle<SceneObject> panel : {GoLobbyPanel, GoIngamePanel, Result_Panel, PausePanel})
        panel->SetActive(false);
    SetIndicator(false);
    CHEAT_PANEL->SetActive(false);
}

void UIManager::EndStandstill()
{
    // Either offer may be the open one, so both are hidden. IsOfferOpen reads these panels and is
    // false by the time the game thaws.
    Offer_ItemPanel->SetActive(false);
    Offer_WeaponPanel->SetActive(false);
    ThawGame();
}

std::string UIManager::GetCommaText(int data)
{
    return WriteShort(data, StringMaker);
}

std::string UIManager::GetCommaText(float data)
{
    return WriteShort(data, StringMaker);
}

Vec2 UIManager::ScreenPointOf(Vec3 worldPosition) const
{
    // Without a screen point, the widget goes a whole screen below and left of the origin: (-1920,
    // -1080) on a 1920 by 1080 screen.
    return MainCam->WorldToScreenPoint(worldPosition).value_or(-Screen::Get().Size);
}

void UIManager::PlaceOver(SceneObject& widget, Vec3 worldPosition) const
{
    SetScreenPosition(widget, ScreenPointOf(worldPosition));
}

const Asset<Sprite>& UIManager::IconOf(const TableWeaponData& weapon) const
{
    // The icons are stored in enum order starting from value 1, so value 3 uses entry 2.
    return SprWeaponIcons.at(static_cast<std::size_t>(weapon.WEAPON_DETAIL_TYPE) - 1);
}
