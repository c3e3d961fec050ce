/*
 * Shows one advertised app and leads the player to its store page after a confirmation. Init has
 * to supply the record before OnLoad, which fills the pictures and text that BuildView left blank
 * and logs the selection. The buttons are wired only between OnFocusGained and OnFocusLost.
 * Pressing the buy button opens a two-button question; its Yes comes back through a weak pointer
 * to _FollowURLPopupAction, which closes both menus and then opens the link. OnUnload drops the
 * sprites and the record, so each new load needs Init again.
 */
#include "frontend/crosspromo/CrossPromoPopup.h"

#include "app/VeskoAnalytics.h"
#include "core/analytics/AnalyticsEvent.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/crosspromo/CrossPromoEntry.h"
#include "game/content/AnalyticsNames.h"
#include "game/content/CrossPromo.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

using namespace UI::MenuSystem;
using namespace UI::PopupView;

namespace {
// The image starts fully transparent, so a picture that never loads leaves no blank rectangle;
// Show makes it opaque once it has a sprite.
Engine::UI::Image* Picture(const char* name, Engine::SceneObject* parent, Engine::Vector2 position,
                           Engine::Vector2 size, bool preserveAspect) {
  auto* image = Element(name, parent, position, size)->sceneObject()->AddComponent<Engine::UI::Image>();
  image->SetPreserveAspect(preserveAspect);
  image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  return image;
}
// A sprite that failed to load arrives as null and leaves the image as it was, hidden.
void Show(Engine::UI::Image* image, std::shared_ptr<Engine::Sprite> sprite) {
  if (!image || !sprite) return;
  image->SetSprite(std::move(sprite));
  image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}
void Clear(Engine::UI::Image* image) {
  if (!image) return;
  image->SetSprite(nullptr);
  image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
}
}  // namespace

Engine::UI::Image* CrossPromoPopup::LogoImage() const { return m_CrossPromoLogoImage.get(); }
Engine::UI::Image* CrossPromoPopup::BackgroundImage() const { return m_CrossPromoBackgroundImage.get(); }

void CrossPromoPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Shade(root);
  Engine::SceneObject* panel = Panel(root, {1300.0f, 900.0f});
  m_CrossPromoBackgroundImage = Picture("Background", panel, {0.0f, 150.0f}, {1200.0f, 560.0f}, true);
  // Made after the background under the same panel, so that the logo lies over it.
  m_CrossPromoLogoImage = Picture("Logo", panel, {-400.0f, -10.0f}, {360.0f, 180.0f}, true);
  m_DescriptionLabel = Label(Element("Description", panel, {140.0f, -220.0f}, {980.0f, 170.0f})->sceneObject(), "",
                             kTextSize, kText);
  m_CloseButton = Button("CloseButton", panel, U::GetLocalization("Buttons/Button/Close"), {RowX(0, 2, 380.0f), -370.0f},
                         {380.0f, kButtonHeight});
  m_BuyButton = Button("BuyButton", panel, U::GetLocalization(kStoreTerm), {RowX(1, 2, 380.0f), -370.0f},
                       {380.0f, kButtonHeight});
}

void CrossPromoPopup::OnLoad() {
  Menu::OnLoad();
  // With no record the popup stays blank and no selection is logged.
  if (!m_CrossPromo) return;
  using Qzt::ResourceSystem::ResourceSystem;
  Show(m_CrossPromoLogoImage.get(),
       ResourceSystem::Load<Engine::Sprite>(CrossPromoEntry::LogoPath(*m_CrossPromo), CrossPromoEntry::kCollection,
                                            CrossPromoEntry::kContextTag));
  // Unlike the logo, this picture has no language code in its path, so one file serves every
  // language.
  Show(m_CrossPromoBackgroundImage.get(),
       ResourceSystem::Load<Engine::Sprite>(kUpsellFolder + m_CrossPromo->AssetName, CrossPromoEntry::kCollection,
                                            CrossPromoEntry::kContextTag));
  if (Engine::UI::TextLabel* label = m_DescriptionLabel.get()) {
    label->SetText(U::GetLocalization(m_CrossPromo->LocalisationKey));
    label->SetColor(m_CrossPromo->FontColor);
  }
  // Logged on load and not on focus, so coming back from the leave question does not count as
  // another selection.
  Analytics::AnalyticsEvent event(DataStore::AnalyticsEventNames::CROSS_PROMO_SELECTED);
  event.AddParameter(DataStore::AnalyticsParameters::CROSS_PROMO_ID, m_CrossPromo->AssetName);
  VeskoAnalytics::LogEvent(std::move(event));
}

void CrossPromoPopup::OnUnload() {
  Menu::OnUnload();
  Clear(m_CrossPromoLogoImage.get());
  Clear(m_CrossPromoBackgroundImage.get());
  m_CrossPromo = nullptr;
}

// Takes the listeners that OnFocusLost removes; the two ids must stay paired with their buttons
// for that removal to work.
void CrossPromoPopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  m_CloseListener = WireButton(m_CloseButton, *this, [](Menu& self) { self.OnBackPressed(); });
  // The cast holds because WireButton is given this popup as the menu.
  m_BuyListener = WireButton(m_BuyButton, *this, [](Menu& self) { static_cast<CrossPromoPopup&>(self)._OnBuyPressed(); });
  SetButtonsInteractable({&m_CloseButton, &m_BuyButton}, true);
  // Writes one line with the prompt's name and both captions, such as "[VQA: PROMPT
  // CrossPromoPopup] Close | Details"; a missing button leaves its caption empty.
  QztLogger::M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " +
                               (m_CloseButton.get() ? m_CloseButton->GetText() : std::string()) + " | " +
                               (m_BuyButton.get() ? m_BuyButton->GetText() : std::string()));
}

void CrossPromoPopup::OnFocusLost() {
  Menu::OnFocusLost();
  UnwireButton(m_CloseButton, m_CloseListener);
  UnwireButton(m_BuyButton, m_BuyListener);
  SetButtonsInteractable({&m_CloseButton, &m_BuyButton}, false);
}

// The close button is wired to this method too, so both ways out take the same path.
void CrossPromoPopup::OnBackPressed() { CloseSelf(*this); }

std::string CrossPromoPopup::DescriptionText() const {
  const Engine::UI::TextLabel* label = m_DescriptionLabel.get();
  return label ? label->text() : std::string();
}

void CrossPromoPopup::_OnBuyPressed() {
  // The question's callback must not keep this popup alive. If the popup is gone when Yes is
  // pressed, the lock fails and no link is followed; if it is there, the locked pointer holds it
  // while it closes itself.
  std::weak_ptr<Menu> weak = weak_from_this();
  auto confirmation = MenuFactory::CreateTwoButtonPopup(
      U::GetLocalization("LEGAL/Text/LeaveApp"), U::GetLocalization("LEGAL/Text/HeaderLeaveApp"),
      U::GetLocalization("Buttons/Button/Yes"),
      [weak](GenericPopup& popup) {
        if (auto self = std::dynamic_pointer_cast<CrossPromoPopup>(weak.lock())) self->_FollowURLPopupAction(popup);
      },
      U::GetLocalization("Buttons/Button/No"), nullptr, GenericPopup::EOptions::None);
  MenuManager* manager = MenuManager::Instance();
  // Either failure leaves this popup open and opens no link, since the player could not be asked.
  if (!confirmation || !manager) {
    QztLogger::M::LogError(kChannel, "the leave-the-game question cannot be shown");
    return;
  }
  manager->Show(confirmation, MenuOptions::Overlay(manager->GetCurrentMenu()));
}

void CrossPromoPopup::_FollowURLPopupAction(GenericPopup& confirmationPopup) {
  // Kept: closing the popup unloads it and forgets the record.
  const std::shared_ptr<const DataStore::CrossPromo> record = m_CrossPromo;
  // Both menus close before the link is checked, so they are gone even when it turns out empty.
  // Without a manager nothing is closed, but the link is still followed.
  if (MenuManager* manager = MenuManager::Instance()) {
    manager->CloseMenu(std::static_pointer_cast<Menu>(shared_from_this()), false);
    if (auto confirmation = confirmationPopup.SharedAs<GenericPopup>()) manager->CloseMenu(confirmation, false);
  }
  const std::string url = record ? record->GetStoreURL() : std::string();
  if (url.empty()) {
    QztLogger::M::Log(kChannel, "Null or empty URL");
    return;
  }
  QztLogger::M::Log(kChannel, "Following URL: " + url);
  Engine::Application::OpenURL(url);
}

}  // namespace Vesko
