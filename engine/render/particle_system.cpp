/*
 * Simulates short-lived particles and draws them as one batch of quads. LateUpdate passes the
 * frame's time step to Simulate, which ages and moves the live particles, drops the expired ones
 * and then creates new ones through Emit, from the steady rate and the bursts. Two flags carry the
 * state: emitting_ while the emission clock runs, and playing_ until the last particle is gone as
 * well. Play, Stop and Clear change these flags, for child systems too unless told otherwise.
 */
#include "engine/render/particle_system.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/internal/draw_context.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"

namespace rw {

RW_ENUM_NAMES(ParticleShape, "Cone", "Circle");
RW_ENUM_NAMES(ParticleSpace, "Local", "World");
RW_ENUM_NAMES(BlendMode, "Alpha", "Additive");
RW_REGISTER_COMPONENT(ParticleSystem);

void ParticleBurst::Fields(FieldVisitor& v) {
  v("time", time);
  v("count", count);
}

void ParticleSystem::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("duration", duration);
  v("looping", looping);
  v("playOnAwake", playOnAwake);
  v("emissionEnabled", emissionEnabled);
  v("startLifetime", startLifetime);
  v("startSpeed", startSpeed);
  v("startSize", startSize);
  v("startColor", startColor);
  v("gravityModifier", gravityModifier);
  v("rateOverTime", rateOverTime);
  v("bursts", bursts);
  v("shape", shape);
  v("angle", angle);
  v("radius", radius);
  v("sizeOverLifetime", sizeOverLifetime);
  v("colorOverLifetime", colorOverLifetime);
  v("maxParticles", maxParticles);
  v("simulationSpace", simulationSpace);
  v("sprite", sprite);
  v("blendMode", blendMode);
}

namespace {

float RandomIn(glm::vec2 range) { return range.x == range.y ? range.x : Random::Range(range.x, range.y); }

// Blends between the two keys around t. With three keys and t = 0.75, x is 1.5, so the result lies
// halfway between keys[1] and keys[2].
template <class T>
T Sample(const std::vector<T>& keys, float t, T fallback) {
  if (keys.empty()) return fallback;
  if (keys.size() == 1) return keys[0];
  const float x = std::clamp(t, 0.0f, 1.0f) * (keys.size() - 1);
  // At t = 1, x is the last index itself; the cap keeps i + 1 inside the list. A single key has
  // returned above, since size() - 2 would wrap around.
  const size_t i = std::min(static_cast<size_t>(x), keys.size() - 2);
  if constexpr (std::is_same_v<T, Color>)
    return Lerp(keys[i], keys[i + 1], x - i);
  else
    return keys[i] + (keys[i + 1] - keys[i]) * (x - i);
}

}  // namespace

void ParticleSystem::OnEnable() {
  if (playOnAwake) {
    // Play skips a system that is already emitting, so the flags are cleared first to force a
    // restart from time 0.
    playing_ = emitting_ = false;
    Play(false);
  }
}

void ParticleSystem::OnDisable() {
  playing_ = emitting_ = false;
  particles_.clear();
}

void ParticleSystem::LateUpdate() { Simulate(time().deltaTime); }

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
  if (!withChildren) return {const_cast<ParticleSystem*>(this)};
  return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    // A repeated Play leaves a running system's clock and bursts alone. Particles still alive from
    // before a Stop are kept either way.
    if (ps->emitting_) continue;
    ps->playing_ = ps->emitting_ = true;
    ps->time_ = 0;
    ps->emitDebt_ = 0;
    ps->nextBurst_ = 0;
  }
}

void ParticleSystem::Stop(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    ps->emitting_ = false;
    // If particles remain, Simulate clears playing_ when the last one expires.
    if (ps->particles_.empty()) ps->playing_ = false;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    ps->particles_.clear();
    if (!ps->emitting_) ps->playing_ = false;
  }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  for (ParticleSystem* ps : Family(withChildren))
    if (!ps->particles_.empty() || (ps->emitting_ && ps->emissionEnabled)) return true;
  return false;
}

void ParticleSystem::Emit(int count) {
  // World particles take the object's position and axes at birth and no longer follow it. Local
  // ones are stored untransformed and follow the object, because Draw applies its matrix.
  const glm::mat3 m = simulationSpace == ParticleSpace::World
                          ? glm::mat3(glm::vec3(glm::vec2(transform().right()), 0), glm::vec3(glm::vec2(transform().up()), 0),
                                      glm::vec3(glm::vec2(transform().position()), 1))
                          : glm::mat3(1);
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    glm::vec2 offset(0), dir(0, 1);
    if (shape == ParticleShape::Cone) {
      const float a = glm::radians(Random::Range(-angle, angle));
      // Angle 0 points along the up axis, and positive angles turn counterclockwise: 90 degrees
      // gives (-1, 0).
      dir = {-std::sin(a), std::cos(a)};
      offset = glm::vec2(Random::Range(-radius, radius), 0);
    } else {
      const float a = Random::Range(0.0f, 6.2831853f);
      dir = {std::cos(a), std::sin(a)};
      // The square root spreads particles evenly over the disc's area; a plain random radius would
      // crowd them at the centre.
      offset = dir * radius * std::sqrt(Random::Value());
    }
    Particle p;
    p.position = glm::vec2(m * glm::vec3(offset, 1));
    // The third component is 0 for a direction, so the object's position is not added, and 1 for
    // the point above.
    p.velocity = glm::vec2(m * glm::vec3(dir, 0)) * RandomIn(startSpeed);
    p.age = 0;
    // The floor keeps Draw from dividing by zero when it computes age / lifetime.
    p.lifetime = std::max(RandomIn(startLifetime), 1e-3f);
    p.size = RandomIn(startSize);
    p.color = startColor;
    particles_.push_back(p);
  }
  if (count > 0) playing_ = true;
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  const glm::vec2 gravity = world().project().gravity * gravityModifier;
  // Live particles move before new ones are emitted, so a new particle is first drawn at its birth
  // position with age 0.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    const float before = time_;
    time_ += dt;
    // A one-shot system emits only up to its duration: at 4.9 of 5 seconds, a step of 0.2 pays for
    // 0.1.
    const float end = looping ? time_ : std::min(time_, duration);
    if (emissionEnabled) {
      // The fraction carries over between frames. A rate of 10 with steps of 0.016 adds 0.16 each
      // time, so the seventh step reaches 1.12, emits one particle and keeps 0.12.
      emitDebt_ += rateOverTime * (end - before);
      const int n = static_cast<int>(emitDebt_);
      emitDebt_ -= n;
      Emit(n);
      while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) Emit(bursts[nextBurst_++].count);
    }
    if (looping && duration > 0 && time_ >= duration) {
      // Subtracting keeps the overshoot, so loops do not drift: 5.02 with a duration of 5 goes on
      // from 0.02.
      time_ -= duration;
      nextBurst_ = 0;
    } else if (!looping && time_ >= duration) {
      emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(DrawContext& context) {
  if (particles_.empty()) return;
  const Material* mat = sharedMaterial().get();
  const glm::mat3 m = simulationSpace == ParticleSpace::World ? glm::mat3(1) : context.FlatMatrix(transform());
  // Sizes are plain numbers the matrix does not touch, so the length of its x axis scales them
  // separately.
  const float scale = simulationSpace == ParticleSpace::World ? 1.0f : glm::length(glm::vec2(m[0]));
  TextureId texture;
  RectF uv{0, 0, 1, 1};
  if (sprite) {
    // One texture serves the whole batch, so it is requested for the upper end of the start size
    // range.
    const float px = startSize.y * scale * context.pixelsPerUnit();
    texture = context.system.SpriteTexture(*sprite, {px, px}, &uv);
  } else {
    texture = context.system.SoftDotTexture();
  }
  const Color tint = mat ? mat->color() : Color::White();
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(particles_.size() * 4);
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    // Half the side in pixels, as the quad is centred on s: size 0.2 at scale 1 and 100 pixels per
    // unit gives 10.
    const float half = 0.5f * p.size * scale * Sample(sizeOverLifetime, t, 1.0f) * context.pixelsPerUnit();
    const Color c = p.color * Sample(colorOverLifetime, t, Color::White()) * tint;
    const glm::vec2 s = context.ToScreen(glm::vec2(m * glm::vec3(p.position, 1)));
    // Indices count from the start of the shared vertex list, so the third particle's corners
    // begin at 8.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({s + glm::vec2(-half, -half), c, {uv.x, uv.y}});
    vertices.push_back({s + glm::vec2(half, -half), c, {uv.x + uv.w, uv.y}});
    vertices.push_back({s + glm::vec2(half, half), c, {uv.x + uv.w, uv.y + uv.h}});
    vertices.push_back({s + glm::vec2(-half, half), c, {uv.x, uv.y + uv.h}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
  }
  context.device.DrawTriangles(texture, vertices, indices, blendMode);
}

}  // namespace rw
