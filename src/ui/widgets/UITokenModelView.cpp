/*
 * Runs a token studio for this element and can have it photograph the token as a texture instead
 * of drawing it in place. Init creates the instance and links its texture event to the element's
 * own; the calls that need the studio do nothing until then, though SetToken logs a warning.
 * Positioning is left to the base's late update.
 */
#include "ui/widgets/UITokenModelView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::UI {

// The studio instance and the texture listeners are left out: a copy needs its own Init, and
// sharing the instance would let one element's CleanUp destroy the other's studio.
UITokenModelView::UITokenModelView(const UITokenModelView& other)
    : Cloneable(other),
      m_RenderStudioTemplate(other.m_RenderStudioTemplate),
      m_UsingTexture(other.m_UsingTexture) {}

void UITokenModelView::Init() {
  if (m_RenderStudioInstance) return;
  RenderStudioTokenView* studioTemplate = m_RenderStudioTemplate.get();
  if (studioTemplate == nullptr) {
    Engine::Log::Error("UITokenModelView '" + name() + "': no render studio template to instantiate");
    return;
  }
  RenderStudioTokenView* instance = Engine::Instantiate(studioTemplate);
  m_RenderStudioInstance = instance;
  if (instance == nullptr) return;
  // A disabled component on an active object also starts with rendering off, as OnEnable will turn
  // it on later.
  if (!isActiveAndEnabled()) instance->ChangeRenderingState(false);
  // Listeners attach to the element's event, so they need not know the studio instance, which
  // CleanUp destroys.
  instance->OnTextureReady().Add(this, [this](Engine::TextureRef texture) { m_OnTextureReady.Invoke(texture); });
}

void UITokenModelView::OnEnable() {
  if (RenderStudioTokenView* instance = m_RenderStudioInstance.get()) instance->ChangeRenderingState(true);
}

void UITokenModelView::OnDisable() {
  if (RenderStudioTokenView* instance = m_RenderStudioInstance.get()) instance->ChangeRenderingState(false);
}

void UITokenModelView::SetToken(const DataStore::VeskoDataStore& dataStore, const std::string& tokenId) {
  RenderStudioTokenView* instance = m_RenderStudioInstance.get();
  if (instance == nullptr) {
    Engine::Log::Warning("UITokenModelView '" + name() + "': SetToken before Init; no studio to show " + tokenId);
    return;
  }
  instance->LoadModel(dataStore, tokenId);
}

void UITokenModelView::ToggleTokenHighlight(bool enable) {
  if (RenderStudioTokenView* instance = m_RenderStudioInstance.get()) instance->TokenHighlight(enable);
}

void UITokenModelView::UseTextureMode(bool textureMode) {
  RenderStudioTokenView* instance = m_RenderStudioInstance.get();
  if (instance == nullptr) return;
  // Only switching the mode on requests a picture; switching it off just ends the studio's
  // exclusion from the stack.
  if (textureMode) GetTokenTexture();
  instance->SetExcludedFromStack(textureMode);
}

void UITokenModelView::GetTokenTexture() {
  RenderStudioTokenView* instance = m_RenderStudioInstance.get();
  const Engine::UI::RectTransform* rect = Rectangle();
  if (instance == nullptr || rect == nullptr) return;
  // A picture has at least one pixel each way.
  const float height = std::max(1.0f, rect->rect().height);
  // The width follows from the height and the fixed aspect; the rectangle's own width is not used.
  // A rectangle of height 0 is photographed at height 1.
  instance->GetPhotograph(height * kPhotographAspect, height);
}

void UITokenModelView::CleanUp() {
  if (RenderStudioTokenView* instance = m_RenderStudioInstance.get()) Engine::Object::Destroy(instance->sceneObject());
  m_RenderStudioInstance = nullptr;
}

}  // namespace Vesko::UI
