/*
 * Runs the pause panel, which IsPlayingGame turns into a settings panel in the lobby. Opening it
 * freezes the game in both cases, so each way out has to thaw it again. The sound switch lives in
 * the saved progress, and the button only mirrors it.
 */
#include "game/scene/UIManager.h"

#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "game/scene/Freeze.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/SoundManager.h"

using namespace engine;

void UIManager::OnClickPauseBtn()
{
    const GameManager& game = *GameManager::Instance();
    PausePanel->SetActive(true);
    Pause_Title->SetValue(game.IsPlayingGame ? "PAUSE" : "SETTING");
    Pause_ExitText->SetValue(game.IsPlayingGame ? "GIVE UP" : "CLOSE");
    Pause_PlayBtn->SetActive(game.IsPlayingGame);
    Pause_LobbyOnly->SetActive(!game.IsPlayingGame);
    Pause_SectorNumber->Object().SetActive(game.IsPlayingGame);
    // The sector is read only during a run; in the lobby its text is hidden.
    if (game.IsPlayingGame)
        Pause_SectorNumber->SetValue("SECTOR " + Culture::Get().Format(game.CurrentSectorData->SECTOR_LEVEL));

    SoundManager::Instance()->OnStopFlameThrower();
    ShowSoundSwitch();
    SoundManager::Instance()->OnPlaySFX(SfxType::UI_Button);
    FreezeGame();
}

void UIManager::OnClickPauseClose()
{
    ThawGame();
    PausePanel->SetActive(false);
    SoundManager::Instance()->OnPlaySFX(SfxType::UI_Button);
}

// In the lobby the same button just closes the panel. In a run it gives up and goes back to the
// lobby.
void UIManager::OnClickGoHomeFromPause()
{
    GameManager& game = *GameManager::Instance();
    if (!game.IsPlayingGame)
    {
        OnClickPauseClose();
        return;
    }
    ThawGame();
    TimerSwitch = false;
    // Giving up keeps the run's gold, which is written to the progress before OnGameInitialize is
    // called.
    GameDataManager::Instance()->SetGold(game.PlayerGold);
    game.OnGameInitialize();
    SoundManager::Instance()->OnChangeBMG(BgmType::BGM_Lobby);
    SoundManager::Instance()->OnPlaySFX(SfxType::UI_Button);
}

void UIManager::OnClickSoundControl()
{
    GameDataManager& progress = *GameDataManager::Instance();
    // Flipped first, because the sprite and the music below both read the new value.
    progress.SetSoundSwitch(!progress.SoundSwitch());
    ShowSoundSwitch();
    SoundManager::Instance()->OnControl_BGM(progress.SoundSwitch());
    SoundManager::Instance()->OnPlaySFX(SfxType::UI_Button);
}

void UIManager::ShowSoundSwitch()
{
    Pause_Sound->Sprite = GameDataManager::Instance()->SoundSwitch() ? Spr_SoundOn : Spr_SoundOff;
}

void UIManager::OnClickPrivacyPolicyBtn()
{
    Application::Get().Host.OpenUrl(PrivacyPolicyUrl);
}

void UIManager::SetIndicator(bool enable)
{
    if (Indicator_Panel)
        Indicator_Panel->SetActive(enable);
}

void UIManager::QUIT_GAME()
{
    Application::Get().Quit();
}
