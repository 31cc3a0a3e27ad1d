#pragma once
#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace rw {

struct PhysicsBody;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class ForceMode2D { Force, Impulse };
// Bit flags; combine with |.
enum class RigidbodyConstraints2D {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A 2D body: the colliders on its object and on child objects without a body of their own
// move with it. Poses are in world units; angles in degrees, counter-clockwise.
class Rigidbody2D final : public Component {
 public:
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  // true: kinematic; false: dynamic.
  void SetIsKinematic(bool kinematic);
  // A body that is not simulated takes part in nothing: no contacts, no queries, no motion.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  glm::vec2 position() const;
  void SetPosition(glm::vec2 position);  // teleports now, transform included
  float rotation() const;
  void SetRotation(float degrees);
  // Moves there during the next step (reaching it exactly for kinematic bodies).
  void MovePosition(glm::vec2 position);
  void MoveRotation(float degrees);

  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 velocity);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  float mass() const { return mass_; }
  void SetMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool freeze);
  // Continuous uses Box2D's bullet flag: no tunnelling through static or dynamic shapes.
  CollisionDetectionMode2D collisionDetection() const { return collisionDetection_; }
  void SetCollisionDetection(CollisionDetectionMode2D mode);

  bool IsAwake() const;
  void WakeUp();
  void Sleep();
  glm::vec2 worldCenterOfMass() const;
  glm::vec2 GetPointVelocity(glm::vec2 worldPoint) const;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  ~Rigidbody2D() override;

 private:
  friend class PhysicsScene;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  float mass_ = 1;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
  // Kept while there is no Box2D body (inactive object).
  glm::vec2 velocity_{0};
  float angularVelocity_ = 0;

  PhysicsBody* body_ = nullptr;
};

}  // namespace rw
