#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"

namespace rw {

class Camera;
class Material;
class RenderSystem;
class Sprite;
class Transform;

Color operator*(const Color& a, const Color& b);

// What a Renderer needs while it draws: the device, the camera's mapping and the flattened
// (facing-rule) matrices of transforms, cached for the frame.
class DrawContext {
 public:
  DrawContext(RenderSystem& system, RenderDevice& device, const Camera& camera);

  RenderSystem& system;
  RenderDevice& device;
  const Camera& camera;

  // World matrix in 2D, rotations about x and y read as facings (facing.h).
  const glm::mat3& FlatMatrix(const Transform& transform);
  // False for a part hidden by a rig's away pose: a parent with a child named "Away" shows only
  // that child while it is edge-on, and every other child otherwise.
  bool ShownByFacing(const Transform& transform);
  glm::vec2 ToScreen(glm::vec2 world) const;
  float pixelsPerUnit() const { return ppu_; }

  // A rectangle of `local` world units (x, y bottom-left, w, h) placed by `matrix`, showing
  // `sprite` (or plain colour when null) through `material`'s effects.
  void DrawQuad(const glm::mat3& matrix, const RectF& local, const Sprite* sprite, const Material* material,
                Color tint, BlendMode blend = BlendMode::Alpha);
  // Triangles in world space (positions are world x, y; converted here).
  void DrawWorldTriangles(TextureId texture, std::span<Vertex> vertices, std::span<const int> indices,
                          BlendMode blend = BlendMode::Alpha);

 private:
  void DrawCircleMask(const glm::mat3& matrix, const RectF& local, const Material& material, Color tint);

  std::unordered_map<const Transform*, glm::mat3> flat_;
  float ppu_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace rw
