// Particle systems: emission, shape, gravity, their own seeded generator,
// Play and Stop, and a tinted arc emitter drawn and compared with a stored
// picture.

#include <gtest/gtest.h>

#include <cmath>

#include "../render/RenderTestSupport.h"
#include "../scene/SceneTestSupport.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Transform.h"
#include "support/GoldenImage.h"

using namespace Engine;

namespace {

// The emitter the tests start from: a burst of 20 at 0 s, then 60 particles a second in a cycle of
// one second. Lifetime, speed and size are ranges drawn with the given seed. Tests override single
// fields before the first step, so a changed default here shifts their expected counts.
ParticleSystem* MakeArcEmitter(std::uint32_t seed) {
  SceneObject* o = SceneObject::Create("Sparks");
  o->transform()->SetPosition({0.0f, -1.0f, 0.0f});
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->seed = seed;
  ps->rateOverTime = 60.0f;
  ps->bursts = {{0.0f, 20}};
  ps->duration = 1.0f;
  ps->startLifetime = {0.8f, 1.6f};
  ps->startSpeed = {1.0f, 2.5f};
  ps->startSize = {0.08f, 0.2f};
  ps->startColor = Color(1.0f, 1.0f, 1.0f, 0.8f);
  ps->gravityModifier = 0.1f;
  ps->shape.radius = 0.5f;
  ps->shape.arc = 120.0f;
  ps->shape.rotation = {0.0f, 0.0f, 30.0f};  // the arc from 30 to 150 degrees: a fan upwards
  return ps;
}

class ParticleSystemTest : public SceneTesting::SceneTest {};

TEST_F(ParticleSystemTest, OneSeedGivesTheSameParticlesInTwoRuns) {
  // Resets the frame loop so that each run starts from the same state. The lambda returns the
  // particles by value, so the list outlives the reset made by the next run.
  auto run = [](std::uint32_t seed, bool drawShared) {
    FrameLoop::ResetForTests();
    ParticleSystem* ps = MakeArcEmitter(seed);
    for (int i = 0; i < 100; ++i) {
      if (drawShared) Random::Value();  // the shared generator is no part of it
      FrameLoop::Step(1.0f / 60.0f);
    }
    return ps->particles();
  };
  const std::vector<Particle> a = run(7, false);
  const std::vector<Particle> b = run(7, true);
  const std::vector<Particle> c = run(8, false);
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  // The comparison is exact, with no tolerance: the same seed and the same steps must repeat every
  // bit.
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position) << i;
    EXPECT_EQ(a[i].velocity, b[i].velocity) << i;
    EXPECT_EQ(a[i].size, b[i].size) << i;
  }
  EXPECT_NE(a.front().position, c.front().position);
}

TEST_F(ParticleSystemTest, RateBurstsShapeAndGravity) {
  ParticleSystem* ps = MakeArcEmitter(3);
  // Nothing dies within the simulated time, so the counts below are purely what was emitted.
  ps->startLifetime = {10.0f, 10.0f};
  ps->gravityModifier = 0.0f;
  ps->bursts = {{0.0f, 20}, {0.5f, 5}};
  ps->Simulate(0.25f);
  // 60 per second for 0.25 s gives 15, on top of the burst of 20 at the start.
  EXPECT_EQ(ps->particleCount(), 20 + 15);
  ps->Simulate(0.5f);
  // At 0.75 s the rate has given 45, and the burst at 0.5 s adds its 5.
  EXPECT_EQ(ps->particleCount(), 20 + 45 + 5);
  ps->Simulate(0.5f);  // past the cycle's end: it loops, the 0 s burst again
  // At 1.25 s the rate has given 75, and the first burst has fired twice: 20 + 75 + 5 + 20 = 120.
  EXPECT_EQ(ps->particleCount(), 20 + 75 + 5 + 20);
  // Every particle left the arc (30..150 degrees, radius 0.5 around (0, -1)) outwards.
  for (const Particle& p : ps->particles()) {
    // With gravity off, the velocity still points the way the particle was emitted.
    const Vector3 dir = glm::normalize(p.velocity);
    const float angle = glm::degrees(std::atan2(dir.y, dir.x));
    EXPECT_GE(angle, 30.0f - 1e-3f);
    EXPECT_LE(angle, 150.0f + 1e-3f);
    EXPECT_NEAR(dir.z, 0.0f, 1e-5f);
  }
  // 0.9 s would emit 54 by rate alone, so the cap is what holds the count at 10.
  ps->maxParticles = 10;
  ps->Clear();
  ps->Simulate(0.9f);
  EXPECT_EQ(ps->particleCount(), 10);

  ps->Clear();
  ps->gravityModifier = 1.0f;
  ps->bursts = {{0.0f, 1}};
  ps->rateOverTime = 0.0f;
  ps->startSpeed = {0.0f, 0.0f};
  ps->Play();
  ps->Simulate(0.01f);
  const Vector3 start = ps->particles().at(0).position;
  ps->Simulate(1.0f);
  // In a single step of 1 s the drop is the speed gained in that step times its length, 9.81 * 1,
  // and not the 4.905 of continuous motion. Splitting the step would change the figure.
  EXPECT_NEAR(ps->particles().at(0).position.y, start.y - 9.81f, 1e-3f);
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieThenPlayEmitsAgain) {
  ParticleSystem* ps = MakeArcEmitter(5);
  ps->simulationSpeed = 2.0f;
  for (int i = 0; i < 33; ++i) Step(1.0f / 60.0f);
  EXPECT_NEAR(ps->time(), 0.1f, 1e-3f);  // 1.1 s of its own time: the 1 s cycle started over
  const int alive = ps->particleCount();
  EXPECT_GT(alive, 0);
  // Stopping ends emission only. The system counts as playing until its last particle has died.
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  Step(1.0f / 60.0f);
  EXPECT_LE(ps->particleCount(), alive);
  // 60 steps at double speed are 2 s of the system's time, longer than the longest lifetime of 1.6
  // s.
  for (int i = 0; i < 60; ++i) Step(1.0f / 60.0f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  Step(1.0f / 60.0f);
  // Play starts the cycle anew, so the burst at 0 s fires in the very first step.
  EXPECT_GE(ps->particleCount(), 20);
  // With true, the living particles are removed at once instead of being left to die.
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, QuadsFaceTheCameraInEitherBackend) {
  ParticleSystem* ps = MakeArcEmitter(1);
  ps->Simulate(0.1f);
  SceneObject* camObject = SceneObject::Create("Camera");
  camObject->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});  // looking along +X
  const Camera* camera = camObject->AddComponent<Camera>();
  auto* renderer = ps->sceneObject()->AddComponent<ParticleSystemRenderer>();
  renderer->BuildQuads(camera);
  const Mesh* mesh = renderer->drawMesh();
  // Each particle is a quad of 4 corners and two triangles, so 26 particles, for instance, make
  // 104 vertices and 156 indices.
  ASSERT_EQ(mesh->vertexCount(), ps->particleCount() * 4);
  EXPECT_EQ(mesh->indexCount(), ps->particleCount() * 6);
  // The first edge of the first quad. It must lie across the view direction and be as long as
  // particle 0 is large, so the first quad belongs to the first particle.
  const Vector3 side = mesh->vertices()[1] - mesh->vertices()[0];
  EXPECT_NEAR(glm::dot(side, camera->transform()->forward()), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(side), ps->particles()[0].size, 1e-5f);
}

class ParticleGoldenTest : public Testing::RenderTest {};

TEST_F(ParticleGoldenTest, TintedArcEmitterMatchesTheStoredPicture) {
  StartGraphics(RendererBackend::Auto, 160, 120);
  SceneObject* camObject = SceneObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform()->SetPosition({0.0f, 0.2f, -4.0f});
  auto* camera = camObject->AddComponent<Camera>();
  camera->SetBackgroundColor(Color(0.05f, 0.05f, 0.1f, 1.0f));

  // One burst at a narrow speed range: after 0.75 s the particles form a
  // band along the 120 degree arc.
  ParticleSystem* ps = MakeArcEmitter(42);
  ps->rateOverTime = 0.0f;
  ps->bursts = {{0.0f, 80}};
  ps->startSpeed = {1.3f, 1.6f};
  ps->startLifetime = {2.0f, 2.0f};
  auto material = Material::Create("Particles/Alpha Blended");
  material->SetColor("_TintColor", Color(1.0f, 0.55f, 0.15f, 1.0f));
  ps->sceneObject()->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(material);
  // Lifetimes are fixed at 2 s and the cycle lasts 1 s, so after 0.75 s none of the 80 has died
  // and no second burst has fired.
  for (int i = 0; i < 45; ++i) Frame();
  EXPECT_EQ(ps->particleCount(), 80);

  // The skip comes after the count check, so the simulation is tested even where no picture can be
  // read back.
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_NE(shot, nullptr);
  const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "arc_emitter.png"));
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
