#pragma once
// A render studio's player token (RenderStudioTokenView): the token's model
// on the studio locator with a particle effect in its suspect's colour,
// the highlight that lights the token in that colour, and photographs.
//
// A photograph is taken at the end of the frame it is asked in: the photo
// camera is switched on, renders once into a new render texture (32-bit
// depth, ARGB32) and is switched off, and OnTextureReady hands the texture
// to its listeners. Every photograph is a texture of its own, shared by
// whoever holds it and released when the last holder lets go; the view
// holds the last one until the next photograph or its own destruction.
//
// Logs on "StudioTokenView". Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "ui/renderstudio/RenderStudioTokenView.h"
#include "views/board/studio/StudioParticleEffect.h"
#include "views/board/studio/StudioStage.h"

namespace Engine {
class Camera;
class RenderTexture;
class Routine;
}  // namespace Engine

namespace Vesko::View {

class StudioTokenView : public Engine::Cloneable<StudioTokenView, UI::RenderStudioTokenView> {
public:
  static constexpr const char* kLogChannel = "StudioTokenView";
  static constexpr const char* kContextTag = "frontend";
  static constexpr const char* kMainColourProperty = "_MainColour";
  static constexpr const char* kQueueOffsetProperty = "_QueueOffset";
  static constexpr float kHighlightQueueOffset = -50.0f;
  static constexpr int kPhotographDepthBits = 32;

  StudioTokenView() = default;
  StudioTokenView(const StudioTokenView& other);

  // [SECTION] Set-up
  StudioStage& Stage() { return m_Stage; }
  StudioParticleEffect& Particles() { return m_Particles; }
  // The camera photographs are taken with (kept off in between).
  void SetRenderCamera(Engine::Camera* camera);
  Engine::Camera* RenderCamera() const;

  // [SECTION] RenderStudioTokenView
  void LoadModel(const DataStore::VeskoDataStore& dataStore, const std::string& tokenId) override;
  void TokenHighlight(bool enable) override;
  void GetPhotograph(float width, float height) override;
  void ChangeRenderingState(bool rendering) override { m_Stage.ChangeRenderingState(rendering); }
  void SetExcludedFromStack(bool excluded) override { m_Stage.SetExcludedFromStack(excluded); }
  void UpdatePosition(float x, float y, float z) override { m_Stage.UpdatePosition(Engine::Vector3(x, y, z)); }

  const std::string& TokenId() const { return m_Stage.ModelId(); }
  const Engine::Color& TokenColour() const { return m_TokenColour; }
  int ModelLoads() const { return m_ModelLoads; }
  // The last photograph (null before the first).
  const std::shared_ptr<Engine::RenderTexture>& RenderTarget() const { return m_RenderTarget; }

  std::string_view className() const override { return "StudioTokenView"; }

protected:
  void OnDestroy() override;

private:
  Engine::Routine _TakePhotograph(int width, int height);

  StudioStage m_Stage;
  StudioParticleEffect m_Particles;
  Engine::Ref<Engine::Camera> m_RenderCamera;
  Engine::Color m_TokenColour{0.0f, 0.0f, 0.0f, 0.0f};
  std::shared_ptr<Engine::RenderTexture> m_RenderTarget;
  int m_ModelLoads = 0;
};

}  // namespace Vesko::View
