/*
 * Keeps one Bullet world for each physics scene in use and keeps it in step with the scene's
 * transforms. Simulate pushes moved transforms into Bullet, steps, writes dynamic poses back, then
 * compares the touching and overlapping pairs with those of the last step to tell listeners. Each
 * collider has a PhysicsBody record that outlives rebuilds, while the Bullet body and shape inside
 * it are replaced. Ray queries push transforms first too, so they see current poses. Listeners may
 * remove colliders, so pairs are held as ids and looked up again around each call.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/render/Ray.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// The ids of an overlapping pair, lower first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

// KeyOf(7, 3) and KeyOf(3, 7) both give (3, 7), so a pair has one key whichever side reports it.
PairKey KeyOf(std::uint64_t a, std::uint64_t b) { return a < b ? PairKey(a, b) : PairKey(b, a); }

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Never destroyed: colliders still in a scene at exit must not meet a world
// torn down before them.
std::map<int, std::unique_ptr<PhysicsWorld>>& Worlds() {
  static auto* worlds = new std::map<int, std::unique_ptr<PhysicsWorld>>();
  return *worlds;
}

// Worlds of unloaded scenes go once their colliders have left.
void DropStaleWorlds() {
  auto& worlds = Worlds();
  for (auto it = worlds.begin(); it != worlds.end();) {
    // A scene that is gone is not enough: colliders still listed hold a pointer to this world and
    // use it to leave.
    if (!it->second->scene().IsValid() && it->second->colliderCount() == 0) {
      it = worlds.erase(it);
    } else {
      ++it;
    }
  }
}

void SimulateAutomaticWorlds(float fixedDelta) {
  DropStaleWorlds();
  // The handles are collected first because listeners run inside Simulate and can enable
  // colliders, which adds or drops worlds through For. Each handle is therefore looked up again
  // before its step.
  std::vector<int> handles;
  for (const auto& [handle, world] : Worlds()) {
    if (world->autoSimulation()) handles.push_back(handle);
  }
  for (int handle : handles) {
    auto it = Worlds().find(handle);
    if (it != Worlds().end()) it->second->Simulate(fixedDelta);
  }
}

// The comma expression installs the fixed step hook during static initialisation; the constant
// exists to give that call a place to run.
[[maybe_unused]] const bool s_StepInstalled = (FrameLoop::SetFixedStepSimulation(&SimulateAutomaticWorlds), true);

bool Accepts(const btCollisionObject* object, LayerMask mask, TriggerQuery triggers) {
  const auto* body = static_cast<const PhysicsBody*>(object->getUserPointer());
  if (body == nullptr || body->collider == nullptr) return false;
  // Only TriggerQuery::Ignore leaves triggers out; with another value they are filtered by layer
  // like solid colliders.
  if (triggers == TriggerQuery::Ignore && body->collider->isTrigger()) return false;
  const SceneObject* owner = body->collider->sceneObject();
  return owner != nullptr && mask.Contains(owner->layer());
}

// A ray callback of Bullet's that sees only the colliders the query asks for.
template <class Base>
struct MaskedRay : Base {
  MaskedRay(const btVector3& from, const btVector3& to, LayerMask mask, TriggerQuery triggers)
      : Base(from, to), mask(mask), triggers(triggers) {}
  // This replaces Bullet's own group and mask test. It runs before the shape is tested, so a
  // refused collider cannot become the closest hit and hide an accepted one behind it.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  LayerMask mask;
  TriggerQuery triggers;
};

// Reads the record, its collider and the scene object without null checks. That holds for objects
// found through MaskedRay, as Accepts has already refused those that lack one of them.
RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal, float distance) {
  const auto* body = static_cast<const PhysicsBody*>(object->getUserPointer());
  RaycastHit hit;
  hit.collider = body->collider;
  hit.point = FromBullet(point);
  hit.normal = glm::normalize(FromBullet(normal));
  hit.distance = distance;
  hit.tag = body->collider->sceneObject()->tag();
  return hit;
}

// The colliders touching or overlapping one object, whatever their kind
// (static pairs included: the dispatcher's own pairs leave those out).
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  explicit OverlapCollector(const btCollisionObject* self) : self(self) {
    m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
    m_collisionFilterMask = btBroadphaseProxy::AllFilter;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject) != self;
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // A positive distance is a gap, so the point does not count. At 0 the shapes touch and below 0
    // they overlap, and both are kept.
    if (point.getDistance() > 0) return 0;
    // The object under test can come in on either side, so the other one is picked by comparison.
    // The set keeps one entry however many points a pair produces.
    const btCollisionObject* other = (a->getCollisionObject() == self) ? b->getCollisionObject() : a->getCollisionObject();
    found.insert(other);
    return 0;
  }
  const btCollisionObject* self;
  std::set<const btCollisionObject*> found;
};

}  // namespace

// Bullet's side of a world; made again to restart the world from its poses.
struct BulletWorld {
  // The order of these members matters: world holds pointers to the four above it, so it must be
  // built after them and destroyed before them.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Holds the records of one world. The vector owns them and byId points into it; both must change
// together. Each record is allocated on its own, so its address stays the same when the vector
// grows, which the raw pointers in colliders, rigidbodies and Bullet objects rely on.
struct PhysicsWorld::Impl {
  std::unique_ptr<BulletWorld> bullet = std::make_unique<BulletWorld>();
  btDiscreteDynamicsWorld& World() { return bullet->world; }
  const btDiscreteDynamicsWorld& World() const { return bullet->world; }
  std::vector<std::unique_ptr<PhysicsBody>> bodies;  // in joining order
  std::unordered_map<std::uint64_t, PhysicsBody*> byId;
  // Ids only count up and are not given out again, so a pair key left from a removed collider
  // cannot match a later one. Find returns null for it instead.
  std::uint64_t nextId = 1;
  std::set<PairKey> overlaps;  // trigger pairs overlapping after the last step
  std::set<PairKey> contacts;  // solid pairs touching after the last step

  PhysicsBody* Find(std::uint64_t id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
  }

  // The body's pose from its transform's: the collider's centre offset in
  // the object's own (scaled) space.
  static btTransform PoseOf(const PhysicsBody& b) {
    // With position (5, 0, 0), no rotation, scale (2, 1, 1) and centre (1, 0, 0), the offset is
    // (2, 0, 0) and the body sits at (7, 0, 0). Simulate undoes this same sum when it writes a
    // pose back.
    const Vector3 offset = b.rotation * (b.collider->center() * b.scale);
    return btTransform(ToBullet(b.rotation), ToBullet(b.position + offset));
  }

  void Build(PhysicsBody& b);
  void Unbuild(PhysicsBody& b);
  // How far a ray can meet anything from this origin; 0 for an empty world.
  float Reach(const Vector3& origin) const;
  // The segment a query casts; false for a refused ray (logged) or one that
  // can meet nothing.
  bool Segment(const char* query, const Vector3& origin, const Vector3& direction, float maxDistance, btVector3& from,
               btVector3& to, float& length) const;
};

bool PhysicsWorld::Impl::Segment(const char* query, const Vector3& origin, const Vector3& direction, float maxDistance,
                                 btVector3& from, btVector3& to, float& length) const {
  // NaN needs its own test, because comparing it with 0 is false and would let it through. An
  // infinite maxDistance is accepted, since Reach cuts it down below.
  if (!IsFinite(origin) || !IsFinite(direction) || glm::length(direction) == 0.0f || std::isnan(maxDistance) ||
      maxDistance < 0.0f) {
    Log::Error(std::string("PhysicsWorld::") + query +
               ": a ray needs a finite origin, a finite non-zero direction and a distance of 0 or more");
    return false;
  }
  // The caller must scale hit fractions by this length and not by maxDistance. With a maxDistance
  // of 1000 and a reach of 51, the segment is 51 long. A maxDistance of 0 is valid but gives no
  // segment, so it returns false without a log.
  length = std::min(maxDistance, Reach(origin));
  if (length <= 0.0f) return false;
  from = ToBullet(origin);
  to = ToBullet(origin + glm::normalize(direction) * length);
  return true;
}

// Creates the Bullet body for a record from the current transform, Rigidbody and collider
// settings. The record must have no body in the Bullet world when this is called: a leftover one
// would be freed below while still registered, so callers run Unbuild first.
void PhysicsWorld::Impl::Build(PhysicsBody& b) {
  Collider& collider = *b.collider;
  const Transform* transform = collider.transform();
  // Recorded before the shape can fail. SyncTransforms compares against these values, so an empty
  // mesh at a steady scale is not tried and logged again on every step.
  b.position = transform->position();
  b.rotation = transform->rotation();
  b.scale = transform->lossyScale();

  // The record gives up its claim on the Rigidbody before choosing again. Otherwise it would find
  // m_Body taken by itself and end up as a follower.
  if (b.rigidbody != nullptr && b.rigidbody->m_Body == &b) b.rigidbody->m_Body = nullptr;
  b.rigidbody = nullptr;
  Rigidbody* rigidbody = collider.GetComponent<Rigidbody>();
  // An inactive Rigidbody, or one with m_Leaving set, counts as absent, which makes the collider
  // static.
  if (rigidbody != nullptr && (!rigidbody->isActiveAndEnabled() || rigidbody->m_Leaving)) rigidbody = nullptr;
  b.type = rigidbody != nullptr ? rigidbody->bodyType() : RigidbodyType::Static;
  if (rigidbody != nullptr) {
    // The first collider built claims the Rigidbody. Later ones keep b.rigidbody null, and on a
    // dynamic body they turn kinematic: SyncTransforms then moves them to the pose that the
    // claiming body wrote to the transform.
    if (rigidbody->m_Body == nullptr) {
      rigidbody->m_Body = &b;
      b.rigidbody = rigidbody;
    } else if (b.type == RigidbodyType::Dynamic) {
      Log::Warning("Collider on '" + collider.name() +
                   "': a dynamic body simulates its first collider only; this one follows it kinematically");
      b.type = RigidbodyType::Kinematic;
    }
  }

  // When this is true, b.rigidbody is not null, because a dynamic record without the claim was
  // made kinematic above. The unchecked uses of b.rigidbody below depend on that.
  const bool dynamic = b.type == RigidbodyType::Dynamic;
  b.shape = ColliderShape{};
  b.body.reset();
  // On failure the record stays listed with a null body, so other methods must test body before
  // using it. The absolute scale gives a mirrored object the same size as an unmirrored one.
  if (!collider.BuildShape(glm::abs(b.scale), dynamic, b.shape) || !b.shape.shape) return;

  // Bullet takes mass 0 to mean that forces do not move the body, which static and kinematic
  // bodies need. There is no motion state, so poses are set and read directly on the body.
  const btScalar mass = dynamic ? b.rigidbody->mass() : 0.0f;
  btVector3 inertia(0, 0, 0);
  if (dynamic) b.shape.shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.shape.get(), inertia);
  info.m_startWorldTransform = PoseOf(b);
  info.m_friction = collider.material().friction;
  info.m_restitution = collider.material().restitution;
  if (b.rigidbody != nullptr) {
    info.m_linearDamping = b.rigidbody->linearDamping();
    info.m_angularDamping = b.rigidbody->angularDamping();
    info.m_linearSleepingThreshold = b.rigidbody->sleepLinearThreshold();
    info.m_angularSleepingThreshold = b.rigidbody->sleepAngularThreshold();
  }
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(&b);
  int flags = b.body->getCollisionFlags();
  if (b.type == RigidbodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  b.body->setCollisionFlags(flags);
  // A kinematic body is moved by its transform and not by the solver, so it is kept from falling
  // asleep between moves.
  if (b.type == RigidbodyType::Kinematic) b.body->setActivationState(DISABLE_DEACTIVATION);
  const bool gravity = !dynamic || b.rigidbody->useGravity();
  // The flag must be set before addRigidBody, which otherwise gives a dynamic body the world's
  // gravity. SetGravity tests the same flag to pass such bodies by.
  if (!gravity) b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (dynamic) {
    // These are the velocities that Unbuild saved, or those set on the Rigidbody, so a rebuilt
    // body goes on moving.
    b.body->setLinearVelocity(ToBullet(b.rigidbody->m_Velocity));
    b.body->setAngularVelocity(ToBullet(b.rigidbody->m_AngularVelocity));
  }
  const int group = dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
  // AllFilter has every bit set, so the XOR clears just the StaticFilter bit. Static and kinematic
  // bodies therefore form no pairs with each other, only with dynamic ones, and DetectTriggers has
  // to look for such overlaps by itself.
  const int mask = dynamic ? btBroadphaseProxy::AllFilter : (btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  World().addRigidBody(b.body.get(), group, mask);
  if (!gravity) b.body->setGravity(btVector3(0, 0, 0));
}

// Takes the Bullet body out but keeps the record, its id and its claim on the Rigidbody, so that
// Build can follow. Does nothing when there is no body.
void PhysicsWorld::Impl::Unbuild(PhysicsBody& b) {
  if (!b.body) return;
  if (b.rigidbody != nullptr && b.type == RigidbodyType::Dynamic) {
    // Kept for a rebuild (a change of shape must not stop the body).
    b.rigidbody->m_Velocity = FromBullet(b.body->getLinearVelocity());
    b.rigidbody->m_AngularVelocity = FromBullet(b.body->getAngularVelocity());
  }
  // The order follows the pointers: the world refers to the body and the body to the shape, so
  // each is let go before what it refers to.
  World().removeRigidBody(b.body.get());
  b.body.reset();
  b.shape = ColliderShape{};
}

float PhysicsWorld::Impl::Reach(const Vector3& origin) const {
  if (World().getNumCollisionObjects() == 0) return 0.0f;
  btVector3 low;
  btVector3 high;
  bullet->broadphase.getBroadphaseAabb(low, high);
  float farthest = 0.0f;
  // The bits of corner choose low or high for each axis: 5 is binary 101, so high x, low y, high
  // z. For a box from (0, 0, 0) to (3, 4, 0) and an origin at (0, 0, 0), the farthest corner is 5
  // away and the result is 6. The extra 1 keeps the segment's end clear of the box.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 c((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(), (corner & 4) ? high.z() : low.z());
    farthest = std::max(farthest, glm::length(c - origin));
  }
  return farthest + 1.0f;
}

// --- the worlds

PhysicsWorld::PhysicsWorld(PhysicsScene scene) : m_Scene(scene), m_Impl(std::make_unique<Impl>()) {
  // Only the default scene's world starts out being stepped by the fixed step hook.
  m_AutoSimulation = scene.IsDefault();
  m_Impl->World().setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

PhysicsWorld::~PhysicsWorld() {
  // Colliders can outlive the world, so their back pointers are cleared and their later Remove
  // calls are skipped. No trigger exits are sent here.
  for (auto& b : m_Impl->bodies) {
    m_Impl->Unbuild(*b);
    if (b->rigidbody != nullptr && b->rigidbody->m_Body == b.get()) b->rigidbody->m_Body = nullptr;
    b->collider->m_World = nullptr;
    b->collider->m_Body = nullptr;
  }
}

PhysicsWorld* PhysicsWorld::For(PhysicsScene scene) {
  DropStaleWorlds();
  if (!scene.IsValid()) {
    Log::Error("PhysicsWorld: physics scene " + std::to_string(scene.handle()) + " is not valid");
    return nullptr;
  }
  auto& slot = Worlds()[scene.handle()];
  // A new handle gets an empty slot from the map, filled here, so a world is made on first use.
  if (!slot) slot.reset(new PhysicsWorld(scene));
  return slot.get();
}

PhysicsWorld& PhysicsWorld::Default() { return *For(PhysicsScene(PhysicsScene::kDefaultHandle)); }

void PhysicsWorld::ResetForTests() { Worlds().clear(); }

Vector3 PhysicsWorld::gravity() const { return FromBullet(m_Impl->World().getGravity()); }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  m_Impl->World().setGravity(ToBullet(gravity));
  // Bullet's own setGravity passes over sleeping bodies. This loop reaches them as well and wakes
  // them, so that a resting body reacts to the new gravity.
  for (auto& b : m_Impl->bodies) {
    if (b->body && b->type == RigidbodyType::Dynamic && !(b->body->getFlags() & BT_DISABLE_WORLD_GRAVITY)) {
      b->body->setGravity(ToBullet(gravity));
      b->body->activate(true);
    }
  }
}

int PhysicsWorld::colliderCount() const { return static_cast<int>(m_Impl->bodies.size()); }

void PhysicsWorld::Add(Collider& collider) {
  if (collider.m_World == this) return;
  // Leaving the old world comes first, because Remove needs m_World and m_Body to still point
  // there. It may also send trigger exits.
  if (collider.m_World != nullptr) collider.m_World->Remove(collider);
  auto body = std::make_unique<PhysicsBody>();
  body->id = m_Impl->nextId++;
  body->collider = &collider;
  PhysicsBody* raw = body.get();
  m_Impl->bodies.push_back(std::move(body));
  m_Impl->byId[raw->id] = raw;
  collider.m_World = this;
  collider.m_Body = raw;
  // Runs last, once the record is listed and linked. If no shape can be built, the collider is
  // still in this world and a later Rebuild can try again.
  m_Impl->Build(*raw);
}

void PhysicsWorld::Rebuild(Collider& collider) {
  if (collider.m_World != this || collider.m_Body == nullptr) return;
  // The record and its id stay the same, so pairs in overlaps and contacts still match after the
  // rebuild. A trigger resized while still overlapping raises no new exit and enter.
  m_Impl->Unbuild(*collider.m_Body);
  m_Impl->Build(*collider.m_Body);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.m_World != this || collider.m_Body == nullptr) return;
  const std::uint64_t id = collider.m_Body->id;

  // Its overlaps end now: both sides hear the exit while the collider is alive.
  std::vector<TriggerEvent> exits;
  for (auto it = m_Impl->overlaps.begin(); it != m_Impl->overlaps.end();) {
    if (it->first != id && it->second != id) {
      ++it;
      continue;
    }
    PhysicsBody* a = m_Impl->Find(it->first);
    PhysicsBody* b = m_Impl->Find(it->second);
    if (a != nullptr && b != nullptr) {
      // Puts the trigger first in the event. If both are triggers, the one with the lower id stays
      // first.
      if (!a->collider->isTrigger() && b->collider->isTrigger()) std::swap(a, b);
      exits.push_back({TriggerEventKind::Exit, a->collider, b->collider});
    }
    // Erased before Dispatch, so a listener that removes the other collider does not cause the
    // same exit to be sent twice.
    it = m_Impl->overlaps.erase(it);
  }
  Dispatch(exits);
  if (collider.m_Body == nullptr || collider.m_World != this) return;  // a listener removed it already
  std::erase_if(m_Impl->contacts, [id](const PairKey& key) { return key.first == id || key.second == id; });

  PhysicsBody* body = collider.m_Body;
  // Read now because the record is destroyed further down, while the takeover at the end still
  // needs the Rigidbody.
  Rigidbody* rigidbody = body->rigidbody;
  // Must come before the claim and links are cleared: it saves the velocity on the Rigidbody, and
  // the collider that takes over starts with it.
  m_Impl->Unbuild(*body);
  if (rigidbody != nullptr && rigidbody->m_Body == body) rigidbody->m_Body = nullptr;
  m_Impl->byId.erase(id);
  collider.m_World = nullptr;
  collider.m_Body = nullptr;
  auto& bodies = m_Impl->bodies;
  // Destroys the record, so body must not be used after this line.
  bodies.erase(std::find_if(bodies.begin(), bodies.end(), [body](const auto& b) { return b.get() == body; }));

  // Another collider of a still active body takes the body over.
  if (rigidbody != nullptr && rigidbody->isActiveAndEnabled() && !rigidbody->m_Leaving) {
    for (Collider* other : rigidbody->GetComponents<Collider>()) {
      if (other != &collider && other->m_World != nullptr) {
        // With m_Body null, Build lets this collider claim the Rigidbody. On a dynamic body, a
        // former kinematic follower becomes the simulated one.
        other->m_World->Rebuild(*other);
        if (rigidbody->m_Body != nullptr) break;
      }
    }
  }
}

void PhysicsWorld::SyncTransforms() {
  // By index: a rebuild (a scale change) keeps the list as it is.
  for (std::size_t i = 0; i < m_Impl->bodies.size(); ++i) {
    PhysicsBody& b = *m_Impl->bodies[i];
    const Transform* transform = b.collider->transform();
    // A new scale needs a new shape, since BuildShape works the scale into it. A move or turn
    // needs just a new pose, set further down.
    if (transform->lossyScale() != b.scale) {
      m_Impl->Unbuild(b);
      m_Impl->Build(b);
      continue;
    }
    const Vector3 position = transform->position();
    const Quaternion rotation = transform->rotation();
    // The comparison is exact. It works for simulated bodies because Simulate stores the values it
    // reads back from the transform, so their own motion is not taken for a move from outside.
    if (position == b.position && rotation == b.rotation) continue;
    b.position = position;
    b.rotation = rotation;
    if (!b.body) continue;
    const btTransform pose = Impl::PoseOf(b);
    b.body->setWorldTransform(pose);
    // A sleeping body would stay where it was put without falling, so a moved dynamic body is
    // woken. Its velocity is left alone.
    if (b.type == RigidbodyType::Dynamic) {
      b.body->setInterpolationWorldTransform(pose);
      b.body->activate(true);
    }
    // Refreshes the bounds at once, so that a ray cast before the next step finds the collider in
    // its new place.
    m_Impl->World().updateSingleAabb(b.body.get());
  }
}

void PhysicsWorld::Simulate(float dt) {
  if (!std::isfinite(dt) || dt <= 0.0f) {
    Log::Error("PhysicsWorld::Simulate: a step must be a finite time above 0, not " + std::to_string(dt));
    return;
  }
  // Events gather from here to the next Simulate, so exits sent by Remove between two steps are
  // added to this step's list.
  m_Events.clear();
  SyncTransforms();
  // Bullet keeps the deactivation time in one global: each world sets its own
  // before it steps (all on the main thread).
  gDeactivationTime = m_DeactivationTime;
  // With 0 substeps, Bullet takes a single step of dt and does not save up or interpolate time.
  m_Impl->World().stepSimulation(dt, 0, dt);
  ++m_StepCount;
  StopSleepingBodies();

  // Dynamic bodies write their poses back.
  for (auto& bp : m_Impl->bodies) {
    PhysicsBody& b = *bp;
    // Sleeping bodies are passed over, so their transforms are not written on each step.
    if (!b.body || b.type != RigidbodyType::Dynamic || b.rigidbody == nullptr || !b.body->isActive()) continue;
    const btTransform& pose = b.body->getWorldTransform();
    const Quaternion rotation = FromBullet(pose.getRotation());
    // The reverse of PoseOf: a body at (7, 0, 0) whose turned and scaled centre is (2, 0, 0) puts
    // the transform at (5, 0, 0).
    const Vector3 position = FromBullet(pose.getOrigin()) - rotation * (b.collider->center() * b.scale);
    Transform* transform = b.collider->transform();
    transform->SetPositionAndRotation(position, rotation);
    // Read back from the transform and not taken from position, because the transform may return
    // slightly different values. SyncTransforms would see such a difference as a move and wake the
    // body on every step.
    b.position = transform->position();
    b.rotation = transform->rotation();
  }
  // Integration moved bodies after the broadphase saw them.
  m_Impl->World().updateAabbs();
  // Listeners run from here on, after every pose has been written, so they see the state after the
  // step.
  DetectCollisions();
  DetectTriggers();
}

void PhysicsWorld::SetDeactivationTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    Log::Error("PhysicsWorld::SetDeactivationTime: a time must be finite and above 0, not " + std::to_string(seconds));
    return;
  }
  m_DeactivationTime = seconds;
}

// A body can fall asleep with a little velocity left below its thresholds. Clearing it means the
// body does not drift on with that remainder when it is woken.
void PhysicsWorld::StopSleepingBodies() {
  for (auto& bp : m_Impl->bodies) {
    btRigidBody* body = bp->body.get();
    if (body == nullptr || bp->type != RigidbodyType::Dynamic || body->getActivationState() != ISLAND_SLEEPING) continue;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  }
}

// Drops what Bullet remembers between steps, such as cached contacts, by making its world anew.
// Poses come from the transforms and velocities from the Rigidbodies. The pair sets are kept, so
// pairs that still touch raise no second enter.
void PhysicsWorld::ResetSimulationState() {
  const btVector3 gravity = m_Impl->World().getGravity();
  // Every body must leave the old Bullet world before it is replaced. The gravity is read above
  // for the same reason, as it is lost with that world.
  for (auto& b : m_Impl->bodies) m_Impl->Unbuild(*b);
  m_Impl->bullet = std::make_unique<BulletWorld>();
  m_Impl->World().setGravity(gravity);
  for (auto& b : m_Impl->bodies) m_Impl->Build(*b);
}

void PhysicsWorld::DetectCollisions() {
  std::set<PairKey> now;
  const int manifolds = m_Impl->bullet->dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = m_Impl->bullet->dispatcher.getManifoldByIndexInternal(i);
    const auto* a = static_cast<const PhysicsBody*>(manifold->getBody0()->getUserPointer());
    const auto* b = static_cast<const PhysicsBody*>(manifold->getBody1()->getUserPointer());
    if (a == nullptr || b == nullptr || a->collider->isTrigger() || b->collider->isTrigger()) continue;
    // A pair with contact points touches (or is about to, within the margin).
    if (manifold->getNumContacts() > 0) now.insert(KeyOf(a->id, b->id));
  }
  std::vector<PairKey> began;
  // Needs sorted input, which the sets provide. With (1, 2) and (2, 5) before and (2, 5) and (3,
  // 4) now, only (3, 4) began.
  std::set_difference(now.begin(), now.end(), m_Impl->contacts.begin(), m_Impl->contacts.end(),
                      std::back_inserter(began));
  // Stored before any listener runs, so a Remove made by a listener cleans up the current set and
  // not the old one.
  m_Impl->contacts = std::move(now);

  auto tell = [](Collider& listenerSide, Collider& other) {
    const Collision collision{&other, other.sceneObject() != nullptr ? other.sceneObject()->tag() : std::string()};
    for (CollisionListener* listener : listenerSide.GetComponents<CollisionListener>()) {
      // A listener is not itself a Component, so the cast is needed to ask whether it is active.
      // One that is no Component is skipped.
      auto* component = dynamic_cast<Component*>(listener);
      if (component == nullptr || !component->isActiveAndEnabled()) continue;
      // An exception derived from std::exception is logged and the remaining listeners are still
      // told; one of another type passes on to the caller of Simulate.
      try {
        listener->OnCollisionEnter(collision);
      } catch (const std::exception& error) {
        Log::Error(std::string("A collision listener on '") + listenerSide.name() + "' threw: " + error.what());
      }
    }
  };
  // Listeners may remove colliders: each side is looked up again before it hears.
  for (const PairKey& key : began) {
    PhysicsBody* a = m_Impl->Find(key.first);
    PhysicsBody* b = m_Impl->Find(key.second);
    if (a == nullptr || b == nullptr) continue;
    tell(*a->collider, *b->collider);
    // The first side's listeners may have removed either collider. The second side is told only if
    // both are still in the world.
    a = m_Impl->Find(key.first);
    b = m_Impl->Find(key.second);
    if (a == nullptr || b == nullptr) continue;
    tell(*b->collider, *a->collider);
  }
}

void PhysicsWorld::DetectTriggers() {
  std::set<PairKey> now;
  for (auto& bp : m_Impl->bodies) {
    PhysicsBody& b = *bp;
    if (!b.body || !b.collider->isTrigger()) continue;
    OverlapCollector collector(b.body.get());
    // Asks Bullet directly for each trigger, which also finds static and kinematic colliders that
    // the filters keep out of the regular pairs. Two overlapping triggers find each other twice
    // but share one key.
    m_Impl->World().contactTest(b.body.get(), collector);
    for (const btCollisionObject* object : collector.found) {
      const auto* other = static_cast<const PhysicsBody*>(object->getUserPointer());
      if (other != nullptr && other != &b && other->body) now.insert(KeyOf(b.id, other->id));
    }
  }
  std::vector<PairKey> ended;
  std::vector<PairKey> began;
  // The two differences run in opposite directions: pairs in the old set alone have ended, pairs
  // in the new set alone have begun.
  std::set_difference(m_Impl->overlaps.begin(), m_Impl->overlaps.end(), now.begin(), now.end(), std::back_inserter(ended));
  std::set_difference(now.begin(), now.end(), m_Impl->overlaps.begin(), m_Impl->overlaps.end(), std::back_inserter(began));
  m_Impl->overlaps = std::move(now);

  std::vector<TriggerEvent> events;
  auto add = [&](const PairKey& key, TriggerEventKind kind) {
    PhysicsBody* a = m_Impl->Find(key.first);
    PhysicsBody* b = m_Impl->Find(key.second);
    if (a == nullptr || b == nullptr) return;
    if (!a->collider->isTrigger() && b->collider->isTrigger()) std::swap(a, b);
    events.push_back({kind, a->collider, b->collider});
  };
  // Exits are queued before enters, so an object passing from one trigger to another in a single
  // step hears that it left before it hears that it entered.
  for (const PairKey& key : ended) add(key, TriggerEventKind::Exit);
  for (const PairKey& key : began) add(key, TriggerEventKind::Enter);
  Dispatch(events);
}

void PhysicsWorld::Dispatch(const std::vector<TriggerEvent>& events) {
  // Listeners may remove colliders: each event is checked against the
  // world before it goes out.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> ids;
  ids.reserve(events.size());
  // The ids are taken before any listener runs, because the collider pointers in later events may
  // no longer be valid by then. Every collider in events must still have its m_Body here, which is
  // why Remove dispatches before it unlinks.
  for (const TriggerEvent& e : events) ids.emplace_back(e.trigger->m_Body->id, e.other->m_Body->id);
  auto tell = [](Collider& listenerSide, Collider& other, TriggerEventKind kind) {
    for (TriggerListener* listener : listenerSide.GetComponents<TriggerListener>()) {
      auto* component = dynamic_cast<Component*>(listener);
      if (component == nullptr || !component->isActiveAndEnabled()) continue;
      try {
        if (kind == TriggerEventKind::Enter) {
          listener->OnTriggerEnter(other);
        } else {
          listener->OnTriggerExit(other);
        }
      } catch (const std::exception& error) {
        Log::Error(std::string("A trigger listener on '") + listenerSide.name() + "' threw: " + error.what());
      }
    }
  };
  for (std::size_t i = 0; i < events.size(); ++i) {
    PhysicsBody* trigger = m_Impl->Find(ids[i].first);
    PhysicsBody* other = m_Impl->Find(ids[i].second);
    if (trigger == nullptr || other == nullptr) continue;
    const TriggerEventKind kind = events[i].kind;
    // Recorded only when both colliders are still present, so m_Events leaves out events dropped
    // by the check above.
    m_Events.push_back({kind, trigger->collider, other->collider});
    tell(*trigger->collider, *other->collider, kind);
    // Checks again between the two sides, as a listener on the trigger may have removed either
    // collider; the other side is then not told.
    if (m_Impl->Find(ids[i].first) == nullptr || m_Impl->Find(ids[i].second) == nullptr) continue;
    tell(*other->collider, *trigger->collider, kind);
  }
}

// --- queries

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                LayerMask mask, TriggerQuery triggers) {
  SyncTransforms();
  btVector3 from;
  btVector3 to;
  float length = 0.0f;
  if (!m_Impl->Segment("Raycast", origin, direction, maxDistance, from, to, length)) return std::nullopt;
  MaskedRay<btCollisionWorld::ClosestRayResultCallback> callback(from, to, mask, triggers);
  m_Impl->World().rayTest(from, to, callback);
  if (!callback.hasHit()) return std::nullopt;
  // The fraction runs along the shortened segment: 0.25 of a length of 40 gives a distance of 10,
  // whatever maxDistance was.
  return MakeHit(callback.m_collisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                 callback.m_closestHitFraction * length);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask, TriggerQuery triggers) {
  return Raycast(ray.origin, ray.direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 LayerMask mask, TriggerQuery triggers) {
  std::vector<RaycastHit> hits;
  SyncTransforms();
  btVector3 from;
  btVector3 to;
  float length = 0.0f;
  if (!m_Impl->Segment("RaycastAll", origin, direction, maxDistance, from, to, length)) return hits;
  MaskedRay<btCollisionWorld::AllHitsRayResultCallback> callback(from, to, mask, triggers);
  m_Impl->World().rayTest(from, to, callback);
  for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
    hits.push_back(MakeHit(callback.m_collisionObjects[i], callback.m_hitPointWorld[i], callback.m_hitNormalWorld[i],
                           callback.m_hitFractions[i] * length));
  }
  // Bullet reports the hits in no order of distance. Sorting must come before the removal below,
  // which keeps the first hit of each collider and so depends on that being the nearest.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  // A ray along an edge of a triangle mesh hits both triangles: each
  // collider is listed once, at its nearest hit.
  std::set<const Collider*> seen;
  // Hits on A at 2, B at 3 and A at 5 become A at 2 and B at 3. The predicate holds seen by
  // reference, so copies of it made inside the algorithm share one set.
  hits.erase(std::remove_if(hits.begin(), hits.end(), [&seen](const RaycastHit& h) { return !seen.insert(h.collider).second; }),
             hits.end());
  return hits;
}

}  // namespace Engine
