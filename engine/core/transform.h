#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace rw {

// Euler angles in degrees, applied z first, then x, then y: the order authored rotations assume.
glm::quat EulerToQuat(const glm::vec3& degrees);
// EulerToQuat in its two factors, bit for bit: EulerToQuat(d) == TurnYX(d.x, d.y) * TurnZ(d.z). A
// caller that turns about z with x and y held keeps the first factor.
glm::quat TurnYX(float xDegrees, float yDegrees);
glm::quat TurnZ(float zDegrees);
glm::vec3 QuatToEuler(const glm::quat& q);

// Position, rotation and scale of a GameObject relative to its parent, with the world matrix
// cached until this transform or an ancestor changes.
class Transform final : public Component {
 public:
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  glm::vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
  void SetLocalScale(const glm::vec3& s);
  // Both at once; `unitRotation` must already be normalised (a pose copied from physics).
  void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& unitRotation);
  // Goes up by at least one on every change of this transform's locals or parent; with the
  // counts of its ancestors it tells whether a world pose may have moved, without comparing poses.
  uint64_t changes() const { return changes_; }

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& p);
  void SetPosition(const glm::vec2& p) { SetPosition(glm::vec3(p, position().z)); }
  void SetRotation(const glm::quat& q);
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
  void Translate(const glm::vec3& delta) { SetPosition(position() + delta); }
  void Rotate(const glm::vec3& degrees) { SetLocalRotation(localRotation_ * EulerToQuat(degrees)); }

  Transform* parent() const { return parent_; }
  Transform* root() const;
  // Keeps the world pose unless worldPositionStays is false. Null makes this a root.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Finds a descendant by a path of child names ("Model/Body"), inactive ones included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  void MarkDirty();

  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable glm::mat4 world_{1};
  mutable bool dirty_ = true;
  uint64_t changes_ = 0;
};

}  // namespace rw
