/*
 * Turns the current input action into a sprite and keeps an image, or a fallback object, switched
 * to match. _ReloadIndicator looks the sprite up through _FindSprite and stores it in m_Sprite.
 * _UpdateIndicatorVisibility then combines m_Sprite with the scheme and target rules, so it needs
 * a reload first to judge the right sprite. The name-to-sprite cache is emptied when the action or
 * the sprite asset changes and when the component is destroyed.
 */
#include "ui/widgets/VeskoInputIndicatorIcon.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/navigation/INavigableProvider.h"

namespace Vesko::UI {

using Input::VeskoInputManager;

// Only the settings are copied. The cache, the current sprite and the shown flag start empty, so a
// copy has to look up its own sprite.
VeskoInputIndicatorIcon::VeskoInputIndicatorIcon(const VeskoInputIndicatorIcon& other)
    : Cloneable(other),
      m_IndicatorIcon(other.m_IndicatorIcon),
      m_PreserveTextureAspectRatio(other.m_PreserveTextureAspectRatio),
      m_ApplyTextureNativeSize(other.m_ApplyTextureNativeSize) {}

void VeskoInputIndicatorIcon::SetIndicatorIcon(Engine::UI::Image* image) { m_IndicatorIcon = image; }

Engine::UI::Image* VeskoInputIndicatorIcon::IndicatorIcon() const { return m_IndicatorIcon.get(); }

// The cache is emptied before the base takes the action, so a reload run by the base cannot pick
// up an old entry.
void VeskoInputIndicatorIcon::SetInputAction(Input::EInputAction actionValue) {
  m_IndicatorSprites.clear();
  VeskoInputIndicator::SetInputAction(actionValue);
}

void VeskoInputIndicatorIcon::OnDestroy() {
  m_IndicatorSprites.clear();
  m_Sprite.reset();
  if (Engine::UI::Image* image = m_IndicatorIcon.get()) image->SetSprite(nullptr);
  VeskoInputIndicator::OnDestroy();
}

// Gives null without a manager, an action or a sprite name, which in turn hides the glyph.
std::shared_ptr<Engine::Sprite> VeskoInputIndicatorIcon::_FindSprite() {
  const VeskoInputManager* manager = _Manager();
  if (!manager || !m_InputAction) return nullptr;
  const std::optional<std::string> name = manager->GetSpriteNameForInputAction(m_InputAction);
  if (!name || name->empty()) return nullptr;
  if (auto it = m_IndicatorSprites.find(*name); it != m_IndicatorSprites.end()) return it->second;
  VeskoInputManager::IndicatorProvider* glyphs = manager->InputIndicatorProvider();
  std::shared_ptr<Engine::Sprite> sprite = glyphs ? glyphs->GetSpriteByName(*name) : nullptr;
  // Only hits are kept. A name without a sprite is asked for again at the next reload, when the
  // provider may have it.
  if (sprite) m_IndicatorSprites[*name] = sprite;
  return sprite;
}

void VeskoInputIndicatorIcon::InputManagerOnIndicatorSpriteAssetLoadedEvent(
    const std::shared_ptr<Engine::UI::TextSpriteAsset>& asset) {
  // A new asset may bring other sprites under the same names.
  m_IndicatorSprites.clear();
  VeskoInputIndicator::InputManagerOnIndicatorSpriteAssetLoadedEvent(asset);
}

// m_Sprite is set even without an image, because the fallback object is switched by it too. A null
// sprite is also written, so the image does not keep the previous action's glyph.
void VeskoInputIndicatorIcon::_ReloadIndicator() {
  m_Sprite = _FindSprite();
  Engine::UI::Image* image = m_IndicatorIcon.get();
  if (!image) return;
  image->SetSprite(m_Sprite);
  image->SetPreserveAspect(m_PreserveTextureAspectRatio);
  if (m_Sprite && m_ApplyTextureNativeSize) image->SetNativeSize();
}

bool VeskoInputIndicatorIcon::_TargetsAllowGlyph() const {
  // The handle is tested apart from the pointer: a target that was set and then destroyed must
  // block the glyph, not pass for no target.
  if (m_TargetNavigable.handle() && !VeskoInputManager::IsSelected(m_TargetNavigable.get())) return false;
  if (m_TargetNavigableProvider.handle()) {
    const Engine::SceneObject* object = m_TargetNavigableProvider.get();
    const Input::INavigableProvider* provider = object ? object->GetComponent<Input::INavigableProvider>() : nullptr;
    const VeskoInputManager* manager = _Manager();
    if (!provider || !manager || manager->ActiveNavigableProvider() != provider) return false;
  }
  return true;
}

void VeskoInputIndicatorIcon::_UpdateIndicatorVisibility() {
  m_Shown = m_Sprite && _IsGlyphSchemeActive() && _TargetsAllowGlyph();
  bool state = false;
  // The indicator's own object is never switched off: it would stop
  // hearing the events that show the glyph again.
  if (Engine::UI::Image* image = m_IndicatorIcon.get()) {
    if (image->sceneObject() == sceneObject())
      image->SetEnabled(m_Shown);
    else
      image->sceneObject()->SetActive(m_Shown);
    state = m_Shown;
  } else if (Engine::SceneObject* fallback = m_FallbackScenode.get()) {
    // The fallback is switched before its hierarchy state is read. With m_Shown true but a parent
    // switched off, the reported state is false while IsShown() stays true.
    if (fallback != sceneObject()) fallback->SetActive(m_Shown);
    state = fallback->activeInHierarchy() && m_Shown;
  }
  TriggerOnIndicatorChangedState(state);
}

}  // namespace Vesko::UI
