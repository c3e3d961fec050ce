/*
 * Shows one suspect in a studio by combining the stage's model, a tinted floor and a particle
 * effect. Init saves the particle settings, LoadModel fills the studio from the data store, and
 * ShowEmpty clears it, also when the suspect is unknown. The stage's model id is the shared state
 * that tells whether a suspect is already shown.
 */
#include "views/board/studio/StudioSuspectView.h"

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/renderstudio/RenderStudioCamera.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "ui/renderstudio/RenderStudio.h"

namespace Vesko::View {

// The load count is left out, so a copy starts again from 0.
StudioSuspectView::StudioSuspectView(const StudioSuspectView& other)
    : Cloneable(other),
      m_FloorColourPaleMix(other.m_FloorColourPaleMix),
      m_FloorColourAlpha(other.m_FloorColourAlpha),
      m_ParticleColourPaleMix(other.m_ParticleColourPaleMix),
      m_EmptyColour(other.m_EmptyColour),
      m_EmptyParticleSimulationSpeed(other.m_EmptyParticleSimulationSpeed),
      m_EmptyParticlePostion(other.m_EmptyParticlePostion),
      m_EmptyParticleScale(other.m_EmptyParticleScale),
      m_Stage(other.m_Stage),
      m_Particles(other.m_Particles),
      m_Floor(other.m_Floor) {}

void StudioSuspectView::SetFloor(Engine::SpriteRenderer* floor) { m_Floor = floor; }

Engine::SpriteRenderer* StudioSuspectView::Floor() const { return m_Floor.get(); }

// Must run before the first ShowEmpty, whose speed of 0.25 and scale of 0.075 would otherwise be
// remembered as the effect's originals.
void StudioSuspectView::Init() { m_Particles.Remember(); }

void StudioSuspectView::SetStudioRenderOrder(ERenderOrder renderOrder) {
  if (UI::RenderStudio* studio = m_Stage.RenderStudio()) studio->SetStackRenderOrder(renderOrder);
}

void StudioSuspectView::LoadModel(const DataStore::VeskoDataStore& dataStore, const std::string& suspectId) {
  // An empty id is let through: it equals the empty state's id, and returning here would skip the
  // lookup and its error.
  if (!suspectId.empty() && suspectId == m_Stage.ModelId()) return;
  const std::shared_ptr<DataStore::Suspect> suspect = dataStore.GetSuspectById(suspectId);
  if (!suspect) {
    QztLogger::M::LogError(kLogChannel, "No suspect " + suspectId);
    ShowEmpty();
    return;
  }
  ++m_ModelLoads;
  const auto model = ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*suspect, "", kContextTag);
  // Without a model this step is skipped, yet the floor and particles below still take the
  // suspect's colour.
  if (m_Stage.ShowModel(suspectId, model.get())) {
    Engine::SceneObject* root = m_Stage.Model();
    Engine::SceneObject* first = root->childCount() > 0 ? root->GetChild(0) : root;
    StudioStage::ClearMatcap(first->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true));
  }
  if (Engine::SpriteRenderer* floor = m_Floor.get()) {
    // ShowEmpty hides the floor, so it has to be activated again.
    floor->sceneObject()->SetActive(true);
    // With the default mix of 0.5 a red channel of 0.2 becomes 0.6; the alpha is then replaced by
    // m_FloorColourAlpha.
    floor->SetColor(StudioParticleEffect::Lighten(suspect->Colour.WithAlpha(1.0f), m_FloorColourPaleMix)
                        .WithAlpha(m_FloorColourAlpha));
  }
  // Passing the remembered values undoes the speed, scale and height that ShowEmpty set.
  m_Particles.Apply(m_Particles.OriginalSimulation(), m_Particles.OriginalScale(), m_Particles.OriginalHeight(),
                    suspect->Colour, m_ParticleColourPaleMix);
}

void StudioSuspectView::ShowEmpty() {
  m_Stage.DestroyModel();
  if (Engine::SpriteRenderer* floor = m_Floor.get()) floor->sceneObject()->SetActive(false);
  m_Particles.Apply(m_EmptyParticleSimulationSpeed, m_EmptyParticleScale, m_EmptyParticlePostion, m_EmptyColour, 0.0f);
}

}  // namespace Vesko::View
