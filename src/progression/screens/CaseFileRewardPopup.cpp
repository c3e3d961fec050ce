/*
 * Builds and runs a popup that shows one reward, a vanity item or a token. BuildView makes the
 * widgets, an Init overload fills them in, and SetupForExtraCaseFileOpenReward may then switch to
 * the layout with an equip button. Both buttons end in OnBackPressed, which closes the menu, drops
 * the reward and runs the close callback; equip stores the choice first. Update gives keyboard or
 * pad navigation its first selection.
 */
#include "progression/screens/CaseFileRewardPopup.h"

#include <stdexcept>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Suspect.h"
#include "game/content/Token.h"
#include "game/content/VanityItem.h"
#include "game/utils/ULocalization.h"
#include "progression/VanityController.h"
#include "progression/screens/CaseFileLook.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/NavigationPress.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupView.h"

namespace Vesko::CaseFileScreens {

using DataStore::EVanityItemType;
using QztLogger::M;

namespace {
constexpr const char* kTitleTerm = "GeneralFrontend/Text/CaseFiles/RewardTitle";
constexpr const char* kDescriptionTerm = "GeneralFrontend/Text/CaseFiles/OpenRewardDescription";
constexpr const char* kClaimTerm = "GeneralFrontend/Text/CaseFiles/Claim";
constexpr const char* kEquipTerm = "GeneralFrontend/Text/CaseFiles/Equip";
constexpr float kButtonY = -250.0f;
}  // namespace

void CaseFileRewardPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  UI::PopupView::Shade(root);
  Engine::SceneObject* panel = UI::PopupView::Panel(root, {900.0f, 700.0f});
  Look::Box("Ornament", panel, {0.0f, 330.0f}, {900.0f, 14.0f}, Look::kTitle);
  Engine::UI::TextLabel* title = Look::Text("Title", panel, {0.0f, 255.0f}, {820.0f, 90.0f}, 54.0f, Look::kTitle);
  // The localizer is kept so that SetupForExtraCaseFileOpenReward can switch it off and set its
  // own title.
  m_TitleLocalize = title->sceneObject()->AddComponent<Engine::Localization::Localize>();
  m_TitleLocalize->SetTerm(kTitleTerm);
  m_Title = title;
  m_Picture = Look::Picture("RewardPicture", panel, {0.0f, 40.0f}, {320.0f, 320.0f});
  m_RewardName = Look::Text("RewardName", panel, {0.0f, -150.0f}, {820.0f, 60.0f}, 36.0f, Look::kText);
  // The description sits on the same spot as the reward name. It starts hidden, and _Layout shows
  // just one of the two.
  Engine::UI::TextLabel* description =
      Look::Text("Description", panel, {0.0f, -150.0f}, {820.0f, 70.0f}, 32.0f, Look::kText);
  description->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(kDescriptionTerm);
  description->sceneObject()->SetActive(false);
  m_Description = description;
  m_BackButton = Look::Button("ClaimButton", panel, kClaimTerm, {0.0f, kButtonY}, {320.0f, 96.0f});
  m_EquipButton = Look::Button("EquipButton", panel, kEquipTerm, {190.0f, kButtonY}, {320.0f, 96.0f});
  m_EquipButton->sceneObject()->SetActive(false);
}

// Applies m_ExtraLayout to widgets that BuildView left in the default state. Both buttons are 320
// wide: taken from their centres, claim at 0 would cover -160 to 160 and overlap equip, which
// covers 30 to 350. Moving claim to -190 puts it at -350 to -30 and leaves a gap of 60.
void CaseFileRewardPopup::_Layout() {
  // The default layout: claim alone in the middle; the opening reward's: claim, then equip.
  if (UI::VeskoButton* claim = m_BackButton.get())
    claim->sceneObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition(
        {m_ExtraLayout ? -190.0f : 0.0f, kButtonY});
  if (UI::VeskoButton* equip = m_EquipButton.get()) equip->sceneObject()->SetActive(m_ExtraLayout);
  if (Engine::UI::TextLabel* description = m_Description.get()) description->sceneObject()->SetActive(m_ExtraLayout);
  if (Engine::UI::TextLabel* name = m_RewardName.get()) name->sceneObject()->SetActive(!m_ExtraLayout);
}

void CaseFileRewardPopup::OnLoad() {
  Menu::OnLoad();
  if (UI::VeskoButton* claim = m_BackButton.get()) m_ClaimListener = claim->onClick().Add([this] { OnBackPressed(); });
  if (UI::VeskoButton* equip = m_EquipButton.get())
    m_EquipListener = equip->onClick().Add([this] { _OnEquipButtonPressed(); });
}

// The listeners capture this, so they are taken off before the popup goes away. An id of 0 means
// that no listener is registered.
void CaseFileRewardPopup::OnUnload() {
  if (UI::VeskoButton* claim = m_BackButton.get(); claim && m_ClaimListener) claim->onClick().Remove(m_ClaimListener);
  if (UI::VeskoButton* equip = m_EquipButton.get(); equip && m_EquipListener) equip->onClick().Remove(m_EquipListener);
  m_ClaimListener = m_EquipListener = 0;
  if (Engine::UI::Image* picture = m_Picture.get()) picture->SetSprite(nullptr);
  Menu::OnUnload();
}

// Setting one kind of reward drops the other, so at most one of m_Token and m_Item is held. A null
// token clears both but leaves the picture and name as they were.
void CaseFileRewardPopup::Init(const std::shared_ptr<DataStore::Token>& token) {
  m_Token = token;
  m_Item.reset();
  if (!token) return;
  // The token's standing picture (the suspect's portrait on its base).
  if (Engine::UI::Image* picture = m_Picture.get())
    picture->SetSprite(Look::AssetSprite(*token, "", {}));
  if (Engine::UI::TextLabel* name = m_RewardName.get()) name->SetText(token->DisplayName);
}

void CaseFileRewardPopup::Init(const std::shared_ptr<Data::VanityItem>& item) {
  m_Item = item;
  m_Token.reset();
  if (!item) return;
  // The variation names choose which of the item's pictures is asked for; a card back asks with an
  // empty list.
  std::vector<std::string> variations;
  switch (item->Type) {
    case EVanityItemType::Avatar: variations = {"PickerOption"}; break;
    case EVanityItemType::CardBack: break;
    case EVanityItemType::ViriSheetStyle:
    case EVanityItemType::Dice: variations = {"Preview"}; break;
    default:
      throw std::out_of_range("a case-file reward of item type " + std::to_string(static_cast<int>(item->Type)) +
                              " has no picture");
  }
  if (Engine::UI::Image* picture = m_Picture.get())
    picture->SetSprite(Look::VanityPicture(*item, variations));
  // An item shows no name, so the text of a token shown earlier is blanked.
  if (Engine::UI::TextLabel* name = m_RewardName.get()) name->SetText("");
}

// Switches the title to the case file's own text: an id of "X" looks up
// "X/CaseFile/OpenRewardTitle". The localizer goes off first, and Title() reads that same flag to
// know which text counts. The popup then stays in this layout, as nothing here sets m_ExtraLayout
// back.
void CaseFileRewardPopup::SetupForExtraCaseFileOpenReward(const std::string& caseFileId) {
  if (Engine::Localization::Localize* localize = m_TitleLocalize.get()) localize->SetEnabled(false);
  if (Engine::UI::TextLabel* title = m_Title.get())
    title->SetText(U::GetLocalization(caseFileId + "/CaseFile/OpenRewardTitle"));
  m_ExtraLayout = true;
  _Layout();
}

// Equipping has to come first, because OnBackPressed drops the item and the token.
void CaseFileRewardPopup::_OnEquipButtonPressed() {
  _EquipCurrentReward();
  OnBackPressed();
}

// An item is equipped through VanityController, while a token is just its id written under
// kLastSelectedTokenKey, and that only when a storage handler exists. The save at the end serves
// both cases.
void CaseFileRewardPopup::_EquipCurrentReward() {
  using Qzt::Storage::PersistentStorage;
  if (m_Item) {
    VanityController::EquipVanityItem(*m_Item);
    M::Log(kPromptName, "Equipped " + m_Item->UniqueId);
  } else if (m_Token && PersistentStorage::Handler()) {
    PersistentStorage::SetString(kLastSelectedTokenKey, m_Token->UniqueId);
    M::Log(kPromptName, "Equipped " + m_Token->UniqueId);
  }
  if (PersistentStorage::Handler()) PersistentStorage::Save();
}

// The IsOpen check makes a second press do nothing once the popup is closed. Closing uses
// shared_from_this, so the popup must be owned by a shared_ptr.
void CaseFileRewardPopup::OnBackPressed() {
  if (!IsOpen()) return;
  Menu::OnBackPressed();
  if (auto* manager = UI::MenuSystem::MenuManager::Instance()) manager->CloseMenu(shared_from_this(), false);
  // The reward is dropped before the callback runs, so a callback that calls Init again does not
  // have its new reward wiped.
  m_Item.reset();
  m_Token.reset();
  // The callback is moved out and the member emptied before the call. It therefore runs once, and
  // it may set a new close callback without that one being cleared afterwards.
  std::function<void()> callback = std::move(m_CloseCallback);
  m_CloseCallback = nullptr;
  if (callback) callback();
}

void CaseFileRewardPopup::OnFocusGained() {
  Menu::OnFocusGained();
  for (UI::VeskoButton* button : {m_BackButton.get(), m_EquipButton.get()})
    if (button) button->SetInteractable(true);
  M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + Title() + " " + RewardId());
}

void CaseFileRewardPopup::OnFocusLost() {
  Menu::OnFocusLost();
  // Without focus the buttons are off; OnFocusGained turns them on again.
  for (UI::VeskoButton* button : {m_BackButton.get(), m_EquipButton.get()})
    if (button) button->SetInteractable(false);
}

void CaseFileRewardPopup::Update() {
  Menu::Update();
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  if (!events || !CanAcceptInput()) return;
  // In the extra layout the selection starts on equip, otherwise on claim.
  UI::VeskoButton* first = m_ExtraLayout && m_EquipButton.get() ? m_EquipButton.get() : m_BackButton.get();
  // Selecting takes two updates. A navigation press with nothing selected only sets the flag, and
  // the next update that accepts input selects the button, so a press in frame 10 selects in frame
  // 11 at the earliest.
  if (m_SelectNextFrame && first) {
    m_SelectNextFrame = false;
    events->SetSelectedGameObject(first->sceneObject());
  } else if (events->currentSelectedGameObject() == nullptr && UI::Input::NavigationPressedThisFrame()) {
    m_SelectNextFrame = true;
  }
}

bool CaseFileRewardPopup::EquipShown() const {
  const UI::VeskoButton* equip = m_EquipButton.get();
  return equip && equip->sceneObject()->activeSelf();
}

std::string CaseFileRewardPopup::Title() const {
  const Engine::UI::TextLabel* title = m_Title.get();
  if (!title) return {};
  const Engine::Localization::Localize* localize = m_TitleLocalize.get();
  // While the localizer is on, the term is looked up here, so the result does not depend on the
  // label's text having been written yet.
  return localize && localize->enabled() ? U::GetLocalization(kTitleTerm) : title->text();
}

std::string CaseFileRewardPopup::RewardId() const {
  if (m_Item) return m_Item->UniqueId;
  if (m_Token) return m_Token->UniqueId;
  return {};
}

}  // namespace Vesko::CaseFileScreens
