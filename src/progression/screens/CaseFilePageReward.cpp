/*
 * Shows what a page or a whole case file gives as its reward, and whether it has been earned.
 * Build lays out the box once, and Init may then be called repeatedly to read the current state
 * from the services and switch between the conditions text and the claimed stamp. A box built for
 * a story goes through _InitStory, which judges the entire case file and fills a progress bar; any
 * other box judges the single page it is given. The remaining methods hide the token, release the
 * pictures or report what is visible.
 */
#include "progression/screens/CaseFilePageReward.h"

#include "core/logging/M.h"
#include "engine/assets/Sprite.h"
#include "engine/json/EnumInfo.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Suspect.h"
#include "game/content/Token.h"
#include "game/content/VanityItem.h"
#include "game/content/VanityPack.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"
#include "progression/VanityController.h"
#include "progression/screens/CaseFileLook.h"
#include "progression/screens/CaseFileProgressBar.h"
#include "progression/screens/CaseFileServices.h"
#include "progression/screens/CaseFileTexts.h"

namespace Vesko::CaseFileScreens {

using DataStore::ECaseFilePage;
using DataStore::EVanityItemType;
using Engine::SceneObject;
using QztLogger::M;

namespace {
// The picture of a page's reward item: the item's picker picture (a card back has one picture only).
std::shared_ptr<Engine::Sprite> RewardSprite(const Data::VanityItem& item) {
  return Look::VanityPicture(item, item.Type == EVanityItemType::CardBack ? std::vector<std::string>{} : std::vector<std::string>{"PickerOption"});
}

// Shown only with a picture.
void Show(Engine::UI::Image* image, std::shared_ptr<Engine::Sprite> sprite, bool asOverride) {
  if (!image) return;
  // The test has to come before the moves below, which leave the pointer empty.
  image->sceneObject()->SetActive(sprite != nullptr);
  if (asOverride) image->SetOverrideSprite(std::move(sprite));
  else image->SetSprite(std::move(sprite));
}

constexpr const char* kClaimedTerm = "GeneralFrontend/Text/CaseFiles/Claimed";
constexpr const char* kRewardTerm = "GeneralFrontend/Text/CaseFiles/Reward";
}  // namespace

CaseFilePageReward* CaseFilePageReward::Build(SceneObject* parent, Engine::Vector2 position, bool story) {
  SceneObject* root = Look::Box("CaseFilePageReward", parent, position, {1240.0f, 150.0f}, Look::kPaperDark)->sceneObject();
  auto* reward = root->AddComponent<CaseFilePageReward>();
  reward->m_Story = story;
  Look::Text("RewardTitle", root, {-470.0f, 0.0f}, {260.0f, 60.0f}, 34.0f, Look::kFolder)
      ->sceneObject()
      ->AddComponent<Engine::Localization::Localize>()
      ->SetTerm(kRewardTerm);
  reward->m_RewardImage = Look::Picture("RewardImage", root, {-260.0f, 0.0f}, {130.0f, 130.0f});
  // Lies exactly over the reward image. Init uses this one for an earned token and the other for
  // items and previews, and hides whichever isn't needed.
  reward->m_TokenImage = Look::Picture("TokenImage", root, {-260.0f, 0.0f}, {130.0f, 130.0f});
  // Shares its place with the claimed stamp, and Init shows one of the two. In a story box both
  // move up by 30 to leave room for the progress bar at y = -40.
  reward->m_UnlockConditionsLabel =
      Look::Text("UnlockConditions", root, {250.0f, story ? 30.0f : 0.0f}, {760.0f, 90.0f}, 30.0f, Look::kInk, true);
  SceneObject* claimed = Look::Box("ClaimedImage", root, {250.0f, story ? 30.0f : 0.0f}, {300.0f, 70.0f}, Look::kDone)->sceneObject();
  Look::Text("Claimed", claimed, {0.0f, 0.0f}, {300.0f, 70.0f}, 36.0f, Look::kText)
      ->sceneObject()
      ->AddComponent<Engine::Localization::Localize>()
      ->SetTerm(kClaimedTerm);
  reward->m_ClaimedImage = claimed;
  if (story) reward->m_ProgressBar = CaseFileProgressBar::Build(root, "StoryProgress", {250.0f, -40.0f}, {600.0f, 40.0f});
  return reward;
}

// Brings the box in line with the page's current state. If the services aren't ready, everything
// stays as it was, the reward id included.
void CaseFilePageReward::Init(const std::string& caseFileId, const SCaseFilePage& pageData) {
  if (m_Story) {
    _InitStory(caseFileId);
    return;
  }
  const CaseFileServices services = CaseFileServices::Current();
  if (!services.Ready()) return;
  // For a page, the id is set again only once all its viris are uncovered, so an empty id here
  // means that nothing has been earned or no reward was found.
  m_RewardId.clear();
  const bool complete = services.caseFiles->AreAllPageVirisUncovered(caseFileId, pageData);
  if (SceneObject* o = m_ClaimedImage.get()) o->SetActive(complete);
  Engine::UI::TextLabel* label = m_UnlockConditionsLabel.get();
  if (label) label->sceneObject()->SetActive(!complete);
  Engine::UI::Image* image = m_RewardImage.get();
  Engine::UI::Image* tokenImage = m_TokenImage.get();
  if (tokenImage) tokenImage->sceneObject()->SetActive(false);
  // A vanity item takes precedence; a token is looked up from ExtraData only when the page has
  // none.
  const auto item = services.vanity->GetVanityItemReward(caseFileId, pageData.Page);
  const auto token = item ? nullptr : services.vanity->GetRewardToken(pageData.ExtraData);
  if (complete) {
    if (item) {
      m_RewardId = item->UniqueId;
      // An earned item is set as an override sprite, on top of the ordinary sprite that the
      // preview uses.
      Show(image, RewardSprite(*item), true);
      return;
    }
    // A token has its own image, so the item image is hidden to keep an earlier preview from
    // showing with it.
    if (image) image->sceneObject()->SetActive(false);
    if (token) {
      m_RewardId = token->UniqueId;
      // The token stands for its suspect: the suspect's small portrait on the token's base.
      if (auto suspect = services.dataStore->GetSuspectById(token->SuspectId))
        Show(tokenImage, Look::AssetSprite(*suspect, "", {"Avatar", "Small"}), false);
    } else {
      M::LogError(kLogChannel, "No reward found for theme: " + caseFileId + " and page: " +
                                   Engine::Json::EnumToString(pageData.Page) + " " + pageData.ExtraData);
    }
    return;
  }
  if (image) {
    // Removes the override left by an earlier earned state, which would otherwise hide the preview
    // set below.
    image->SetOverrideSprite(nullptr);
    std::shared_ptr<Engine::Sprite> preview;
    if (item) preview = RewardSprite(*item);
    else if (token)
      if (auto suspect = services.dataStore->GetSuspectById(token->SuspectId))
        preview = Look::AssetSprite(*suspect, "", {"Avatar", "Small"});
    // With neither item nor token the preview is null and the image is hidden. No error is logged
    // in this state, unlike for a completed page.
    Show(image, std::move(preview), false);
  }
  // Stays empty for pages other than the suspects page and for a suspect the store doesn't know.
  std::string suspectKey;
  if (pageData.Page == ECaseFilePage::Suspects)
    if (auto suspect = services.dataStore->GetSuspectById(pageData.ExtraData)) suspectKey = suspect->LocKey;
  if (label)
    label->SetText(U::GetLocalizationWithParams(
        "GeneralFrontend/Text/UncoverAllViris",
        {U::GetLocalization(PageNameLocKey(pageData.Page, caseFileId, suspectKey))}));
}

// Updates the stamp, text and bar before looking for the reward, so they are right even if the
// pack or its item is missing. In that case the reward image is left untouched.
void CaseFilePageReward::_InitStory(const std::string& caseFileId) {
  const CaseFileServices services = CaseFileServices::Current();
  if (!services.Ready()) return;
  m_RewardId.clear();
  const bool complete = services.caseFiles->AreAllCaseFileVirisUncovered(caseFileId);
  if (SceneObject* o = m_ClaimedImage.get()) o->SetActive(complete);
  if (Engine::UI::TextLabel* label = m_UnlockConditionsLabel.get()) {
    label->sceneObject()->SetActive(!complete);
    label->SetText(U::GetLocalization("GeneralFrontend/Text/CaseFiles/StoryRewardConditions"));
  }
  if (CaseFileProgressBar* bar = m_ProgressBar.get())
    bar->SetProgress(static_cast<int>(services.caseFiles->GetAllTasksForCaseFile(caseFileId).size()),
                     services.caseFiles->GetNumCompletedTasksForCaseFile(caseFileId));
  const auto pack = services.dataStore->GetVanityPackByCaseFileId(caseFileId);
  std::shared_ptr<Data::VanityItem> reward;
  // The first item in the pack that is unlocked by completing the case file wins; later ones are
  // ignored.
  if (pack)
    for (const auto& item : services.dataStore->GetItemsInVanityPack(pack->UniqueId))
      if (item->UnlockedBy == Data::VanityItem::kUnlockedByCaseFileComplete) {
        reward = item;
        break;
      }
  if (!reward) {
    M::LogError(kStoryLogChannel,
                "No dice found in " + caseFileId + " vanity pack (" + (pack ? pack->UniqueId : std::string()) + ")");
    return;
  }
  // Set whether or not the case file is complete, unlike the id of a page's reward, so it doesn't
  // tell that the story reward was earned.
  m_RewardId = reward->UniqueId;
  // Only these two types ask for the "Preview" picture; the others pass an empty list.
  const bool preview = reward->Type == EVanityItemType::ViriSheetStyle || reward->Type == EVanityItemType::Dice;
  Show(m_RewardImage.get(),
       Look::VanityPicture(*reward, preview ? std::vector<std::string>{"Preview"} : std::vector<std::string>{}),
       false);
}

void CaseFilePageReward::SetRewardVisibility(bool visible) {
  // Switches the image component and not its object, so it doesn't disturb the active state that
  // Init controls. TokenShown therefore needs both to be on.
  if (Engine::UI::Image* token = m_TokenImage.get()) token->SetEnabled(visible);
}

bool CaseFilePageReward::TokenShown() const {
  const Engine::UI::Image* token = m_TokenImage.get();
  return token && token->sceneObject()->activeSelf() && token->enabled();
}

// Lets go of the override and the token's picture and forgets the reward. Init must run again
// before the box is shown with content.
void CaseFilePageReward::Cleanup() {
  if (Engine::UI::Image* image = m_RewardImage.get()) image->SetOverrideSprite(nullptr);
  if (Engine::UI::Image* token = m_TokenImage.get()) token->SetSprite(nullptr);
  m_RewardId.clear();
}

bool CaseFilePageReward::ClaimedShown() const {
  const SceneObject* o = m_ClaimedImage.get();
  return o && o->activeSelf();
}

std::string CaseFilePageReward::UnlockConditions() const {
  const Engine::UI::TextLabel* label = m_UnlockConditionsLabel.get();
  // The label keeps its text while hidden, so its active state is checked too; a completed page
  // gives an empty string.
  return label && label->sceneObject()->activeSelf() ? label->text() : std::string();
}

}  // namespace Vesko::CaseFileScreens
