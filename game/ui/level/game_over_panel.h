#pragma once
#include <vector>

#include "engine/core/component.h"

namespace rw {

class Button;
class Image;
class Text;
struct LevelData;

// Where a level number stands between two chests of its area: chest index k and the fraction of
// the way to it. Levels past the last chest give (0, 0).
struct ChestProgress {
  int k = 0;
  float p = 0;
  static ChestProgress Of(int level, const std::vector<LevelData>& areas);
};

// The win screen: the area's pictures, how far the player is from opening the next chest, and the
// buttons that lead on.
class GameOverPanel : public Behaviour {
 public:
  Ref<Image> bg;
  std::vector<Ref<Image>> grounds;
  Ref<Image> progressImage;
  Ref<Text> progressText;
  Ref<Image> left, right;
  Ref<Button> nextLevelBtn, continueBtn;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodTable& m) override;
  void OnEnable() override;

  // Fills the screen for the level just won and advances LastLevel.
  void RefreshUI();
  // Animates the bar to the progress of the advanced level (called by the opening animation).
  void Progressing();
};

}  // namespace rw
