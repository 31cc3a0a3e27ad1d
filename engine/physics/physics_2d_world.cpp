/*
 * Owns the PhysicsScene of one World and forwards the physics phase's calls to it. Construction
 * registers the object with the world, and destruction withdraws it.
 */
#include "engine/physics/physics_2d_world.h"

#include "engine/core/world.h"
#include "engine/physics/internal/physics_scene.h"

namespace rw {

Physics2DWorld::Physics2DWorld(World& world) : world_(world), scene_(std::make_unique<PhysicsScene>(world)) {
  world.SetPhysicsPhase(this);
}

// Runs before scene_ is freed, so the world lets go of the phase while its scene still exists.
Physics2DWorld::~Physics2DWorld() { world_.SetPhysicsPhase(nullptr); }

void Physics2DWorld::Simulate(float dt) { scene_->Simulate(dt); }
void Physics2DWorld::WritePoses() { scene_->WritePoses(); }
void Physics2DWorld::DeliverContacts() { scene_->DeliverContacts(); }
int Physics2DWorld::stepCount() const { return scene_->stepCount(); }
int Physics2DWorld::bodyCount() const { return scene_->bodyCount(); }

}  // namespace rw
