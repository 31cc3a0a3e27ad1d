/*
 * Steps an Image through a list of sprites in a routine started on each enable, which counts up
 * delta time and swaps the picture when an interval is full.
 */
#include "game/ui/meta/play_gif.h"

#include "engine/assets/field_codec.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace rw {

RW_REGISTER_COMPONENT(PlayGif);

void PlayGif::Fields(FieldVisitor& v) {
  v("UIArray", UIArray);
  v("Loop", Loop);
  v("playSpeed", playSpeed);
}

void PlayGif::OnEnable() {
  image.Reset(GetComponent<Image>());
  isRun = true;
  StartRoutine(Play());
}

// Until this has run interval is 0, so a step of Play does not wait.
void PlayGif::Start() { interval = 1 / playSpeed; }

Routine PlayGif::Play() {
  size_t frame = 0;
  while (isRun) {
    timer += time().deltaTime;
    if (timer >= interval) {
      // The surplus is dropped: at 10 pictures a second and 0.06 s frames, each picture lasts 0.12
      // s.
      timer = 0;
      if (frame >= UIArray.size()) co_return;
      if (image) image->sprite = UIArray[frame];
      ++frame;
      if (Loop && frame >= UIArray.size()) frame = 0;
    }
    co_await NextFrame();
  }
}

}  // namespace rw
