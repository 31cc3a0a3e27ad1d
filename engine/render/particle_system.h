#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace rw {

class Sprite;

enum class ParticleShape { Cone, Circle };
enum class ParticleSpace { Local, World };

struct ParticleBurst {
  float time = 0;  // seconds after Play
  int count = 10;
  void Fields(FieldVisitor& v);
};

// An emitter of short-lived sprites on game time. Ranges are authored [min, max]; the cone opens
// around the object's up axis; over-lifetime lists are keys spread evenly over a particle's life.
// Reactivating the object replays a play-on-awake system.
class ParticleSystem final : public Renderer {
 public:
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  bool emissionEnabled = true;
  glm::vec2 startLifetime{1, 1};
  glm::vec2 startSpeed{5, 5};
  glm::vec2 startSize{0.2f, 0.2f};
  Color startColor = Color::White();
  float gravityModifier = 0;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float angle = 25;   // cone half-angle, degrees
  float radius = 0;   // emitter radius, world units
  std::vector<float> sizeOverLifetime;  // multipliers
  std::vector<Color> colorOverLifetime;  // multipliers
  int maxParticles = 1000;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  std::shared_ptr<Sprite> sprite;  // a soft dot when empty
  BlendMode blendMode = BlendMode::Alpha;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(DrawContext& context) override;

  // Starts (or restarts a stopped) emission.
  void Play(bool withChildren = true);
  // Ends emission; live particles run out their lives.
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  void SetEmissionEnabled(bool enabled) { emissionEnabled = enabled; }
  // Emits `count` particles now.
  void Emit(int count);
  // Advances the simulation by `seconds` (LateUpdate does this every frame with the game time).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Particles alive or still to come (children included); a system that is not alive has finished.
  bool IsAlive(bool withChildren = true) const;

 private:
  struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
  };
  std::vector<ParticleSystem*> Family(bool withChildren) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  size_t nextBurst_ = 0;
};

}  // namespace rw
