/*
 * Builds and tears down one entry of the carousel as a small tree of scene objects that fill the
 * given parent. Init keeps the record and callback, makes the button, the optional template and
 * the logo in that order, and adds the click listener. A press then goes through
 * _OnEntryButtonPressed to the callback with the record. Cleanup undoes this and has to run before
 * the entry is destroyed, because the listener holds a plain pointer to the entry and the
 * defaulted destructor does not remove it.
 */
#include "frontend/crosspromo/CrossPromoEntry.h"

#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/CrossPromo.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

namespace {
// Anchors at the parent's two opposite corners with zero offsets make the object take the parent's
// size and follow it. A missing rect is added first, so any object can be passed.
Engine::UI::RectTransform* Stretch(Engine::SceneObject* object) {
  auto* rect = object->GetComponent<Engine::UI::RectTransform>();
  if (!rect) rect = object->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}
}  // namespace

CrossPromoEntry::CrossPromoEntry() = default;
CrossPromoEntry::~CrossPromoEntry() = default;
Engine::UI::Image* CrossPromoEntry::LogoImage() const { return m_LogoImage.get(); }
UI::VeskoButton* CrossPromoEntry::Button() const { return m_EntryButton.get(); }

std::string CrossPromoEntry::LogoPath(const DataStore::CrossPromo& crossPromo) {
  // The asset name is both folder and file prefix: "Foo" with language code "en" gives kLogoFolder
  // followed by "Foo/Foo_en".
  return kLogoFolder + crossPromo.AssetName + "/" + crossPromo.AssetName + "_" + crossPromo.GetLangCode();
}

Engine::UI::RectTransform* CrossPromoEntry::rectTransform() const {
  Engine::SceneObject* object = m_Object.get();
  return object ? object->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

void CrossPromoEntry::Init(Engine::SceneObject* parent, std::shared_ptr<const DataStore::CrossPromo> crossPromo,
                           Callback callback) {
  m_CrossPromo = std::move(crossPromo);
  m_Callback = std::move(callback);
  // Without a record no objects are made, so rectTransform returns null and Cleanup has nothing to
  // destroy.
  if (!m_CrossPromo) return;
  const std::string& name = m_CrossPromo->AssetName;
  Engine::SceneObject* object = Engine::SceneObject::Create("CrossPromoEntry_" + name, parent);
  Stretch(object);
  m_Object = object;
  // The button is the entry's ground; the template and the logo lie on it.
  m_EntryButton = UI::PopupView::Button("EntryButton", object, "", {0.0f, 0.0f});
  Stretch(m_EntryButton->sceneObject());
  // A dark plate under the logo: an app without its pictures shows a quiet
  // frame rather than a button.
  if (auto* plate = m_EntryButton->sceneObject()->GetComponent<Engine::UI::Image>()) plate->SetColor(UI::PopupView::kPanel);
  m_EntryImage = m_EntryButton->sceneObject()->GetComponent<Engine::UI::Image>();
  m_EntryButton->SetInteractable(true);
  using Qzt::ResourceSystem::ResourceSystem;
  if (auto templ = ResourceSystem::Load<Engine::TemplateAsset>(kTemplateFolder + name, kCollection, kContextTag))
    if (Engine::SceneObject* made = templ->Instantiate(object)) Stretch(made);
  Engine::SceneObject* logo = Engine::SceneObject::Create("Logo", object);
  Stretch(logo);
  m_LogoImage = logo->AddComponent<Engine::UI::Image>();
  m_LogoImage->SetPreserveAspect(true);
  // The logo covers the button, so it must let the pointer through or it would take the presses.
  m_LogoImage->SetRaycastTarget(false);
  if (auto sprite = ResourceSystem::Load<Engine::Sprite>(LogoPath(*m_CrossPromo), kCollection, kContextTag))
    m_LogoImage->SetSprite(sprite);
  else
    m_LogoImage->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  m_ClickListener = m_EntryButton->onClick().Add([this] { _OnEntryButtonPressed(); });
}

void CrossPromoEntry::_OnEntryButtonPressed() {
  // Cleanup empties both members, so a call after it does nothing.
  if (m_Callback && m_CrossPromo) m_Callback(*m_CrossPromo);
}

void CrossPromoEntry::Cleanup() {
  // An id of 0 means no listener is registered, which makes a second Cleanup harmless.
  if (UI::VeskoButton* button = m_EntryButton.get(); button && m_ClickListener) button->onClick().Remove(m_ClickListener);
  m_ClickListener = 0;
  if (Engine::UI::Image* logo = m_LogoImage.get()) logo->SetSprite(nullptr);
  if (Engine::UI::Image* image = m_EntryImage.get()) image->SetSprite(nullptr);
  m_Callback = nullptr;
  m_CrossPromo = nullptr;
  if (Engine::SceneObject* object = m_Object.get()) Engine::Object::Destroy(object);
  m_Object = nullptr;
}

}  // namespace Vesko
