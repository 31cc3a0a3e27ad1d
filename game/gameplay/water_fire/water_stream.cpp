/*
 * Moves the splash to where the water lands and sets the material's cut-off from its distance to
 * m_StartPos.
 */
#include "game/gameplay/water_fire/water_stream.h"

#include <glm/geometric.hpp>

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace rw {

RW_REGISTER_COMPONENT(WaterStream);

void WaterStream::Fields(FieldVisitor& v) {
  v("m_ParticleSystem", m_ParticleSystem);
  v("m_StartPos", m_StartPos);
  v("m_EndPos", m_EndPos);
  v("direction", direction);
  v("force", force);
}

void WaterStream::UpdateStream(glm::vec2 pos) {
  if (!m_ParticleSystem || !m_StartPos || !m_EndPos) return;
  glm::vec3 splash = m_ParticleSystem->position();
  splash.x = pos.x;
  m_ParticleSystem->SetPosition(splash);
  const glm::vec2 start(m_StartPos->position());
  const float full = glm::distance(start, glm::vec2(m_EndPos->position()));
  // With both ends at one point there is no length to divide by; the splash has still moved.
  if (full <= 0) return;
  // With the start at x 0, the end at 10 and the splash at 4, all at one height, _CutOff is 1 -
  // 4/10 = 0.6.
  if (auto* mesh = GetComponent<MeshRenderer>())
    mesh->material().SetFloat("_CutOff", 1 - glm::distance(start, glm::vec2(splash)) / full);
}

}  // namespace rw
