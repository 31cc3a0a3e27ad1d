/*
 * Stores each pose relative to its parent and derives the world pose from the chain above it.
 * Setters write local values and call MarkDirty; the world matrix is rebuilt only when it is read.
 * World setters convert into the parent's space and go through the local ones. SetParent changes
 * parent_ and children_ together and refuses cycles, so that walks up the tree end.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"

namespace rw {

glm::quat TurnYX(float x, float y) {
  return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0));
}

glm::quat TurnZ(float z) { return glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1)); }

glm::quat EulerToQuat(const glm::vec3& d) { return TurnYX(d.x, d.y) * TurnZ(d.z); }

glm::vec3 QuatToEuler(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };
  const float sx = std::clamp(-at(1, 2), -1.f, 1.f);
  float x = std::asin(sx), y, z;
  // Row 1, column 2 of the y-x-z product is -sin x. Close to 90 degrees either way, y and z turn
  // about the same axis, so z is set to 0 and y takes up both: (90, 30, 10) reads back as about
  // (90, 20, 0).
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0;
  }
  auto wrap = [](float radians) {
    float deg = glm::degrees(radians);
    deg = std::fmod(deg, 360.f);
    // Results run from 0 up to 360: -30 gives 330, while -0.0001 gives 359.9999, which counts as
    // 0.
    if (deg < 0) deg += 360.f;
    return deg >= 359.9995f || deg == 0 ? 0.f : deg;  // no -0 in dumps
  };
  return {wrap(x), wrap(y), wrap(z)};
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& unitRotation) {
  localPosition_ = p;
  localRotation_ = unitRotation;
  MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    // Asking the parent for its matrix cleans the parent first; the early return in MarkDirty
    // depends on that order.
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

// Inverted anew on each call; only the forward matrix is cached. It needs a non-zero scale on
// every axis, here and in every ancestor.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}

void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read before the links change, since all three depend on the old parent.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  if (parent_) {
    // Teardown takes children from the back; that must not cost a search each.
    auto& siblings = parent_->children_;
    if (siblings.back() == this)
      siblings.pop_back();
    else
      std::erase(siblings, this);
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    // A world scale of 6 under a parent scaled by 2 becomes a local 3.
    localScale_ = parent_ ? worldScale / parent_->lossyScale() : worldScale;
    SetRotation(worldRot);
    SetPosition(worldPos);
  }
  MarkDirty();
  gameObject().OnParentChanged();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return gameObject().RootIndex();
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    gameObject().SetRootIndex(index);
    return;
  }
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts the siblings without this one: with children A, B, C, moving A to 1 gives B,
  // A, C. The clamp turns the huge index from SetAsLastSibling into the end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty() && t) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // The first child of that name wins and is not reconsidered, so a second "Model" is not
    // searched when the first has no "Body". An empty path gives this transform itself.
    const Transform* next = nullptr;
    for (Transform* child : t->children_)
      if (child->gameObject().name == part) {
        next = child;
        break;
      }
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::MarkDirty() {
  // Counted even when already dirty, so changes() moves although nobody has read the matrix since.
  ++changes_;
  // A clean matrix is only ever computed after its parent's, so a dirty transform's subtree is
  // already dirty.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

}  // namespace rw
