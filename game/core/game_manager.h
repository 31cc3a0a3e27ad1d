#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace rw {

class Animator;
class Button;
class GameObject;
class GuidePanel;
class LevelManager;
class RectTransform;
class Text;
class UIMain;
class VideoBtn;
struct TreasureData;
class AdsLoadingPanel;

enum class LevelOutcome { None, Win, Lost };

// The spine of a run: loads each level behind a fade, decides how it ended, opens the win or
// lose screen, moves on, restarts or skips, and pumps the event bus once a frame.
class GameManager : public Behaviour {
 public:
  static inline Ref<GameManager> Instance;

  Ref<Text> stageText;
  Ref<Animator> fadeAnim;
  Ref<GameObject> winScreen, lostScreen;
  Ref<RectTransform> playerPictureRect;
  Ref<GameObject> skinPanel, collectPanel, modelPanel, unlockPanel, treasureRewardPanel;
  Ref<AdsLoadingPanel> adsLoadingPanel;
  Ref<UIMain> mainPanel;
  Ref<GameObject> gamePanel, helpersObj;
  Ref<GuidePanel> guidePanel;
  Ref<GameObject> settingPanel;
  Ref<Button> StartBtn, RestartBtn, lost_RestartBtn;
  Ref<VideoBtn> lost_SkipBtn;
  Ref<Button> ContinueBtn, DebugBtn;
  Ref<GameObject> debugPanel;
  Ref<Button> settingBtn;
  Ref<GameObject> winEffect;

  LevelManager* levelsDATA = nullptr;
  bool gameOver = false;
  bool isStart = false;
  bool gameOverDir = false;
  float gameOverDelay = 0.5f;
  float skipBtnDisplayDelay = 0.5f;
  float skipBtnDisplayTime = 0;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void Win(bool direction);
  void Lost();
  void OnOutFire();
  void OnStartMove();
  void OnRestartButton();
  void OnRestart();
  void Restart();
  void OnNext();
  void NextLevel();
  void NextLevelNoInter();
  void GoLevel(const std::string& level);
  // A fresh copy of the level being played, without an advertisement (replays and hints).
  void PlayAgain();
  const std::string& currentScene() const { return currentScene_; }
  // The level being played; empty without a game manager.
  static std::string LevelPlayed() { return Instance ? Instance->currentScene() : std::string(); }
  void OnSkip();
  void FadeIn();
  void FadeOut();
  void DelayShowWinPanel();

  void OpenMainPanel();
  void CloseMainPanel();
  void HideMainPanel();
  void HideGamePanel();
  void OpenSkinPanel();
  void CloseSkinPanel();
  void OpenCollectPanel();
  void CloseCollectPanel();
  void OpenModelPanel();
  void CloseModePanel();
  void OpenUnlockPanel();
  void OpenHelpersObj();
  void CloseHelpersObj();
  void OpenAdsLoadingPanel(std::function<void()> handleRewarded, std::function<void()> handleOpened,
                           std::function<void()> handleClosed);
  void OpenSettingPanel();
  void OpenTreasurePanel(TreasureData& treasureData, std::function<void()> callback);
  // Leaves the level for the area transition scene "Loading"; the level counts as passed.
  void LoadAreaTransition();
  // The opening cartoon of a new player, in the scene "Loading".
  void LoadOpening();
  void ShowGuidePanel();
  void HideGuidePanel();
  void HideGuidePanel2();

  // The first outcome decided in this run's current level, for the sim's report.
  LevelOutcome outcome() const { return outcome_; }
  // True while a level load is under way (fade, background load, activation).
  bool loading() const { return loading_; }
  // Replaces the level at once, without a fade or an advertisement (a level file saved while it is
  // played). Call between frames. False, with the level playing on, when the scene does not load.
  bool ReloadLevel(const std::string& scene);

 private:
  Routine LoadLevel(std::string scene, bool withInterstitial);
  void LevelLoaded();
  void ShowWinScreen(bool direction);
  void RecordGameFinish();
  void StageEvent(const std::string& action);
  void StartLoading(const std::string& scene, bool withInterstitial);
  void BeginAttempt();
  void WinReplayed();

  LevelOutcome outcome_ = LevelOutcome::None;
  std::string currentScene_;
  bool loading_ = false;
  bool replayedWin_ = false;  // a playback won: the win screen shows again, nothing is counted
};

}  // namespace rw
