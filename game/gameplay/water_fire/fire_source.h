#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/game_interfaces.h"

namespace rw {

// A fire that water puts out; it flares up for good once it reaches oil.
class FireSource : public Behaviour, public ISaveInterface {
 public:
  Ref<GameObject> fireEffect;
  Ref<GameObject> fireOffEffect;  // authored for the look only
  Ref<GameObject> bigFireEffect;
  bool Saved = false;
  bool isLost = false;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  // Puts the fire out and tells the game manager; nothing once out or flared.
  void Save() override;
  // The fire has reached oil: shows the flare-up and can no longer be put out.
  void Lost();
};

}  // namespace rw
