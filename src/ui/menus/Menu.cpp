/*
 * Ties a menu's C++ object to its scene object and carries out the steps the menu manager asks of
 * it. Bind comes first and fills the references the other methods read; these check for null, so a
 * menu that is unbound or has lost its object is left alone. A standalone overlay also follows the
 * canvas match source through a subscription, which ends with the object or the menu.
 */
#include "ui/menus/Menu.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"
#include "core/logging/M.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/ICanvasMatchSource.h"
#include "ui/menus/MenuBehaviour.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/menus/MenuManager.h"
#include "ui/navigation/INavigableProvider.h"

namespace Vesko::UI::MenuSystem {

namespace {

constexpr const char* kChannel = "UI.Menu";

template <class T>
T* GetOrAdd(Engine::SceneObject* object) {
  // A component already on the template is kept with its settings; a new one is added only where
  // it is missing.
  T* component = object->GetComponent<T>();
  return component ? component : object->AddComponent<T>();
}

}  // namespace

std::string MenuTypeName(const Menu* menu) {
  // Menu is polymorphic, so typeid on the dereferenced pointer yields the run-time class and a
  // derived menu reports its own name.
  return menu ? std::string(Engine::BareTypeName(typeid(*menu))) : std::string("null");
}

Menu::Menu() = default;

Menu::~Menu() {
  _UnsubscribeFromCanvasMatch();
  Engine::SceneObject* object = m_Object.get();
  // An object already marked for destruction is not handed to Destroy a second time.
  if (object && !object->IsMarkedForDestroy()) Engine::Object::Destroy(object);
}

bool Menu::IsOpen() const { return m_IsOpen && m_Object.get() != nullptr; }

bool Menu::CanAcceptInput() const {
  const MenuManager* manager = MenuManager::Instance();
  // Focus alone is not enough: a focused menu that is not the manager's active one is refused.
  return m_IsFocused && manager && manager->GetActiveMenu().get() == this;
}

Engine::SceneObject* Menu::sceneObject() const { return m_Object.get(); }
Engine::UI::Canvas* Menu::canvas() const { return m_Canvas.get(); }
Engine::UI::CanvasGroup* Menu::canvasGroup() const { return m_CanvasGroup.get(); }
Engine::UI::CanvasScaler* Menu::canvasScaler() const { return m_CanvasScaler.get(); }
Engine::UI::RectTransform* Menu::rectTransform() const { return m_Rect.get(); }
Engine::UI::GraphicRaycaster* Menu::raycaster() const { return m_Raycaster.get(); }

void Menu::Bind(Engine::SceneObject* root) {
  if (!root) {
    QztLogger::M::LogError(kChannel, "Bind: no scene object for the menu");
    return;
  }
  if (m_Object.get()) {
    QztLogger::M::LogError(kChannel, "Bind: the menu " + root->name() + " is bound already");
    return;
  }
  m_Object = root;
  m_Rect = GetOrAdd<Engine::UI::RectTransform>(root);
  m_Canvas = GetOrAdd<Engine::UI::Canvas>(root);
  m_CanvasGroup = GetOrAdd<Engine::UI::CanvasGroup>(root);
  m_CanvasScaler = GetOrAdd<Engine::UI::CanvasScaler>(root);
  m_Raycaster = GetOrAdd<Engine::UI::GraphicRaycaster>(root);
  // The handle is weak, and empty unless a shared pointer already holds the menu, so Bind must not
  // run from a constructor.
  root->AddComponent<MenuBehaviour>(weak_from_this());
  // Last, so that a derived menu finds the components above already in place.
  BuildView(root);
}

void Menu::ResizeAndPosition() {
  Engine::UI::RectTransform* rect = m_Rect.get();
  Engine::SceneObject* object = m_Object.get();
  if (!rect || !object || !object->GetComponentInParent<Engine::UI::Canvas>(true)) return;
  // Anchors on the parent's opposite corners with zero offsets make the rectangle as large as the
  // parent: 1920 by 1080 inside a parent of 1920 by 1080.
  rect->SetAnchors(Engine::Vector2(0.0f, 0.0f), Engine::Vector2(1.0f, 1.0f));
  rect->SetOffsetMin(Engine::Vector2(0.0f, 0.0f));
  rect->SetOffsetMax(Engine::Vector2(0.0f, 0.0f));
  rect->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
}

void Menu::SetStandaloneOverlay(int sortOrder) {
  Engine::SceneObject* object = m_Object.get();
  Engine::UI::Canvas* ownCanvas = m_Canvas.get();
  if (!object || !ownCanvas) {
    QztLogger::M::LogError(kChannel, "SetStandaloneOverlay: the menu has no scene object");
    return;
  }
  object->SetParent(nullptr, false);
  ownCanvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
  ownCanvas->SetOverrideSorting(true);
  ownCanvas->SetSortingOrder(sortOrder);
  Engine::UI::CanvasScaler* scaler = m_CanvasScaler.get();
  if (!scaler) {
    scaler = object->AddComponent<Engine::UI::CanvasScaler>();
    m_CanvasScaler = scaler;
  }
  const MenuManager* manager = MenuManager::Instance();
  if (const Engine::UI::CanvasScaler* reference = manager ? manager->CanvasScaler() : nullptr) {
    // These settings are copied once. Of later changes only the match value arrives, through the
    // subscription below.
    scaler->SetUiScaleMode(reference->uiScaleMode());
    scaler->SetScreenMatchMode(reference->screenMatchMode());
    scaler->SetReferenceResolution(reference->referenceResolution());
    scaler->SetReferencePixelsPerUnit(reference->referencePixelsPerUnit());
    scaler->SetMatchWidthOrHeight(reference->matchWidthOrHeight());
  }
  _SubscribeToCanvasMatch();
}

void Menu::Update() {
  // CanAcceptInput keeps other menus updated in the same frame from answering the same key.
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape) && CanAcceptInput()) OnBackPressed();
}

void Menu::OnLoad() {
  if (Engine::SceneObject* object = m_Object.get())
    if (auto* safeArea = object->GetComponent<IMenuSafeArea>()) safeArea->ApplyScaleAdjustment();
}

void Menu::OnUnload() { _ReleaseNavigation(); }

void Menu::_ReleaseNavigation() {
  // Leaving twice is harmless: the input manager forgets a provider it does
  // not hold without a word.
  auto* provider = dynamic_cast<Input::INavigableProvider*>(this);
  // The cast looks at the run-time class, so a menu that is no navigable provider gives null and
  // has nothing to leave.
  if (provider == nullptr) return;
  if (Input::VeskoInputManager* input = Input::VeskoInputManager::Instance())
    input->RequestInputSelectableProviderDeactivation(provider);
}

void Menu::PrepareToJoinGame(std::function<void()> onReady) {
  if (MenuManager* manager = MenuManager::Instance()) manager->CloseMenu(weak_from_this().lock(), true);
  // Runs as soon as CloseMenu has returned, and also when there is no manager, so the joining flow
  // is not left waiting.
  if (onReady) onReady();
}

void Menu::PrepareToOpenDeepLink(std::function<void()> onReady) {
  if (onReady) onReady();
}

void Menu::_SetActive(bool active) {
  if (Engine::SceneObject* object = m_Object.get()) object->SetActive(active);
}

void Menu::_SetAlpha(float alpha) {
  if (Engine::UI::CanvasGroup* group = m_CanvasGroup.get()) group->SetAlpha(alpha);
}

void Menu::_SetHitTesting(bool enabled) {
  if (Engine::UI::GraphicRaycaster* hits = m_Raycaster.get()) hits->SetEnabled(enabled);
}

void Menu::_DestroyObject() {
  // The flag and the subscription go first, so code that runs while the object is torn down
  // already sees a closed menu.
  m_IsOpen = false;
  _UnsubscribeFromCanvasMatch();
  if (Engine::SceneObject* object = m_Object.get()) {
    object->SetActive(false);
    Engine::Object::DestroyImmediate(object);
  }
}

void Menu::_OnObjectDestroyed() {
  m_IsOpen = false;
  _UnsubscribeFromCanvasMatch();
}

void Menu::_SubscribeToCanvasMatch() {
  // Dropping the former subscription first means a repeated SetStandaloneOverlay does not leave
  // two callbacks behind.
  _UnsubscribeFromCanvasMatch();
  const MenuManager* manager = MenuManager::Instance();
  std::shared_ptr<ICanvasMatchSource> source = manager ? manager->CanvasMatchSource() : nullptr;
  if (!source) return;
  m_MatchSource = source;
  // The callback holds the menu weakly, so the source neither keeps it alive nor reaches a menu
  // that is gone.
  std::weak_ptr<Menu> self = weak_from_this();
  m_MatchSubscription = source->Subscribe([self](float match) {
    if (std::shared_ptr<Menu> menu = self.lock())
      if (Engine::UI::CanvasScaler* scaler = menu->canvasScaler()) scaler->SetMatchWidthOrHeight(match);
  });
}

void Menu::_UnsubscribeFromCanvasMatch() {
  // An id of 0 means not subscribed, so _DestroyObject followed by the destructor unsubscribes
  // only once.
  if (m_MatchSubscription == 0) return;
  if (std::shared_ptr<ICanvasMatchSource> source = m_MatchSource.lock()) source->Unsubscribe(m_MatchSubscription);
  m_MatchSubscription = 0;
  m_MatchSource.reset();
}

}  // namespace Vesko::UI::MenuSystem
