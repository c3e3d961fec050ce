/*
 * Asks a yes or no question under a logo and two card pictures, and hands the answer to one of two
 * callbacks. BuildView makes empty, transparent picture slots; OnLoad fills them and OnUnload
 * empties them again, so the sprites are held only while the menu is loaded. The buttons are wired
 * on gaining focus and unwired on losing it, which keeps a regained focus from adding a second
 * listener.
 */
#include "frontend/RTA/RTAIntroPopup.h"

#include "app/AppController.h"
#include "app/ResourceManager.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "frontend/RTA/RTAPopupView.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UTexts.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

using namespace UI::MenuSystem;
using UI::PopupView::Button;
using UI::PopupView::RowX;

namespace {
// Puts a card's picture into a slot. A missing image, app, data store, card or sprite ends it
// early and leaves the slot as it was, which after BuildView or Clear means invisible.
void LoadCard(Engine::UI::Image* image, const char* cardId) {
  AppController* app = AppController::Instance();
  auto card = image && app && app->m_DataStore ? app->m_DataStore->GetCardById(cardId) : nullptr;
  if (!card) return;
  auto sprite = ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*card, card->AssetBundle, "frontend", {"Card"});
  if (!sprite) return;
  image->SetSprite(sprite);
  // The slot was made with alpha 0, so without this the sprite would be set but not seen.
  image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}
// Drops the sprite and returns the slot to alpha 0, the state Picture created it in, so that a
// later load which finds no picture shows nothing.
void Clear(Engine::UI::Image* image) {
  if (!image) return;
  image->SetSprite(nullptr);
  image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
}
}  // namespace

// These getters are defined here, where Image.h is included; the header only forward-declares the
// type.
Engine::UI::Image* RTAIntroPopup::LogoImage() const { return m_LogoImage.get(); }
Engine::UI::Image* RTAIntroPopup::WeaponLeftImage() const { return m_WeaponLeftImage.get(); }
Engine::UI::Image* RTAIntroPopup::WeaponRightImage() const { return m_WeaponRightImage.get(); }

RTAIntroPopup::~RTAIntroPopup() {
  m_PositiveReplyCallback = nullptr;
  m_NegativeReplyCallback = nullptr;
}

void RTAIntroPopup::Init(std::function<void()> positive, std::function<void()> negative) {
  m_PositiveReplyCallback = std::move(positive);
  m_NegativeReplyCallback = std::move(negative);
}

void RTAIntroPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Engine::SceneObject* panel = RTAPopupView::Panel(root, {1300.0f, 760.0f}, "RTA/Intro/Title", "RTA/Intro/Text",
                                                   -40.0f, -150.0f);
  m_WeaponLeftImage = RTAPopupView::Picture("WeaponLeft", panel, {-430.0f, 150.0f}, {240.0f, 330.0f});
  m_LogoImage = RTAPopupView::Picture("Logo", panel, {0.0f, 170.0f}, {300.0f, 300.0f});
  m_WeaponRightImage = RTAPopupView::Picture("WeaponRight", panel, {430.0f, 150.0f}, {240.0f, 330.0f});
  // No takes index 0 and yes index 1 of a row of two, the same order in which LogPrompt lists
  // them.
  m_NegativeReplyButton =
      Button("NegativeButton", panel, U::GetLocalization("Buttons/Button/No"), {RowX(0, 2), -300.0f});
  m_PositiveReplyButton =
      Button("PositiveButton", panel, U::GetLocalization("Buttons/Button/Yes"), {RowX(1, 2), -300.0f});
}

void RTAIntroPopup::OnLoad() {
  Menu::OnLoad();
  // The app title is appended to the prefix with no separator: a title "Demo" would give
  // "UI/Logo/RTA/RTALogoDemo".
  RTAPopupView::LoadMenuPicture(m_LogoImage.get(), std::string(kLogoPath) + U::GetCurrentAppTitle());
  LoadCard(m_WeaponLeftImage.get(), kWeaponLeft);
  LoadCard(m_WeaponRightImage.get(), kWeaponRight);
}

void RTAIntroPopup::OnUnload() {
  Menu::OnUnload();
  Clear(m_LogoImage.get());
  Clear(m_WeaponLeftImage.get());
  Clear(m_WeaponRightImage.get());
}

void RTAIntroPopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  m_PositiveListener = WireButton(m_PositiveReplyButton, *this, [](Menu& self) {
    // The cast relies on WireButton having been given this popup. The callback is copied before
    // the call, so it stays valid while it runs even if the reply replaces or clears the member.
    if (auto callback = static_cast<RTAIntroPopup&>(self).m_PositiveReplyCallback) callback();
  });
  m_NegativeListener = WireButton(m_NegativeReplyButton, *this, [](Menu& self) {
    if (auto callback = static_cast<RTAIntroPopup&>(self).m_NegativeReplyCallback) callback();
  });
  SetButtonsInteractable({&m_PositiveReplyButton, &m_NegativeReplyButton}, true);
  RTAPopupView::LogPrompt(kPromptName, {m_NegativeReplyButton.get(), m_PositiveReplyButton.get()});
}

void RTAIntroPopup::OnFocusLost() {
  Menu::OnFocusLost();
  UnwireButton(m_PositiveReplyButton, m_PositiveListener);
  UnwireButton(m_NegativeReplyButton, m_NegativeListener);
  SetButtonsInteractable({&m_PositiveReplyButton, &m_NegativeReplyButton}, false);
}

}  // namespace Vesko
