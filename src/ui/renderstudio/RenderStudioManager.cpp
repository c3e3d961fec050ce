/*
 * Hands out grid places to studios and passes their cameras on to the base camera's overlay stack.
 * A studio's index in the slot list fixes its place, so entries are emptied and reused but not
 * erased. The current manager is a file-wide pointer, set on Awake and cleared when that same
 * manager goes away.
 */
#include "ui/renderstudio/RenderStudioManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "ui/renderstudio/RenderStudio.h"
#include "ui/utils/UScene.h"

namespace Vesko::UI {

namespace {
RenderStudioManager* g_Instance = nullptr;
}

RenderStudioManager::RenderStudioManager(const RenderStudioManager& other)
    : Cloneable(other), m_BaseCamera(other.m_BaseCamera), m_StudioSpacing(other.m_StudioSpacing) {}

RenderStudioManager::~RenderStudioManager() {
  // Compares first because a newer manager may have taken over; the end of an older one must not
  // clear it.
  if (g_Instance == this) g_Instance = nullptr;
}

RenderStudioManager* RenderStudioManager::Instance() { return g_Instance; }

void RenderStudioManager::Awake() { g_Instance = this; }

void RenderStudioManager::OnDestroy() {
  if (g_Instance == this) g_Instance = nullptr;
}

int RenderStudioManager::SlotOf(const RenderStudio& studio) const {
  for (std::size_t i = 0; i < m_Studios.size(); ++i)
    if (m_Studios[i].get() == &studio) return static_cast<int>(i);
  return -1;
}

Engine::Vector3 RenderStudioManager::SlotOffset(int slot, const Engine::Vector2& spacing) {
  // Columns come from the remainder and rows from the quotient: slot 8 with a spacing of 20 lies
  // in column 2, row 1, at (40, 20, 0).
  return Engine::Vector3(spacing.x * static_cast<float>(slot % kStudiosPerRow),
                         spacing.y * static_cast<float>(slot / kStudiosPerRow), 0.0f);
}

void RenderStudioManager::RegisterStudio(RenderStudio& studio) {
  // Registering twice neither takes a second slot nor moves the studio.
  if (SlotOf(studio) >= 0) return;
  int slot = -1;
  for (std::size_t i = 0; i < m_Studios.size() && slot < 0; ++i)
    if (!m_Studios[i]) slot = static_cast<int>(i);
  if (slot < 0) {
    slot = static_cast<int>(m_Studios.size());
    m_Studios.emplace_back();
  }
  m_Studios[static_cast<std::size_t>(slot)] = &studio;
  Engine::Vector3 origin = transform() ? transform()->position() : Engine::Vector3(0.0f);
  // Places are set only here, so a later change of spacing or of the manager's position leaves
  // registered studios where they are.
  if (Engine::Transform* place = studio.transform()) place->SetPosition(origin + SlotOffset(slot, m_StudioSpacing));
}

void RenderStudioManager::UnregisterStudio(const RenderStudio& studio) {
  const int slot = SlotOf(studio);
  // Erasing the entry would shift later indices away from their places: with slots 0 to 2 taken
  // and 1 erased, the next studio would get index 2, where one already stands.
  if (slot >= 0) m_Studios[static_cast<std::size_t>(slot)] = nullptr;
}

void RenderStudioManager::RenderStackAddCamera(Engine::Camera* baseCamera, Engine::Camera& overlayCamera,
                                               ERenderOrder renderOrder, std::string_view renderOrderCameraIdentifier) {
  if (baseCamera == nullptr) return;
  U::AddOverlayCameraToBaseCamera(*baseCamera, overlayCamera, renderOrder, renderOrderCameraIdentifier);
}

void RenderStudioManager::RenderStackRemoveCamera(Engine::Camera* baseCamera, Engine::Camera& overlayCamera) {
  if (baseCamera == nullptr) return;
  U::RemoveOverlayCameraFromBaseCamera(*baseCamera, overlayCamera);
}

Engine::Camera* RenderStudioManager::BaseCamera() const { return m_BaseCamera.get(); }

void RenderStudioManager::SetBaseCamera(Engine::Camera* camera) { m_BaseCamera = camera; }

}  // namespace Vesko::UI
