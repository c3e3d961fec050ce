/*
 * Turns living particles into one camera-facing mesh per renderer, just before drawing. Enabling a
 * renderer puts it in a shared list and makes sure one frame hook exists; that hook calls
 * BuildAll, which picks a camera and has each listed renderer refill its mesh through BuildQuads.
 * Vertices are already in world space, which is why the draw matrix is the identity.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// Before the renderer's own Render hook (order 1000).
constexpr int kBuildHookOrder = 900;

// The list holds plain pointers and owns nothing, so a renderer must take itself out before it is
// gone.
std::vector<ParticleSystemRenderer*>& Enabled() {
  static std::vector<ParticleSystemRenderer*> enabled;
  return enabled;
}

// Whether the frame loop holds the build hook; a reset of the loop drops
// its hooks, and the guard going with the hook clears the flag.
bool s_HookInstalled = false;

struct HookGuard {
  ~HookGuard() { s_HookInstalled = false; }
};

void EnsureHook() {
  if (s_HookInstalled) return;
  // The lambda shares ownership of the guard, so copies of the hook keep it alive and the flag
  // clears only when the last copy is destroyed. The next OnEnable can then install the hook
  // again.
  auto guard = std::make_shared<HookGuard>();
  FrameLoop::AddHook(FrameHook::Render, [guard] { ParticleSystemRenderer::BuildAll(); }, kBuildHookOrder);
  s_HookInstalled = true;
}

const Camera* FacingCamera() {
  if (const Camera* main = Camera::main()) return main;
  const std::vector<Camera*> all = Camera::allCameras();
  return all.empty() ? nullptr : all.front();
}

}  // namespace

ParticleSystemRenderer::ParticleSystemRenderer() : m_Mesh(std::make_shared<Mesh>()) { m_Mesh->MarkDynamic(); }

ParticleSystemRenderer::ParticleSystemRenderer(const ParticleSystemRenderer& other)
    : Cloneable<ParticleSystemRenderer, Renderer>(other), m_Mesh(std::make_shared<Mesh>()) {
  m_Mesh->MarkDynamic();
}

// Removes the pointer even if OnDisable did not run first; erasing an absent entry does nothing.
ParticleSystemRenderer::~ParticleSystemRenderer() { std::erase(Enabled(), this); }

const Mesh* ParticleSystemRenderer::drawMesh() const { return m_Mesh.get(); }

void ParticleSystemRenderer::OnEnable() {
  Renderer::OnEnable();
  // The search keeps a renderer from being listed twice and built twice a frame.
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
  EnsureHook();
}

void ParticleSystemRenderer::OnDisable() {
  std::erase(Enabled(), this);
  Renderer::OnDisable();
}

void ParticleSystemRenderer::BuildAll() {
  const Camera* facing = FacingCamera();
  // Loops over a copy, so a change to the list during a build cannot invalidate the iteration.
  for (ParticleSystemRenderer* r : std::vector<ParticleSystemRenderer*>(Enabled())) r->BuildQuads(facing);
}

void ParticleSystemRenderer::BuildQuads(const Camera* facing) {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  // Stands in when the object has no ParticleSystem: the mesh is then emptied and no old quads
  // remain.
  const std::vector<Particle> none;
  const std::vector<Particle>& particles = system != nullptr ? system->particles() : none;
  Vector3 right(1.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f), back(0.0f, 0.0f, -1.0f);
  if (facing != nullptr) {
    const Transform* t = facing->transform();
    right = t->right();
    up = t->up();
    back = -t->forward();
  }
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> triangles;
  vertices.reserve(particles.size() * 4);
  triangles.reserve(particles.size() * 6);
  // Corners of a unit square around the centre, counterclockwise from the lower left. A particle
  // of size 2 reaches 1 to each side, and adding 0.5 turns the same numbers into UVs from 0 to 1.
  static const Vector2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  for (const Particle& p : particles) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vector2& c : kCorners) {
      vertices.push_back(p.position + (right * c.x + up * c.y) * p.size);
      normals.push_back(back);
      colors.push_back(p.color);
      uvs.emplace_back(c.x + 0.5f, c.y + 0.5f);
    }
    // Two triangles share the diagonal from corner 0 to corner 2. For the second particle base is
    // 4, giving 4, 6, 5 and 4, 7, 6.
    for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) triangles.push_back(base + i);
  }
  m_Mesh->Clear();
  m_Mesh->SetVertices(std::move(vertices));
  m_Mesh->SetNormals(std::move(normals));
  m_Mesh->SetColors(std::move(colors));
  m_Mesh->SetUV0(std::move(uvs));
  m_Mesh->SetTriangles(std::move(triangles));
}

}  // namespace Engine
