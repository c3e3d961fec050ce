/*
 * Shows a token's model in a studio, highlights it in its suspect's colour and photographs it into
 * a texture. LoadModel finds the token, then its suspect, and keeps the suspect's colour for
 * TokenHighlight. GetPhotograph returns at once; a routine renders at the end of the frame and
 * hands the picture over through m_OnTextureReady.
 */
#include "views/board/studio/StudioTokenView.h"

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/async/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureRef.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/renderstudio/RenderStudio.h"
#include "ui/renderstudio/RenderStudioCamera.h"
#include "game/content/Suspect.h"
#include "game/content/Token.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko::View {

namespace {

// The first mesh of the model's first child (the token's body).
Engine::MeshRenderer* FirstMesh(Engine::SceneObject* model) {
  // A model without children is searched from its own root. Null passes through, so callers need
  // not check for a model first.
  if (model == nullptr) return nullptr;
  Engine::SceneObject* first = model->childCount() > 0 ? model->GetChild(0) : model;
  return first->GetComponentInChildren<Engine::MeshRenderer>(true);
}

}  // namespace

StudioTokenView::StudioTokenView(const StudioTokenView& other)
    : Cloneable(other), m_Stage(other.m_Stage), m_Particles(other.m_Particles), m_RenderCamera(other.m_RenderCamera) {}

void StudioTokenView::SetRenderCamera(Engine::Camera* camera) { m_RenderCamera = camera; }

Engine::Camera* StudioTokenView::RenderCamera() const { return m_RenderCamera.get(); }

void StudioTokenView::LoadModel(const DataStore::VeskoDataStore& dataStore, const std::string& tokenId) {
  // A repeated id keeps the model; an empty id goes on to the lookup, since it would match a stage
  // that shows nothing.
  if (!tokenId.empty() && tokenId == m_Stage.ModelId()) return;
  const auto token = dataStore.GetMetadata<DataStore::Token>(tokenId);
  const auto suspect = token ? dataStore.GetSuspectById(token->SuspectId) : nullptr;
  if (!token || !suspect) {
    QztLogger::M::LogError(kLogChannel, "No token " + tokenId + " or its suspect");
    // The particles keep their last settings here; only the model and its id are cleared.
    m_Stage.DestroyModel();
    return;
  }
  ++m_ModelLoads;
  m_TokenColour = suspect->Colour;
  // The asset is looked up on the suspect, and the token supplies the variant to load.
  const auto model = ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*suspect, "", kContextTag,
                                                                                      {token->GetTokenVariant()});
  if (m_Stage.ShowModel(tokenId, model.get())) StudioStage::ClearMatcap(FirstMesh(m_Stage.Model()));
  Engine::ParticleSystem* particles = m_Particles.ParticleSystem();
  if (particles != nullptr) {
    // Where the effect stands now, as the studio authored it.
    m_Particles.Remember();
    m_Particles.Apply(m_Particles.OriginalSimulation(), m_Particles.OriginalScale(), m_Particles.OriginalHeight(),
                      suspect->Colour, 0.0f);
  }
}

// The argument decides only whether the mesh is enabled; the material settings are written for
// true and false alike. The colour comes from the last successful lookup in LoadModel.
void StudioTokenView::TokenHighlight(bool enable) {
  Engine::MeshRenderer* mesh = FirstMesh(m_Stage.Model());
  if (mesh == nullptr) return;
  mesh->SetEnabled(enable);
  if (const std::shared_ptr<Engine::Material> material = mesh->material()) {
    material->SetColor(kMainColourProperty, m_TokenColour);
    material->SetFloat(kQueueOffsetProperty, kHighlightQueueOffset);
    material->SetRenderQueue(0);
  }
}

void StudioTokenView::GetPhotograph(float width, float height) {
  StartRoutine(_TakePhotograph(PhotographDimension(width), PhotographDimension(height)));
}

Engine::Routine StudioTokenView::_TakePhotograph(int width, int height) {
  co_await Engine::WaitForEndOfFrame{};
  // Read after the wait, so it is the camera held at the end of the frame, not at the time of the
  // request.
  Engine::Camera* camera = m_RenderCamera.get();
  if (camera == nullptr) {
    QztLogger::M::LogError(kLogChannel, "No photo camera: no photograph of " + m_Stage.ModelId());
    co_return;
  }
  camera->SetEnabled(true);
  // Each photograph gets a new texture, so earlier pictures still held elsewhere are not drawn
  // over.
  auto picture = std::make_shared<Engine::RenderTexture>(width, height, kPhotographDepthBits,
                                                         Engine::RenderTextureFormat::ARGB32);
  picture->SetName("TokenPhotograph");
  picture->Create();
  camera->SetTargetTexture(picture);
  camera->Render();
  // Detached straight after the render, so later renders of this camera do not go into the
  // photograph.
  camera->SetTargetTexture(nullptr);
  // Stored before the event, so the view already holds the picture while listeners run.
  m_RenderTarget = picture;
  m_OnTextureReady.Invoke(Engine::TextureRef(picture));
  // The camera is switched off once the listeners have returned, as it is needed for the shot
  // alone.
  camera->SetEnabled(false);
}

// Gives up the view's own reference to the last photograph.
void StudioTokenView::OnDestroy() {
  // Holders that still show the photograph keep it alive.
  m_RenderTarget.reset();
}

}  // namespace Vesko::View
