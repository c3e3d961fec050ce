#pragma once
// A render studio's suspect (RenderStudioSuspectView): the suspect's model
// on the studio locator, a floor tinted with the suspect's colour and a
// particle effect in that colour; without a suspect the studio shows its
// empty state (no model or floor, a slow small white effect).
//
// Logs on "StudioSuspectView". Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "ui/renderstudio/RenderStudioSuspectView.h"
#include "views/board/studio/StudioParticleEffect.h"
#include "views/board/studio/StudioStage.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vesko::View {

class StudioSuspectView : public Engine::Cloneable<StudioSuspectView, UI::RenderStudioSuspectView> {
public:
  static constexpr const char* kLogChannel = "StudioSuspectView";
  static constexpr const char* kContextTag = "frontend";

  StudioSuspectView() = default;
  StudioSuspectView(const StudioSuspectView& other);

  // [SECTION] Set-up (before Init)
  StudioStage& Stage() { return m_Stage; }
  StudioParticleEffect& Particles() { return m_Particles; }
  void SetFloor(Engine::SpriteRenderer* floor);
  Engine::SpriteRenderer* Floor() const;
  // How far the floor and the particles are lightened toward white, and
  // the floor's alpha.
  float m_FloorColourPaleMix = 0.5f;
  float m_FloorColourAlpha = 1.0f;
  float m_ParticleColourPaleMix = 0.0f;
  // The empty studio's particle effect.
  Engine::Color m_EmptyColour{1.0f, 1.0f, 1.0f, 1.0f};
  float m_EmptyParticleSimulationSpeed = 0.25f;
  float m_EmptyParticlePostion = 0.0f;
  float m_EmptyParticleScale = 0.075f;

  // [SECTION] RenderStudioSuspectView
  void Init() override;
  void LoadModel(const DataStore::VeskoDataStore& dataStore, const std::string& suspectId) override;
  void ShowEmpty() override;
  void SetStudioRenderOrder(ERenderOrder renderOrder) override;
  void ChangeRenderingState(bool rendering) override { m_Stage.ChangeRenderingState(rendering); }
  void SetExcludedFromStack(bool excluded) override { m_Stage.SetExcludedFromStack(excluded); }
  void UpdatePosition(float x, float y, float z) override { m_Stage.UpdatePosition(Engine::Vector3(x, y, z)); }

  // The suspect shown; empty in the empty state.
  const std::string& SuspectId() const { return m_Stage.ModelId(); }
  // How many models were loaded (a repeated id loads none).
  int ModelLoads() const { return m_ModelLoads; }

  std::string_view className() const override { return "StudioSuspectView"; }

private:
  StudioStage m_Stage;
  StudioParticleEffect m_Particles;
  Engine::Ref<Engine::SpriteRenderer> m_Floor;
  int m_ModelLoads = 0;
};

}  // namespace Vesko::View
