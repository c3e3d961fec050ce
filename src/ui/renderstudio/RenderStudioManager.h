#pragma once
// Keeps the render studios of a scene apart and stacks their cameras. Each
// studio (a camera and a model locator) takes a slot on a grid far from
// everything else, six to a row, so that no studio's camera sees another's
// model; a freed slot goes to the next studio that registers. The studio
// cameras are overlays on the base camera (the menu's UI camera), so the
// models draw over the interface.
//
// One manager per scene: the last one created is Instance() until it is
// destroyed. Main thread only.

#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/utils/ERenderOrder.h"

namespace Engine {
class Camera;
}

namespace Vesko::UI {

class RenderStudio;

class RenderStudioManager : public Engine::Cloneable<RenderStudioManager> {
public:
  static constexpr int kStudiosPerRow = 6;
  static constexpr float kDefaultSpacing = 20.0f;

  RenderStudioManager() = default;
  // A copy keeps the settings; the studios stay with the original.
  RenderStudioManager(const RenderStudioManager& other);
  ~RenderStudioManager() override;

  // Null when there is none.
  static RenderStudioManager* Instance();

  // A studio already registered keeps its slot; a new one takes the first
  // free slot, else a new one at the end, and moves to that slot's place.
  void RegisterStudio(RenderStudio& studio);
  // Frees the studio's slot; nothing for a studio not registered.
  void UnregisterStudio(const RenderStudio& studio);
  // The studio's slot, or -1.
  int SlotOf(const RenderStudio& studio) const;
  int SlotCount() const { return static_cast<int>(m_Studios.size()); }
  // A slot's place relative to the manager.
  static Engine::Vector3 SlotOffset(int slot, const Engine::Vector2& spacing);

  // The overlay stack of the base camera (see U::AddOverlayCameraToBaseCamera
  // for the insert rules); nothing without a base camera.
  static void RenderStackAddCamera(Engine::Camera* baseCamera, Engine::Camera& overlayCamera, ERenderOrder renderOrder,
                                   std::string_view renderOrderCameraIdentifier);
  static void RenderStackRemoveCamera(Engine::Camera* baseCamera, Engine::Camera& overlayCamera);

  Engine::Camera* BaseCamera() const;
  void SetBaseCamera(Engine::Camera* camera);
  const Engine::Vector2& StudioSpacing() const { return m_StudioSpacing; }
  void SetStudioSpacing(const Engine::Vector2& spacing) { m_StudioSpacing = spacing; }

  std::string_view className() const override { return "RenderStudioManager"; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  // An empty entry is a free slot.
  std::vector<Engine::Ref<RenderStudio>> m_Studios;
  Engine::Ref<Engine::Camera> m_BaseCamera;
  Engine::Vector2 m_StudioSpacing{kDefaultSpacing, kDefaultSpacing};
};

}  // namespace Vesko::UI
