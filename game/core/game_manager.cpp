/*
 * Runs the course of a level: startup, loading behind a fade, the win or loss, the screens after
 * it and the way to the next load. Most loads pass through StartLoading into the LoadLevel
 * routine, which calls LevelLoaded to reset the screens and then BeginAttempt to start playback
 * and recording. gameOver lets just the first verdict of a level count until LevelLoaded clears
 * it, and currentScene_ remembers what a restart loads again. Awake has to succeed first, because
 * it sets the levelsDATA pointer that the loading and analytics steps read.
 */
#include "game/core/game_manager.h"

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game_hooks.h"
#include "game/core/level_manager.h"
#include "game/core/res_manager.h"
#include "game/core/show.h"
#include "game/gameplay/pickups/chest.h"
#include "game/gameplay/water_fire/fire_manager.h"
#include "game/localization/language_manager.h"
#include "game/meta/collection_manager.h"
#include "game/meta/replay_recorder.h"
#include "game/meta/script_playback.h"
#include "game/meta/skin_manager.h"
#include "game/save/save_manager.h"
#include "game/services/native_ad.h"
#include "game/services/tamzor_ad_manager.h"
#include "game/services/tamzor_analytics_manager.h"
#include "game/services/tamzor_utils.h"
#include "game/ui/level/ads_loading_panel.h"
#include "game/ui/level/game_over_panel.h"
#include "game/ui/level/guide_panel.h"
#include "game/ui/level/setting_panel.h"
#include "game/ui/level/ui_main.h"
#include "game/ui/level/video_btn.h"
#include "game/ui/meta/model_panel.h"
#include "game/ui/meta/treasure_reward_panel.h"
#include "game/ui/meta/unlock_panel.h"

namespace rw {

RW_REGISTER_COMPONENT(GameManager);

namespace {

constexpr const char* kInterstitialId = "SarkonIV";
constexpr const char* kGameFinishTimes = "GAME_FINISH_TIMES";
constexpr const char* kOpeningScene = "scenes/Loading.json";

void ShowNativeAd() {
  if (auto* ad = NativeAd::Instance.Get()) ad->ShowNativeAd();
}
SoundManager* Sound() { return SoundManager::instance.Get(); }
void ButtonSound() {
  if (auto* s = Sound()) s->PlayerBtnSound();
}
void StopAllSound() {
  if (auto* s = Sound()) s->StopAllSound();
}
template <class I>
I* Hook(const Ref<GameObject>& object) {
  return object ? object->GetComponent<I>() : nullptr;
}

}  // namespace

void GameManager::Fields(FieldVisitor& v) {
  v("stageText", stageText);
  v("fadeAnim", fadeAnim);
  v("winScreen", winScreen);
  v("lostScreen", lostScreen);
  v("playerPictureRect", playerPictureRect);
  v("skinPanel", skinPanel);
  v("collectPanel", collectPanel);
  v("modelPanel", modelPanel);
  v("unlockPanel", unlockPanel);
  v("treasureRewardPanel", treasureRewardPanel);
  v("adsLoadingPanel", adsLoadingPanel);
  v("mainPanel", mainPanel);
  v("gamePanel", gamePanel);
  v("helpersObj", helpersObj);
  v("guidePanel", guidePanel);
  v("settingPanel", settingPanel);
  v("StartBtn", StartBtn);
  v("RestartBtn", RestartBtn);
  v("lost_RestartBtn", lost_RestartBtn);
  v("lost_SkipBtn", lost_SkipBtn);
  v("ContinueBtn", ContinueBtn);
  v("DebugBtn", DebugBtn);
  v("debugPanel", debugPanel);
  v("settingBtn", settingBtn);
  v("winEffect", winEffect);
  v("gameOver", gameOver);
  v("isStart", isStart);
  v("gameOverDelay", gameOverDelay);
  v("skipBtnDisplayDelay", skipBtnDisplayDelay);
}

void GameManager::Methods(MethodTable& m) {
  // Invoke is given its targets as strings, so "NextLevel", "Win" and "PlayAgain" must match the
  // calls further down.
  m("NextLevel", [this] { NextLevel(); });
  // The delayed win after the last fire goes out carries no direction; the hero faces right.
  m("Win", [this] { Win(true); });
  m("DelayShowWinPanel", [this] { DelayShowWinPanel(); });
  m("PlayAgain", [this] { PlayAgain(); });
}

void GameManager::Awake() {
  Instance.Reset(this);
  TamzorAnalyticsManager::Instance().Init(TamzorUtils::settings().appToken);
  world().time().targetFrameRate = 60;
  SettingPanel::ApplySlowMotion(world());
  try {
    ResManager::Init(Assets::Of(world()));
    LevelManager::Instance().Init(Assets::Of(world()));
    SaveManager::Instance().Init();
    SkinManager::Instance().Init(Assets::Of(world()));
    CollectionManager::Instance().Init(Assets::Of(world()));
  } catch (const std::exception& e) {
    // Broken configuration: the run cannot start, and nothing more is written.
    Log::Error("{}", e.what());
    SetEnabled(false);
    // levelsDATA is still unset when this returns, so nothing that reads it may run afterwards.
    return;
  }
  levelsDATA = &LevelManager::Instance();

  // Subscribed after the setup above has succeeded, so a failed start leaves the buttons without
  // these handlers.
  if (StartBtn) StartBtn->onClick.Subscribe([this] { OnStartMove(); });
  if (RestartBtn) RestartBtn->onClick.Subscribe([this] { OnRestartButton(); });
  if (lost_RestartBtn) lost_RestartBtn->onClick.Subscribe([this] { OnRestart(); });
  if (settingBtn) settingBtn->onClick.Subscribe([this] { OpenSettingPanel(); });
  if (lost_SkipBtn) lost_SkipBtn->InitCallback("SkipOutside", [this] { OnSkip(); });
  if (ContinueBtn) ContinueBtn->onClick.Subscribe([this] { OnNext(); });
  if (DebugBtn) DebugBtn->onClick.Subscribe([this] { Show(debugPanel, true); });
}

void GameManager::Start() {
  CloseHelpersObj();
  // A new player meets the opening cartoon first; its Go button leads to the first level.
  if (SaveManager::Instance().isNewUser && Assets::Of(world()).Exists(kOpeningScene))
    LoadOpening();
  else
    NextLevel();
  isStart = true;
  Show(modelPanel, false);
  if (mainPanel) mainPanel->EnableSkipBtn();
}

void GameManager::Update() {
  EventManager::Instance().Pump();
  // The skip button's clock runs while the helpers object is active and the level is undecided.
  // Testing the limit before and after the addition catches the frame that crosses it: with a
  // delay of 5, 4.99 plus 0.02 gives 5.01, which enables the button and closes the outer test.
  if (!gameOver && skipBtnDisplayTime <= skipBtnDisplayDelay && helpersObj && helpersObj->activeInHierarchy()) {
    skipBtnDisplayTime += time().deltaTime;
    if (skipBtnDisplayTime >= skipBtnDisplayDelay && mainPanel) mainPanel->EnableSkipBtn();
  }
  if (gameOver) {
    // Held at zero while the level is decided, so the next attempt waits the full delay again.
    skipBtnDisplayTime = 0;
    if (mainPanel) mainPanel->DisableSkipBtn();
  }
}

void GameManager::StartLoading(const std::string& scene, bool withInterstitial) {
  // Recorded before the routine runs, so a restart asked for during the load targets the new
  // scene.
  currentScene_ = scene;
  StartRoutine(LoadLevel(scene, withInterstitial));
}

// The scene name is taken by value because the coroutine outlives the caller's string.
Routine GameManager::LoadLevel(std::string scene, bool withInterstitial) {
  loading_ = true;
  if (auto* render = world().findSystem<RenderSystem>()) render->Prepare(scene);
  co_await NextFrame();
  FadeOut();
  if (withInterstitial) {
    TamzorAdManager::Instance().ShowInterstitial(nullptr, kInterstitialId);
    TamzorAnalyticsManager::DesignEvent(TamzorLogType::TamzorSdk, "Ad", "click", "PlayAgain", "");
  }
  // The fade-out started above plays during this wait, and the load begins after it.
  co_await WaitForSeconds(0.9);
  auto load = SceneManager::Of(world()).LoadSceneAsync(scene);
  load->allowSceneActivation = false;
  if (levelsDATA->LastLevel() > 3) SaveManager::Instance().SetLoadTimes(SaveManager::Instance().LoadTimes() + 1);
  StageEvent("enter");
  while (!load->isDone()) {
    // With activation withheld, 0.9 counts as loaded. LevelLoaded therefore runs before the scene
    // activates, and runs again if the load is still not done on the next frame, so its steps must
    // bear repeating.
    if (load->progress() >= 0.9f) {
      Show(mainPanel, true);
      Show(gamePanel, true);
      LevelLoaded();
      load->allowSceneActivation = true;
    }
    co_await NextFrame();
  }
  loading_ = false;
  // Comes after the load is done, so the attempt's start time is taken with the new scene in
  // place.
  BeginAttempt();
}

void GameManager::BeginAttempt() {
  SettingPanel::ApplyHazardOutlines(world());
  const double now = time().time;
  // Playback is asked first because its answer decides the recorder's last argument: an attempt
  // that a script plays passes false.
  const bool playback = ScriptPlayback::Instance && ScriptPlayback::Instance->OnLevelLoaded(now);
  if (ReplayRecorder::Instance) ReplayRecorder::Instance->BeginAttempt(currentScene_, now, !playback);
}

void GameManager::LevelLoaded() {
  FadeIn();
  gameOver = false;
  replayedWin_ = false;
  // While the main panel's play button is showing, the separate start and restart buttons stay
  // hidden.
  const bool playShown = mainPanel && mainPanel->playBtn && mainPanel->playBtn->gameObject().activeSelf();
  Show(StartBtn, !playShown);
  Show(RestartBtn, !playShown);
  ShowGuidePanel();
  if (winScreen) {
    Show(winScreen, false);
    Show(modelPanel, false);
  }
  Show(lostScreen, false);
  TamzorAdManager::Instance().HideNative(false);
  if (stageText)
    stageText->SetText(LanguageManager::_instance(world()).GetLangeageByKey("txtStage").value_or("") + " " +
                       std::to_string(levelsDATA->LastLevel()));
}

void GameManager::FadeIn() {
  if (!fadeAnim) return;
  // Both triggers are cleared first, so a request that was never consumed cannot fire after this
  // one.
  fadeAnim->ResetTrigger("FadeIn");
  fadeAnim->ResetTrigger("FadeOut");
  fadeAnim->SetTrigger("FadeIn");
}

void GameManager::FadeOut() {
  if (!fadeAnim) return;
  fadeAnim->ResetTrigger("FadeIn");
  fadeAnim->ResetTrigger("FadeOut");
  fadeAnim->SetTrigger("FadeOut");
}

void GameManager::Win(bool direction) {
  if (gameOver) return;
  gameOver = true;
  // outcome_ is separate from gameOver: it keeps the first result, LevelLoaded leaves it alone,
  // and ReloadLevel sets it back to None.
  if (outcome_ == LevelOutcome::None) outcome_ = LevelOutcome::Win;
  // A win made by a script leaves here, before the recorder, the analytics and the finish count,
  // so it is not counted as the player's.
  if (ScriptPlayback::Instance && ScriptPlayback::Instance->playing()) return WinReplayed();
  if (ReplayRecorder::Instance) ReplayRecorder::Instance->OnWin();
  StageEvent("success");
  Show(winEffect, true);
  gameOverDir = direction;
  UnlockPanel* offer = Hook<UnlockPanel>(unlockPanel);
  // Without an offer screen in the scene the win screen follows at once, as it would after a close.
  if (levelsDATA->LastLevel() % 5 == 0 && !SkinManager::Instance().IsUnlockAll() &&
      TamzorAdManager::Instance().IsReadyVideo() && offer) {
    gameOverDelay = 0.1f;
    // The callback holds a Ref and checks it, since the manager may be gone by the time the offer
    // calls back.
    offer->Open([self = Ref<GameManager>(this)] {
      if (self) self->DelayShowWinPanel();
    });
  } else {
    gameOverDelay = 0.5f;
    DelayShowWinPanel();
  }
  RecordGameFinish();
}

void GameManager::WinReplayed() {
  ScriptPlayback& playback = *ScriptPlayback::Instance;
  const bool hint = playback.hint();
  playback.OnDecided();
  replayedWin_ = true;
  Show(winEffect, true);
  // A hint has shown the way: the player gets the level back to do it themselves.
  if (hint) return Invoke("PlayAgain", 1.5f);
  gameOverDelay = 0.5f;
  DelayShowWinPanel();
}

void GameManager::DelayShowWinPanel() {
  // The lambda takes the manager as a parameter instead of capturing it: a coroutine copies its
  // parameters into its frame, but a capture would live in the temporary closure, which is gone
  // when the wait ends. The wait uses real time, so a changed time scale does not stretch it.
  StartRoutine([](GameManager* self) -> Routine {
    co_await WaitForSecondsRealtime(self->gameOverDelay);
    self->ShowWinScreen(self->gameOverDir);
  }(this));
}

void GameManager::ShowWinScreen(bool direction) {
  if (!winScreen) return;
  if (auto* s = Sound()) s->Win();
  winScreen->SetActive(true);
  // A replayed win was counted when the player made it.
  if (auto* panel = winScreen->GetComponent<GameOverPanel>(); panel && !replayedWin_) panel->RefreshUI();
  if (mainPanel) mainPanel->EnableBtn();
  OpenModelPanel();
  if (auto* preview = Hook<ModelPanel>(modelPanel)) preview->ShowInGameOver(direction ? 1 : -1);
  if (RectTransform* picture = playerPictureRect.Get()) {
    // The picture starts at x -450 when direction is true and at 450 otherwise, then slides to 0
    // in one second. The setter rereads y at each step, so just x is animated.
    picture->SetAnchoredPosition({direction ? -450.f : 450.f, -109.f});
    Ref<RectTransform> ref(picture);
    world()
        .system<TweenManager>()
        .To<float>(
            *picture, [ref] { return ref->anchoredPosition().x; },
            [ref](const float& x) { ref->SetAnchoredPosition({x, ref->anchoredPosition().y}); }, 0.f, 1.f)
        .SetEase(Ease::Linear);
  }
  ShowNativeAd();
}

void GameManager::Lost() {
  if (gameOver) return;
  // Unlike a replayed win, a loss during playback goes on through the full path, analytics
  // included.
  if (ScriptPlayback::Instance) ScriptPlayback::Instance->OnDecided();
  if (auto* s = Sound()) s->Lose();
  Show(lostScreen, true);
  ShowNativeAd();
  gameOver = true;
  if (outcome_ == LevelOutcome::None) outcome_ = LevelOutcome::Lost;
  StageEvent("fail");
  RecordGameFinish();
}

void GameManager::RecordGameFinish() {
  TamzorAnalyticsManager::DesignEvent(0, "game_finish", "", "", "");
  const auto& tokens = TamzorUtils::settings().eventTokens;
  auto& analytics = TamzorAnalyticsManager::Instance();
  if (!tokens.empty()) analytics.LogAttributionEventToken(tokens[0]);
  const int finishes = TamzorUtils::GetInt(kGameFinishTimes, 0);
  // finishes is the count before this one, so 9 marks the tenth finish. The increment below moves
  // past it, so the second token is not sent again by later finishes.
  if (finishes == 9 && tokens.size() > 1) analytics.LogAttributionEventToken(tokens[1]);
  TamzorUtils::SetInt(kGameFinishTimes, finishes + 1);
  StageEvent("finish");
}

void GameManager::StageEvent(const std::string& action) {
  TamzorAnalyticsManager::DesignEvent(TamzorLogType::TamzorSdk, TamzorUtils::UseResortLevel() ? "StageB" : "Stage",
                                      action, std::to_string(levelsDATA->LastLevel()), "");
}

void GameManager::OnOutFire() {
  FireManager* fires = FireManager::Instance.Get();
  // A missing fire manager counts as all fires being out. Win ignores repeats, so several fires
  // going out together still give one win.
  if (!fires || fires->CheckAllFireFinished()) Invoke("Win", 0.5f);
}

void GameManager::OnStartMove() {
  ButtonSound();
  if (GameObject* player = world().Find("Player"))
    if (auto* walker = player->GetComponent<IMoveStarter>()) walker->StartMove();
  Show(StartBtn, false);
  HideGuidePanel2();
}

void GameManager::OnRestartButton() {
  // Restarting in the middle of a level counts as a finish. The lost screen's button goes straight
  // to OnRestart, because Lost has already counted it.
  RecordGameFinish();
  OnRestart();
}

void GameManager::OnRestart() {
  ButtonSound();
  Restart();
  StageEvent("retry");
}

void GameManager::Restart() {
  // Shuts out a late win or loss during the fade-out, until LevelLoaded lifts it.
  gameOver = true;
  StartLoading(currentScene_.empty() ? SceneManager::Of(world()).activeSceneName() : currentScene_, true);
}

void GameManager::OnNext() {
  ButtonSound();
  Invoke("NextLevel", 0.1f);
  Show(winEffect, false);
}

void GameManager::NextLevel() {
  StopAllSound();
  // The flag is read and then cleared, so the first level loads without an interstitial and later
  // calls ask for one.
  const bool first = TamzorUtils::FirstLoadLevel;
  TamzorUtils::FirstLoadLevel = false;
  StartLoading(levelsDATA->NextLevel(), !first);
  if (isStart && mainPanel) mainPanel->DisableBtn();
}

void GameManager::NextLevelNoInter() {
  StopAllSound();
  StartLoading(levelsDATA->NextLevel(), false);
  if (isStart && mainPanel) mainPanel->DisableBtn();
}

void GameManager::GoLevel(const std::string& level) {
  StopAllSound();
  StartLoading(level, false);
}

void GameManager::PlayAgain() {
  StopAllSound();
  Show(winEffect, false);
  gameOver = true;
  StartLoading(currentScene_.empty() ? SceneManager::Of(world()).activeSceneName() : currentScene_, false);
}

// Loads the scene directly, without fade or ad, and then repeats the steps LoadLevel takes around
// its own load. The error is checked before anything is changed here, so on failure it returns
// false with the sounds, scene name and outcome as they were.
bool GameManager::ReloadLevel(const std::string& scene) {
  SceneManager::Of(world()).LoadScene(scene);
  if (!SceneManager::Of(world()).loadError().empty()) return false;
  StopAllSound();
  currentScene_ = scene;
  outcome_ = LevelOutcome::None;
  LevelLoaded();
  BeginAttempt();
  return true;
}

void GameManager::OnSkip() {
  if (auto* chest = world().FindObjectOfType<Chest>()) chest->SkipAddTreasure();
  StopAllSound();
  gameOver = true;
  // The number is raised before the next scene is asked for: a last level of 7 is stored as 8
  // first.
  levelsDATA->SetLastLevel(levelsDATA->LastLevel() + 1);
  StartLoading(levelsDATA->NextLevel(), false);
}

void GameManager::OpenMainPanel() {
  Show(mainPanel, true);
  Show(gamePanel, true);
}
void GameManager::CloseMainPanel() {
  Show(mainPanel, false);
  Show(gamePanel, false);
}
void GameManager::HideMainPanel() { Show(mainPanel, false); }
void GameManager::HideGamePanel() { Show(gamePanel, false); }

void GameManager::OpenSkinPanel() {
  Show(skinPanel, true);
  Show(modelPanel, true);
  if (auto* preview = Hook<ModelPanel>(modelPanel)) preview->ShowInSkinPanel();
  Show(winEffect, false);
}
void GameManager::CloseSkinPanel() { Show(skinPanel, false); }
void GameManager::OpenCollectPanel() {
  Show(collectPanel, true);
  Show(winEffect, false);
}
void GameManager::CloseCollectPanel() { Show(collectPanel, false); }
void GameManager::OpenModelPanel() { Show(modelPanel, true); }
void GameManager::CloseModePanel() { Show(modelPanel, false); }
void GameManager::OpenUnlockPanel() {
  // No callback is passed, so an offer opened this way does not lead on to the win screen as the
  // one in Win does.
  if (auto* offer = Hook<UnlockPanel>(unlockPanel)) offer->Open(nullptr);
}
void GameManager::OpenHelpersObj() {
  Show(helpersObj, true);
  Show(StartBtn, true);
  Show(RestartBtn, true);
}
void GameManager::CloseHelpersObj() { Show(helpersObj, false); }
void GameManager::OpenAdsLoadingPanel(std::function<void()> handleRewarded, std::function<void()> handleOpened,
                                      std::function<void()> handleClosed) {
  // Without the panel none of the three callbacks runs, so a caller cannot count on one of them.
  if (adsLoadingPanel) adsLoadingPanel->Open(std::move(handleRewarded), std::move(handleOpened), std::move(handleClosed));
}
void GameManager::OpenTreasurePanel(TreasureData& treasureData, std::function<void()> callback) {
  // Without the screen the chest goes on as if it had been closed.
  if (auto* panel = Hook<TreasureRewardPanel>(treasureRewardPanel))
    panel->OpenPanel(treasureData, std::move(callback));
  else if (callback)
    callback();
}
void GameManager::LoadAreaTransition() {
  // Leaving through the transition counts as a win unless a result is already set. The load
  // bypasses StartLoading, so currentScene_ keeps its old value.
  if (outcome_ == LevelOutcome::None) outcome_ = LevelOutcome::Win;
  SceneManager::Of(world()).LoadScene("Loading");
}
void GameManager::LoadOpening() {
  HideMainPanel();
  HideGamePanel();
  SceneManager::Of(world()).LoadScene("Loading");
}
void GameManager::OpenSettingPanel() {
  Show(settingPanel, true);
  ButtonSound();
}

void GameManager::ShowGuidePanel() {
  if (!guidePanel) return;
  // A guide left up by a skip or a jump away from the first level goes with it.
  if (levelsDATA->LastScene() == "level1")
    guidePanel->ShowGuide();
  else
    guidePanel->gameObject().SetActive(false);
}
void GameManager::HideGuidePanel() {
  if (guidePanel && levelsDATA->LastScene() == "level1") guidePanel->HideGuide1();
}
void GameManager::HideGuidePanel2() {
  if (guidePanel && levelsDATA->LastScene() == "level1") guidePanel->HideGuide2();
}

}  // namespace rw
