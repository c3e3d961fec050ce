/*
 * Runs the profile menu, where the player looks through rows of cosmetics and equips them.
 * BuildView lays out the fixed parts, OnLoad fills the rows from the content database, and gaining
 * focus brings pictures, locks and counts up to date. A press on an item comes back through one
 * click handler, which either equips it and refreshes the view or opens the case file that unlocks
 * it. Update looks after keyboard and gamepad selection and keeps the selected row in sight.
 * Leaving with the back button clears the new-item notices, saves, and tells the lobby about the
 * new look.
 */
#include "frontend/profile/ProfileScreen.h"

#include <algorithm>

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "core/storage/PersistentStorage.h"
#include "engine/assets/Sprite.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "frontend/profile/PlatformAvatarEquippableItem.h"
#include "frontend/profile/ProfileAvatar.h"
#include "frontend/profile/ProfileEquippableItem.h"
#include "frontend/profile/ProfileVanityPack.h"
#include "frontend/profile/VanityEquipabbleItem.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/VanityItem.h"
#include "game/content/VanityPack.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/state/avatar/AvatarProvider.h"
#include "game/utils/ULocalization.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/NavigationPress.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/input/glyphs/TextSpriteAssetLoader.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/NotificationIcon.h"

namespace Vesko::Profile {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::TextLabel;
using UI::PopupView::Element;
using DataStore::EVanityItemType;

constexpr const char* kLogChannel = ProfileServices::kLogChannel;
constexpr const char* kContextTag = "frontend";
constexpr const char* kCaseFileMenu = "CaseFileMenu";
constexpr const char* kExtraCaseFileMenu = "ExtraCaseFileMenu";
constexpr const char* kBackTerm = "Buttons/Button/Back";
constexpr const char* kTitleTerm = "GeneralFrontend/Text/ProfileTitle";
constexpr const char* kEquippedTerm = "GeneralFrontend/Text/ProfileEquipped";
constexpr const char* kUseConsoleAvatarTerm = "GeneralFrontend/Text/UseConsoleAvatar";
// The platform's name is appended to this prefix, so "Switch" gives
// "GeneralFrontend/Text/Avatar_Switch".
constexpr const char* kPlatformRowTermPrefix = "GeneralFrontend/Text/Avatar_";
// The platform's icon drawn at 180 % of the words' size.
constexpr int kPlatformIconSizePercent = 180;

const Engine::Color kShade(0.05f, 0.06f, 0.09f, 0.62f);
const Engine::Color kColumn(0.11f, 0.13f, 0.18f, 0.92f);
const Engine::Color kTitle(0.93f, 0.86f, 0.64f, 1.0f);
const Engine::Color kBadge(0.80f, 0.16f, 0.14f, 1.0f);

// The scroll view of the rows and the column of the equipped items.
constexpr float kListLeft = -930.0f, kListTop = 330.0f, kListWidth = 1490.0f, kListHeight = 780.0f;
// Populate places the rows with this gap and _ScrollToSelection computes their positions from it,
// so both must use the same row step.
constexpr float kRowGap = 10.0f;
// The list ends at -930 + 1490 = 560 and the column begins at 745 - 165 = 580, which leaves 20
// between them.
constexpr float kColumnX = 745.0f, kColumnWidth = 330.0f;

// An empty text counts as blank too, because the search then finds no other character.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

Image* Picture(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* image = Element(name, parent, position, size)->sceneObject()->AddComponent<Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// The label is created empty and its words come from the Localize term.
TextLabel* Heading(SceneObject* parent, const char* name, const char* term, Vector2 position, Vector2 size, float text) {
  TextLabel* label = UI::PopupView::Label(Element(name, parent, position, size)->sceneObject(), "", text, kTitle);
  label->SetRaycastTarget(false);
  label->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(term);
  return label;
}

}  // namespace

ProfileScreen::ProfileScreen() : ProfileScreen(ProfileServices::FromApplication()) {}

// The services are moved in once and stay in this object. The header, the rows and the items are
// all handed m_Services, so it must not be replaced while they exist.
ProfileScreen::ProfileScreen(ProfileServices services) : m_Services(std::move(services)) {
  using Qzt::ResourceSystem::ResourceSystem;
  // Without a resource system the sheet stays null, and the platform row then writes the
  // platform's name in place of its icon.
  if (ResourceSystem::IsInitialized())
    m_PlatformIconsSpriteAsset = UI::Input::TextSpriteAssetLoader::Load(kPlatformIconsPath, kPlatformIconsBundle, "global");
}

ProfileScreen::~ProfileScreen() = default;

// Creates the fixed parts only, as the rows are added by Populate. It has to run before OnLoad,
// which needs the back button and the scroll content made here. Later siblings are drawn over
// earlier ones, so the shade comes first.
void ProfileScreen::BuildView(SceneObject* root) {
  if (!root) return;
  // Over the theme's blurred picture.
  RectTransform* shade = Element("Shade", root, {0.0f, 0.0f}, {0.0f, 0.0f});
  // With the anchors at the parent's corners, the zero size means exactly as large as the parent.
  shade->SetAnchorMin({0.0f, 0.0f});
  shade->SetAnchorMax({1.0f, 1.0f});
  shade->sceneObject()->AddComponent<Image>()->SetColor(kShade);

  ProfileAvatar* header = ProfileAvatar::Build(root, m_Services);
  header->sceneObject()->GetComponent<RectTransform>()->SetAnchoredPosition({-530.0f, 440.0f});
  m_Avatar = header;
  Heading(root, "Title", kTitleTerm, {430.0f, 440.0f}, {700.0f, 120.0f}, 72.0f);

  // The rows scroll in a masked view; the content grows downwards from its top.
  RectTransform* list = Element("PackList", root, {kListLeft + kListWidth / 2.0f, kListTop - kListHeight / 2.0f},
                                {kListWidth, kListHeight});
  auto* scroll = list->sceneObject()->AddComponent<Engine::UI::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  // One step of sensitivity is worth half a row.
  scroll->SetScrollSensitivity(ProfileVanityPack::kRowHeight / 2.0f);
  RectTransform* viewport = Element("Viewport", list->sceneObject(), {0.0f, 0.0f}, {0.0f, 0.0f});
  viewport->SetAnchorMin({0.0f, 0.0f});
  viewport->SetAnchorMax({1.0f, 1.0f});
  viewport->sceneObject()->AddComponent<Engine::UI::RectMask2D>();
  // The view takes the wheel over the gaps between the buttons too.
  viewport->sceneObject()->AddComponent<Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  auto* content = SceneObject::Create("ScrollerContent", viewport->sceneObject())->AddComponent<RectTransform>();
  // Anchored to the viewport's full top edge with its pivot there, the content takes the
  // viewport's width and its anchored y equals the distance scrolled down. _ScrollToSelection
  // relies on that.
  content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
  content->SetPivot(Vector2(0.5f, 1.0f));
  content->SetSizeDelta(Vector2(0.0f, 0.0f));
  content->SetAnchoredPosition(Vector2(0.0f));
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  m_ScrollRect = scroll;
  m_ScrollerContent = content;

  // The equipped card back (two cards side by side), viri-sheet style and dice.
  SceneObject* column =
      Element("Equipped", root, {kColumnX, kListTop - kListHeight / 2.0f}, {kColumnWidth, kListHeight})->sceneObject();
  column->AddComponent<Image>()->SetColor(kColumn);
  Heading(column, "EquippedTitle", kEquippedTerm, {0.0f, kListHeight / 2.0f - 50.0f}, {kColumnWidth - 20.0f, 80.0f},
          44.0f);
  for (int i = 0; i < kEquippedCardCount; ++i) {
    // Index 0 lands at -75 and index 1 at 75. With a width of 140 this leaves a gap of 10 between
    // the two.
    Image* card = Picture("EquippedCard", column, {-75.0f + 150.0f * static_cast<float>(i), 180.0f}, {140.0f, 210.0f});
    m_EquippedCards.emplace_back(card);
  }
  m_EquippedViriSheet = Picture("EquippedViriSheet", column, {0.0f, -90.0f}, {260.0f, 200.0f});
  m_EquippedDice = Picture("EquippedDice", column, {0.0f, -290.0f}, {150.0f, 150.0f});

  // The count of new items beside the header's picture.
  SceneObject* alert = Element("ProfileAlert", header->sceneObject(), {-310.0f, 60.0f}, {48.0f, 48.0f})->sceneObject();
  alert->AddComponent<Image>()->SetColor(kBadge);
  auto* badge = alert->AddComponent<UI::NotificationIcon>();
  TextLabel* count = UI::PopupView::Label(alert, "", 30.0f, {0.96f, 0.93f, 0.86f, 1.0f});
  count->SetRaycastTarget(false);
  badge->SetCountLabel(count);
  badge->SetCount(0);
  m_ProfileAlert = badge;

  m_BackButton = UI::PopupView::Button("BackButton", root, "", {-780.0f, -480.0f}, {300.0f, 90.0f});
  if (TextLabel* word = m_BackButton->Label())
    word->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(kBackTerm);
}

// The view must exist by now. The listener is added here and not in BuildView so that it pairs
// with its removal in OnUnload.
void ProfileScreen::OnLoad() {
  ProfileMenu::OnLoad();
  if (UI::VeskoButton* back = m_BackButton.get()) m_BackListener = back->onClick().Add([this] { OnBackPressed(); });
  Populate();
  _RefreshHeader();
}

// The back button may already have been destroyed, so the listener is removed only if both it and
// the button are still there. The game context is dropped as well, after which the lobby is no
// longer told and the header gets no override name.
void ProfileScreen::OnUnload() {
  ProfileMenu::OnUnload();
  if (UI::VeskoButton* back = m_BackButton.get(); back && m_BackListener) back->onClick().Remove(m_BackListener);
  m_BackListener = 0;
  m_GameContext = nullptr;
}

void ProfileScreen::OnPreShow() {
  ProfileMenu::OnPreShow();
  // The companion app leaves the background alone, and so does a run without an app controller or
  // a frontend controller.
  if (m_Services.companionApp) return;
  AppController* app = AppController::Instance();
  if (FrontendController* frontend = app ? app->FrontendController() : nullptr)
    frontend->SetBackgroundMode(FrontendController::EBackground::ThemedBlurred);
}

// Also runs on the way back from another menu, such as a case file opened from here, so locks and
// counts may have changed meanwhile. The platform row is checked before the buttons are enabled
// because that check can replace its items.
void ProfileScreen::OnFocusGained() {
  ProfileMenu::OnFocusGained();
  RefreshEquipped();
  _RefreshPlatformPack();
  _RefreshRows();
  _SetInteractable(true);
  const UI::Input::VeskoInputManager* input = UI::Input::VeskoInputManager::Instance();
  // With a gamepad something must be selected for navigation to start from. The selection waits
  // for Update, which first makes sure that input is accepted.
  if (input && input->IsUsingGamePad()) m_SelectNextFrame = true;
  QztLogger::M::Log(kLogChannel, "Equipped now: " + _EquippedSummary());
  QztLogger::M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + _PromptWords());
}

void ProfileScreen::OnFocusLost() {
  ProfileMenu::OnFocusLost();
  // A selection still pending is dropped so that it does not pull the focus away from whatever
  // took it.
  m_SelectNextFrame = false;
  _SetInteractable(false);
}

// The order matters: the notices are removed before the save so that the save includes it, and the
// lobby is told before the menu closes.
void ProfileScreen::OnBackPressed() {
  ProfileMenu::OnBackPressed();
  // The base class handles the press first, and a screen that is not open after that has nothing
  // left to do.
  if (!IsOpen()) return;
  VanityController::RemoveNotificationsForAllVanityItems();
  // Saving is skipped when no storage handler is set.
  if (Qzt::Storage::PersistentStorage::Handler()) Qzt::Storage::PersistentStorage::Save();
  // Without a game context there is no lobby to inform, so nothing is sent or logged. With one,
  // the event needs the local player's id, the event registry and the customisation, and a missing
  // one leads to the warning.
  if (m_GameContext) {
    const LocalGameData* local = m_GameContext->GetLocalGameData();
    Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher();
    const auto customisation = m_Services.localCustomisation ? m_Services.localCustomisation() : nullptr;
    if (local && local->LocalPlayerId() && registry && customisation)
      registry->InputDispachers.LobbyPlayerCustomisationChanged.Dispatch(*local->LocalPlayerId(), customisation);
    else
      QztLogger::M::LogWarning(kLogChannel, "The lobby has no local seat to take the new cosmetics");
  }
  if (UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance())
    manager->CloseMenu(shared_from_this(), false);
}

// Handles a selection request from an earlier moment, or raises one for the next frame, and then
// scrolls to whatever is selected.
void ProfileScreen::Update() {
  ProfileMenu::Update();
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  // A request does not survive a frame in which input is refused, so nothing gets selected later
  // by surprise.
  if (!events || !CanAcceptInput()) {
    m_SelectNextFrame = false;
    return;
  }
  if (m_SelectNextFrame) {
    m_SelectNextFrame = false;
    // The equipped avatar first, else the first button.
    ProfileEquippableItem* first = nullptr;
    // Rows are in display order, so the first visible button is the topmost one. The inner break
    // ends only the current row's scan; the remaining rows are still walked, but with a button
    // already found they can replace it only with another equipped avatar.
    for (ProfileVanityPack* row : m_Packs)
      for (ProfileEquippableItem* button : row->Buttons()) {
        if (!button->sceneObject()->activeSelf()) continue;
        if (!first) first = button;
        if (button->IsSelected() && button->Item()->GetItemType() == EVanityItemType::Avatar) {
          first = button;
          break;
        }
      }
    // With no visible item button the back button takes the selection, so keyboard and gamepad
    // users can still leave.
    if (first) events->SetSelectedGameObject(first->sceneObject());
    else if (UI::VeskoButton* back = m_BackButton.get()) events->SetSelectedGameObject(back->sceneObject());
  } else if (events->currentSelectedGameObject() == nullptr && UI::Input::NavigationPressedThisFrame()) {
    // The same press must not also press what it selects.
    m_SelectNextFrame = true;
  }
  _ScrollToSelection();
}

// Moves the content just far enough to show the whole row that holds the selection. A selection
// outside the rows, such as the back button, leaves the scroll position alone.
void ProfileScreen::_ScrollToSelection() {
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  RectTransform* content = m_ScrollerContent.get();
  if (!events || !content) return;
  SceneObject* selected = events->currentSelectedGameObject();
  for (std::size_t i = 0; selected && i < m_Packs.size(); ++i) {
    const auto& buttons = m_Packs[i]->Buttons();
    // The rows are compared by their buttons' scene objects, since that is what the event system
    // hands out.
    if (std::none_of(buttons.begin(), buttons.end(),
                     [selected](const ProfileEquippableItem* b) { return b->sceneObject() == selected; }))
      continue;
    // The row's span below the content's top, kept inside the view.
    const float top = static_cast<float>(i) * (ProfileVanityPack::kRowHeight + kRowGap);
    const float bottom = top + ProfileVanityPack::kRowHeight;
    // If kRowHeight were 290, row 3 would span 900 to 1190. From position 0 its bottom lies beyond
    // 780, so the content moves to 1190 - 780 = 410. Going back up to row 0 puts the position at 0
    // again.
    Vector2 position = content->anchoredPosition();
    if (top < position.y) position.y = top;
    if (bottom > position.y + kListHeight) position.y = bottom - kListHeight;
    if (position.y != content->anchoredPosition().y) {
      // Any glide still going on is stopped first, as it would carry the content away from the
      // position set next.
      if (Engine::UI::ScrollRect* scroll = m_ScrollRect.get()) scroll->StopMovement();
      content->SetAnchoredPosition(position);
    }
    return;
  }
}

// Rows are destroyed at once, so that Populate does not build new ones beside the old.
// m_PlatformPack points to one of these rows and must be reset with them.
void ProfileScreen::_ClearPacks() {
  for (ProfileVanityPack* row : m_Packs) {
    row->Cleanup();
    Engine::Object::DestroyImmediate(row->sceneObject());
  }
  m_Packs.clear();
  m_PlatformPack = nullptr;
}

// Rebuilds all rows from scratch, which invalidates any row or button pointer taken earlier.
// Without a content database the list stays empty, and the platform row is missing too.
void ProfileScreen::Populate() {
  _ClearPacks();
  const DataStore::VeskoDataStore* store = m_Services.dataStore.get();
  if (!store) {
    QztLogger::M::LogError(kLogChannel, "There is no content database to list the cosmetics of");
    return;
  }
  // Themes' packs first, then products', then the rest; each group in the
  // reverse of the collection's order.
  std::vector<std::shared_ptr<Data::VanityPack>> themed, products, rest;
  if (store->HasMetadataOfType(DataStore::EVeskoDataType::VanityPack))
    for (const auto& pack : store->GetMetadataCollectionArray<Data::VanityPack>(DataStore::EVeskoDataType::VanityPack)) {
      // A theme outranks a product, so a pack with both goes to the themed group. A theme id made
      // only of spaces counts as none, while a product id merely has to be non-empty.
      auto& group = !IsBlank(pack->ThemeId) ? themed : !pack->ProductId.empty() ? products : rest;
      // Inserting at the front reverses the order: themed packs A, B, C in the collection come out
      // as C, B, A.
      group.insert(group.begin(), pack);
    }
  std::vector<std::shared_ptr<Data::VanityPack>> packs;
  for (auto* group : {&themed, &products, &rest})
    for (const auto& pack : *group) {
      // A pack tied to an extra case file is listed only if that file is found and visible.
      // Without the case-file service such a pack is left out.
      if (!pack->ExtraCaseFileId.empty()) {
        auto extra = m_Services.caseFiles ? m_Services.caseFiles->GetExtraCaseFile(pack->ExtraCaseFileId) : nullptr;
        if (!extra || !m_Services.caseFiles->IsExtraCaseFileVisible(*extra)) continue;
      }
      packs.push_back(pack);
    }

  const std::vector<std::string> newItems = VanityController::GetVanityNotificationIDs();
  // Added before the others, so the platform row, when there is one, is the topmost.
  _AddPlatformPack();

  const ProfileVanityPack::ClickHandler onClicked = _ClickHandler();
  // The rows are created in list order, and their index in m_Packs is also their place on screen.
  for (const auto& pack : packs) {
    ProfileVanityPack* row = ProfileVanityPack::Build(m_ScrollerContent->sceneObject(), "VanityPack", false);
    std::vector<std::shared_ptr<EquippableItem>> items;
    for (const auto& item : store->GetItemsInVanityPack(pack->UniqueId))
      items.push_back(std::make_shared<VanityEquipabbleItem>(item, m_Services));
    row->Init(pack->GetDisplayName(*store), std::move(items), onClicked, m_Services);
    // The companion app shows no new-item badges.
    if (!m_Services.companionApp) row->ShowNotificationIcons(newItems);
    m_Packs.push_back(row);
  }

  // Rows from the content's top down.
  for (std::size_t i = 0; i < m_Packs.size(); ++i) {
    auto* rect = m_Packs[i]->sceneObject()->GetComponent<RectTransform>();
    rect->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    rect->SetAnchoredPosition(
        {0.0f, -static_cast<float>(i) * (ProfileVanityPack::kRowHeight + kRowGap) - ProfileVanityPack::kRowHeight / 2.0f});
  }
  // The height sets how far the list can scroll. It counts one gap for each row, so the last row
  // has a gap below it as well.
  m_ScrollerContent->SetSizeDelta(
      {0.0f, static_cast<float>(m_Packs.size()) * (ProfileVanityPack::kRowHeight + kRowGap)});
  // A rebuilt list starts from its top.
  m_ScrollerContent->SetAnchoredPosition({0.0f, 0.0f});
}

// Adds the row that offers the platform's own picture as avatar. There is no row when that picture
// is not available.
void ProfileScreen::_AddPlatformPack() {
  auto item = std::make_shared<PlatformAvatarEquippableItem>(m_Services);
  if (!item->GetSprite(kContextTag)) return;
  const std::string name = m_Services.platformName.value_or("");
  // On Switch the row gets neither the corner picture nor the text in the centre.
  const bool switchPlatform = name == "Switch";
  std::string iconText = "<sprite name=\"" + name + "\">";
  // The sprite itself is not used here. The lookup only tells whether the icon tag would find its
  // picture, and otherwise the plain name takes the tag's place.
  if (!_GetPlatformIconSprite(name)) {
    QztLogger::M::LogError(kLogChannel, "Sprite '" + name +
                                            "' does not exist in Platforms spritesheet (LoadableAssets/" +
                                            kPlatformIconsPath);
    iconText = name;
  }
  std::shared_ptr<Engine::Sprite> corner;
  using Qzt::ResourceSystem::ResourceSystem;
  if (!switchPlatform && ResourceSystem::IsInitialized())
    corner = ResourceSystem::Load<Engine::Sprite>("UI/Platforms/" + name, "ui_platforms", "global");
  std::string centre;
  if (!switchPlatform) {
    const std::string sized = QztLogger::Format("<size={0}%>{1}</size>", kPlatformIconSizePercent, iconText);
    // The localized sentence takes two parameters, the percentage as a number and the icon already
    // wrapped in its size tag.
    centre = U::GetLocalizationWithParams(kUseConsoleAvatarTerm, {std::to_string(kPlatformIconSizePercent), sized});
  }
  ProfileVanityPack* row = ProfileVanityPack::Build(m_ScrollerContent->sceneObject(), "PlatformPack", true);
  row->Init(U::GetLocalization(kPlatformRowTermPrefix + name), {item}, _ClickHandler(), m_Services, centre,
            m_PlatformIconsSpriteAsset, std::move(corner));
  m_Packs.push_back(row);
  // Kept apart from the list so that _RefreshPlatformPack finds the row without searching.
  m_PlatformPack = row;
}

// The handler captures this screen, so the rows that hold it must not outlive the screen. The
// companion flag is read at each press, not when the handler is made.
ProfileVanityPack::ClickHandler ProfileScreen::_ClickHandler() {
  return [this](const std::shared_ptr<EquippableItem>& item, ProfileEquippableItem* view) {
    if (m_Services.companionApp)
      _OnClickedItemCompanionApp(item, view);
    else
      OnClickedItem(item, view);
  };
}

void ProfileScreen::_RefreshPlatformPack() {
  ProfileVanityPack* row = m_PlatformPack;
  // Once its items have been emptied the row stays that way until the next Populate, since there
  // is no item left to ask.
  if (!row || row->Items().empty()) return;
  const auto* item = dynamic_cast<const PlatformAvatarEquippableItem*>(row->Items().front().get());
  // The hub's profile went away: the row keeps its place without its picture.
  if (item && !item->GetAvatarProvider()) row->SetItems({});
}

// Returns null when the sheet, the name, the character, its glyph or its texture is missing.
// Otherwise it cuts the glyph's rectangle out of the sheet as a sprite of its own.
std::shared_ptr<Engine::Sprite> ProfileScreen::_GetPlatformIconSprite(const std::string& name) const {
  const Engine::UI::TextSpriteAsset* sheet = m_PlatformIconsSpriteAsset.get();
  if (!sheet || name.empty()) return nullptr;
  const int index = sheet->FindCharacterIndexByName(name);
  if (index < 0) return nullptr;
  const Engine::UI::TextSpriteGlyph* glyph = sheet->GetGlyphOfCharacter(index);
  auto texture = sheet->GetTextureOfCharacter(index);
  if (!glyph || !texture) return nullptr;
  return Engine::Sprite::Create(texture, glyph->rect);
}

// A locked item is not equipped; its press opens the case file that unlocks it.
void ProfileScreen::OnClickedItem(const std::shared_ptr<EquippableItem>& item, ProfileEquippableItem* /*view*/) {
  if (!item) return;
  auto* vanityItem = dynamic_cast<VanityEquipabbleItem*>(item.get());
  if (vanityItem && vanityItem->IsLockedByCaseFile()) {
    _OpenCaseFile(*vanityItem->VanityItem());
    return;
  }
  EquipItem(item);
}

void ProfileScreen::_OnClickedItemCompanionApp(const std::shared_ptr<EquippableItem>& item,
                                               ProfileEquippableItem* /*view*/) {
  auto* vanityItem = dynamic_cast<VanityEquipabbleItem*>(item.get());
  // A locked item does nothing in the companion app. Its button is disabled there as well, so this
  // also covers a press that reaches the handler some other way.
  if (vanityItem && vanityItem->IsLockedByCaseFile()) return;
  if (item) EquipItem(item);
}

// The id may name a theme or an extra case file, and each has its own menu. Themes are tried
// first, so an id known to both opens the theme's menu. An id that fits neither leaves the player
// on this screen with a warning in the log.
void ProfileScreen::_OpenCaseFile(const Data::VanityItem& item) {
  const std::string caseFileId = item.GetCaseFileId();
  const DataStore::VeskoDataStore* store = m_Services.dataStore.get();
  const char* menuName = nullptr;
  if (store && store->GetThemeById(caseFileId))
    menuName = kCaseFileMenu;
  else if (m_Services.caseFiles && m_Services.caseFiles->GetExtraCaseFile(caseFileId))
    menuName = kExtraCaseFileMenu;
  if (!menuName) {
    QztLogger::M::LogWarningF(kLogChannel, "{0} is locked by '{1}', which is neither a theme nor an extra case file",
                              item.UniqueId, caseFileId);
    return;
  }
  QztLogger::M::LogF(kLogChannel, "Opening the case file {0} that unlocks {1}", caseFileId, item.UniqueId);
  // A menu that cannot be created ends up as a log entry, and the profile stays open.
  try {
    auto menu = UI::MenuSystem::MenuFactory::CreateInstanceByName(menuName, kContextTag);
    if (auto* manager = UI::MenuSystem::MenuManager::Instance(); manager && menu) manager->Show(menu);
  } catch (const std::exception& error) {
    // The case-file screens are not part of this build yet.
    QztLogger::M::LogError(kLogChannel, error.what());
  }
}

// The item is equipped first, because the three refreshes afterwards read the new state: the marks
// in the rows, the header and the column of equipped items.
void ProfileScreen::EquipItem(const std::shared_ptr<EquippableItem>& item) {
  if (!item) return;
  item->Equip();
  const auto* vanityItem = dynamic_cast<const VanityEquipabbleItem*>(item.get());
  QztLogger::M::Log(kLogChannel, "Equipped " + (vanityItem ? vanityItem->VanityItem()->UniqueId : "the platform picture"));
  _RefreshRows();
  _RefreshHeader();
  RefreshEquipped();
}

// Without a vanity controller the pictures stay as they are and the alert count becomes 0. With
// one, a type that has nothing equipped gets a null sprite.
void ProfileScreen::RefreshEquipped() {
  VanityController* vanity = m_Services.vanity.get();
  // The picture source is optional, and without it each lookup gives null.
  const auto picture = [this](const std::shared_ptr<Data::VanityItem>& item, std::vector<std::string> variations) {
    return item && m_Services.vanityPicture ? m_Services.vanityPicture(*item, variations) : nullptr;
  };
  if (vanity) {
    if (Image* dice = m_EquippedDice.get())
      dice->SetSprite(picture(vanity->GetEquippedItemOfType(EVanityItemType::Dice), {"Preview"}));
    if (Image* sheet = m_EquippedViriSheet.get())
      sheet->SetSprite(picture(vanity->GetEquippedItemOfType(EVanityItemType::ViriSheetStyle), {"Preview"}));
    const auto cardBack = vanity->GetEquippedItemOfType(EVanityItemType::CardBack);
    // Looked up once and shared by the cards, with no variation asked for, while the dice and the
    // sheet ask for "Preview".
    const auto cardPicture = picture(cardBack, {});
    for (const auto& card : m_EquippedCards)
      if (Image* image = card.get()) image->SetSprite(cardPicture);
  }
  if (UI::NotificationIcon* alert = m_ProfileAlert.get()) alert->SetCount(vanity ? vanity->GetProfileNotificationCount() : 0);
}

void ProfileScreen::_RefreshRows() {
  for (ProfileVanityPack* row : m_Packs) row->Refresh();
}

void ProfileScreen::_RefreshHeader() {
  if (ProfileAvatar* header = m_Avatar.get()) header->Refresh(_CompanionOverride());
}

// Gives the local player's name in the running game, and only in the companion app. As long as the
// context, the player's id, the game data or the player is missing, the header gets no override.
std::optional<std::string> ProfileScreen::_CompanionOverride() const {
  if (!m_Services.companionApp || !m_GameContext) return std::nullopt;
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  const Data::GameData* game = m_GameContext->GetGameData();
  if (!local || !local->LocalPlayerId() || !game) return std::nullopt;
  const auto player = game->GetPlayerById(*local->LocalPlayerId());
  return player ? std::optional<std::string>(player->PlayerName()) : std::nullopt;
}

void ProfileScreen::_SetInteractable(bool interactable) {
  if (UI::VeskoButton* back = m_BackButton.get()) back->SetInteractable(interactable);
  for (ProfileVanityPack* row : m_Packs)
    for (ProfileEquippableItem* button : row->Buttons()) {
      // Enabling goes through RefreshLockedState and not straight to the button, so items locked
      // in the companion app stay disabled. Disabling needs no such care and applies to each
      // button.
      if (interactable)
        button->RefreshLockedState();
      else if (UI::VeskoButton* control = button->Button())
        control->SetInteractable(false);
    }
}

// Gives one log line, such as "avatar A, card back B, viri sheet none, dice C". Without a vanity
// controller it ends after the avatar.
std::string ProfileScreen::_EquippedSummary() const {
  const auto avatar = ProfileServices::EquippedAvatarProvider();
  std::string summary = "avatar " + avatar->AvatarId();
  if (const VanityController* vanity = m_Services.vanity.get())
    for (const auto& [type, name] : {std::pair{EVanityItemType::CardBack, "card back"},
                                     std::pair{EVanityItemType::ViriSheetStyle, "viri sheet"},
                                     std::pair{EVanityItemType::Dice, "dice"}}) {
      const auto item = m_Services.dataStore ? vanity->GetEquippedItemOfType(type) : nullptr;
      summary += std::string(", ") + name + " " + (item ? item->UniqueId : std::string("none"));
    }
  return summary;
}

// Joins the row titles and the back button's word in screen order, so rows "One" and "Two" give
// "One, Two, Back".
std::string ProfileScreen::_PromptWords() const {
  std::string words;
  for (const ProfileVanityPack* row : m_Packs) words += row->Title() + ", ";
  const UI::VeskoButton* back = m_BackButton.get();
  const TextLabel* label = back ? back->Label() : nullptr;
  return words + (label ? label->text() : std::string());
}

ProfileAvatar* ProfileScreen::Avatar() const { return m_Avatar.get(); }
Image* ProfileScreen::EquippedViriSheet() const { return m_EquippedViriSheet.get(); }
Image* ProfileScreen::EquippedDice() const { return m_EquippedDice.get(); }
UI::VeskoButton* ProfileScreen::BackButton() const { return m_BackButton.get(); }

// Cards whose image is gone are left out, so the result can be shorter than the stored list.
std::vector<Image*> ProfileScreen::EquippedCards() const {
  std::vector<Image*> cards;
  for (const auto& card : m_EquippedCards)
    if (Image* image = card.get()) cards.push_back(image);
  return cards;
}

// The number comes from the controller and not from the label, but a hidden badge counts as 0.
int ProfileScreen::ProfileAlertCount() const {
  const UI::NotificationIcon* alert = m_ProfileAlert.get();
  if (!alert || !alert->sceneObject()->activeSelf()) return 0;
  return m_Services.vanity ? m_Services.vanity->GetProfileNotificationCount() : 0;
}

// Hidden buttons and items of other kinds, such as the platform picture, are passed over. The
// result is null when no visible button holds the id, and it is valid only until the rows are
// rebuilt.
ProfileEquippableItem* ProfileScreen::FindItemButton(const std::string& vanityItemId) const {
  for (ProfileVanityPack* row : m_Packs)
    for (ProfileEquippableItem* button : row->Buttons()) {
      const auto* item = dynamic_cast<const VanityEquipabbleItem*>(button->Item().get());
      if (item && button->sceneObject()->activeSelf() && item->VanityItem()->UniqueId == vanityItemId) return button;
    }
  return nullptr;
}

}  // namespace Vesko::Profile
