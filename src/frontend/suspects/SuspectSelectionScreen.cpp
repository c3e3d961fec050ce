/*
 * Lets one seat of the lobby pick its suspect and token. BuildView creates the empty widgets; Init
 * then binds the screen to a game context and a seat, builds a section of cards per theme and
 * shows the seat's current choice. Picks are not applied here: they go out as an input event, and
 * the screen follows when the resulting action comes back through _OnPlayerSuspectChanged. The
 * selected suspect and token ids are the state that the highlight, the model, the portrait and the
 * token row are drawn from. CleanUp, run on unload, takes the sections, tokens and subscriptions
 * down again.
 */
#include "frontend/suspects/SuspectSelectionScreen.h"

#include <algorithm>

#include "app/FrontendController.h"
#include "app/ResourceManager.h"
#include "engine/assets/Sprite.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/suspects/TokenRules.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/Token.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "ui/lobby/LobbyView.h"
#include "ui/renderstudio/HeadlessRenderStudios.h"
#include "ui/utils/UIControlSettings.h"
#include "ui/utils/UScene.h"

namespace Vesko::Suspects {

namespace {

using QztLogger::M;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::TextLabel;

const Engine::Color kText(0.96f, 0.93f, 0.86f, 1.0f);
const Engine::Color kWarning(0.85f, 0.25f, 0.15f, 1.0f);
const Engine::Color kPanel(0.10f, 0.12f, 0.18f, 0.85f);
constexpr float kListWidth = 1160.0f;
constexpr float kListHeight = 720.0f;

// One set of studio factories shared by all screens, created on first use. A factory is asked when
// a view or token item is first set up, so a later SetStudios does not reach those already made.
SuspectSelectionScreen::Studios& InstalledStudios() {
  static SuspectSelectionScreen::Studios studios;
  return studios;
}

RectTransform* Element(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

TextLabel* Text(SceneObject* parent, const char* name, Vector2 position, Vector2 size, float fontSize) {
  auto* label = Element(name, parent, position, size)->sceneObject()->AddComponent<TextLabel>();
  label->SetFontSize(fontSize);
  label->SetColor(kText);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  label->SetRaycastTarget(false);
  return label;
}

// Without a store, or for an id it does not know, the id itself is shown.
std::string ShortName(const DataStore::VeskoDataStore* store, const std::string& suspectId) {
  const auto suspect = store ? store->GetSuspectById(suspectId) : nullptr;
  return suspect ? U::GetLocalization(suspect->LocKey) : suspectId;
}

}  // namespace

void SuspectSelectionScreen::SetStudios(Studios studios) { InstalledStudios() = std::move(studios); }

SuspectSelectionScreen::SuspectSelectionScreen() : m_Screen(*this, "SuspectSelectionMenu") {}

// The dispatchers are given a plain pointer to this screen, so it must be off their lists before
// it dies. While subscribed, the game context has to be alive too, since the registry is reached
// through it.
SuspectSelectionScreen::~SuspectSelectionScreen() { _Subscribe(false); }

void SuspectSelectionScreen::BuildView(SceneObject* root) {
  RectTransform* shade = Element("Shade", root, {0.0f, 0.0f}, {0.0f, 0.0f});
  shade->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  shade->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.55f});
  Play::PlayScreen::Heading(root, "GeneralFrontend/Text/ChooseSuspect");

  // The preview column at the left: the seat's player, the suspect, the warning.
  SceneObject* preview = Element("Preview", root, {-640.0f, 40.0f}, {560.0f, 760.0f})->sceneObject();
  preview->AddComponent<Engine::UI::Image>()->SetColor(kPanel);
  m_PlayerLabel = Text(preview, "PlayerLabel", {0.0f, 330.0f}, {520.0f, 70.0f}, 44.0f);
  // The suspect's picture stands behind the live model.
  auto* portrait = Element("SuspectPicture", preview, {0.0f, 40.0f}, {300.0f, 420.0f})->sceneObject()->AddComponent<Engine::UI::Image>();
  portrait->SetPreserveAspect(true);
  portrait->SetRaycastTarget(false);
  portrait->sceneObject()->SetActive(false);
  m_SuspectPicture = portrait;
  RectTransform* model = Element("SuspectModelView", preview, {0.0f, 40.0f}, {500.0f, 480.0f});
  auto* modelView = model->sceneObject()->AddComponent<UI::UISuspectModelView>();
  m_SuspectModelView = modelView;
  m_SuspectNameLabel = Text(preview, "SuspectNameLabel", {0.0f, -240.0f}, {520.0f, 70.0f}, 52.0f);
  SceneObject* warning = Element("SuspectWarningIcon", preview, {230.0f, 330.0f}, {50.0f, 50.0f})->sceneObject();
  warning->AddComponent<Engine::UI::Image>()->SetColor(kWarning);
  warning->SetActive(false);
  m_SuspectWarningIcon = warning;
  // The tokens under the preview.
  // The tokens under the preview, scrolled sideways when they are more than fit.
  RectTransform* tokens = Element("TokenScrollView", preview, {0.0f, -330.0f}, {540.0f, 90.0f});
  auto* tokenScroll = tokens->sceneObject()->AddComponent<Engine::UI::ScrollRect>();
  tokenScroll->SetHorizontal(true);
  tokenScroll->SetVertical(false);
  tokenScroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Clamped);
  RectTransform* tokenViewport = Element("Viewport", tokens->sceneObject(), {0.0f, 0.0f}, {0.0f, 0.0f});
  tokenViewport->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  tokenViewport->sceneObject()->AddComponent<Engine::UI::RectMask2D>();
  auto* tokenRow = Element("TokenContainer", tokenViewport->sceneObject(), {0.0f, 0.0f}, {540.0f, 90.0f});
  tokenScroll->SetViewport(tokenViewport);
  tokenScroll->SetContent(tokenRow);
  m_TokenScrollView = tokenScroll;
  m_tokenContainer = tokenRow->sceneObject();

  // The suspects at the right, scrolled up and down.
  RectTransform* list = Element("SuspectOptionsScrollView", root, {290.0f, -50.0f}, {kListWidth + 40.0f, kListHeight});
  auto* scroll = list->sceneObject()->AddComponent<Engine::UI::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  RectTransform* viewport = Element("Viewport", list->sceneObject(), {0.0f, 0.0f}, {0.0f, 0.0f});
  viewport->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  viewport->sceneObject()->AddComponent<Engine::UI::RectMask2D>();
  viewport->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  auto* content = SceneObject::Create("SectionContainer", viewport->sceneObject())->AddComponent<RectTransform>();
  // Anchored and pivoted at the viewport's top edge, so the content grows downwards. Its height
  // starts at zero and is set in _LayOutSections once the sections are known.
  content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content->SetPivot({0.5f, 1.0f});
  content->SetSizeDelta({0.0f, 0.0f});
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  m_SuspectOptionsScrollView = scroll;
  m_SectionContainer = content->sceneObject();
  m_BackButton = Play::PlayScreen::BackButton(root);
  m_Screen.AddNavigable(m_BackButton.get());
  // The words are gathered when asked for, not now: m_Sections is still empty at this point and is
  // replaced by each Init.
  m_Screen.SetPromptWords([this] {
    std::vector<std::string> words;
    for (const auto& section : m_Sections)
      if (SuspectSelectionSection* s = section.get())
        for (const auto& item : s->Items())
          if (SuspectSelectionItem* i = item.get(); i && i->Label()) words.push_back(i->Label()->text());
    return words;
  });
}

// [SECTION] Filling the screen

void SuspectSelectionScreen::Init(Logic::GameContext* gameContext, const std::string& playerId) {
  // This has to come before m_GameContext changes. The registry is reached through the context, so
  // after the assignment the old one could no longer be found and would go on calling this screen.
  _Subscribe(false);
  m_GameContext = gameContext;
  m_PlayerId = playerId;
  for (const auto& section : m_Sections)
    if (SuspectSelectionSection* s = section.get()) {
      s->CleanUp();
      SceneObject::Destroy(s->sceneObject());
    }
  m_Sections.clear();
  // m_Items refers to the cards of the sections just destroyed, so the two are emptied together.
  m_Items.clear();
  CleanUpTokenPreviews();
  // With no context the screen stays empty and unsubscribed.
  if (!m_GameContext) return;
  const DataStore::VeskoDataStore* store = m_GameContext->GetDataStore();
  // m_Sections is empty here, so this call sets just the warning icon of the preview.
  _RefreshConflicts();
  if (store && m_SectionContainer.get()) {
    // The cards hold this callback, so it must not keep the screen alive or reach a dead one. The
    // weak pointer is filled only if the screen is owned by a shared_ptr; otherwise lock() gives
    // null and presses do nothing.
    std::weak_ptr<Menu> weak = weak_from_this();
    const auto onItem = [weak](SuspectSelectionItem& item) {
      if (auto self = std::dynamic_pointer_cast<SuspectSelectionScreen>(weak.lock())) self->_OnItemSelected(item);
    };
    for (const auto& theme : store->GetAllThemes()) {
      if (!theme) continue;
      SuspectSelectionSection* section = SuspectSelectionSection::Build(m_SectionContainer.get());
      section->Init(*m_GameContext, m_PlayerId, theme->UniqueId, onItem);
      m_Sections.emplace_back(section);
      // The map lets _Toggle and the focus default find a card by suspect id without walking the
      // sections. Should a suspect stand under two themes, the later card is the one found.
      for (const auto& item : section->Items())
        if (SuspectSelectionItem* i = item.get()) m_Items[i->SuspectId()] = i;
    }
    _LayOutSections();
  }
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(m_PlayerId) : nullptr;
  if (UI::UISuspectModelView* view = m_SuspectModelView.get()) {
    // A view that already has its studio keeps it over a repeated Init. This block must come
    // before _ShowSuspect, which leaves the model alone while the view has no studio instance.
    if (!view->renderStudioInstance()) {
      Studios& studios = InstalledStudios();
      UI::RenderStudioSuspectView* studio = studios.suspect ? studios.suspect() : nullptr;
      // With no factory installed, or one that returns null, a headless studio serves as the
      // template, so the rest of the screen runs the same way. It is a child of this screen's
      // object and kept inactive.
      if (!studio) {
        SceneObject* headless = SceneObject::Create("HeadlessSuspectStudio", sceneObject());
        headless->SetActive(false);
        studio = headless->AddComponent<UI::HeadlessRenderStudioSuspectView>();
      }
      view->SetStudioTemplate(studio);
      view->Init();
    }
  }
  // An empty string stands for "nothing chosen" in both ids, here and in all the methods below.
  m_SelectedSuspectId = player && player->SuspectId() ? *player->SuspectId() : std::string();
  m_SelectedTokenId = player && player->TokenId() ? *player->TokenId() : std::string();
  _ShowSuspect(m_SelectedSuspectId);
  SetupTokenPreviews(*m_GameContext, m_SelectedSuspectId, m_SelectedTokenId);
  _Toggle(m_SelectedSuspectId, true);
  _SetPlayerLabel();
  if (TextLabel* label = m_SuspectNameLabel.get()) label->SetText(ShortName(store, m_SelectedSuspectId));
  if (Engine::UI::ScrollRect* scroll = m_SuspectOptionsScrollView.get())
    if (const auto& settings = FrontendController::UIControlSettings()) scroll->SetScrollSensitivity(settings->ScrollSensitivity);
  // Subscribing comes last, so the handlers meet a screen that is already filled.
  _Subscribe(true);
}

// Stacks the sections from the top down, y being the height used so far. Heights of 500 and 300
// put the first section at 0 and the second at -500, and make the content 800 high, which is what
// the scroll view can travel over.
void SuspectSelectionScreen::_LayOutSections() {
  float y = 0.0f;
  for (const auto& section : m_Sections)
    if (SuspectSelectionSection* s = section.get()) {
      s->sceneObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, -y});
      y += s->Height();
    }
  if (SceneObject* content = m_SectionContainer.get())
    content->GetComponent<RectTransform>()->SetSizeDelta({0.0f, y});
}

void SuspectSelectionScreen::_Subscribe(bool on) {
  // The flag keeps the calls paired: asking twice for the same state does nothing, so one event
  // cannot reach a handler twice. Init, CleanUp and the destructor can therefore all ask for "off"
  // without checking.
  if (on == m_Subscribed) return;
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (!registry) {
    m_Subscribed = false;
    return;
  }
  auto& action = registry->ActionFeedbackDispatchers.ActionLobbySetPlayerSuspect;
  auto& view = registry->ViewFeedbackDispatchers.OnSuspectPreviewsRefreshRequired;
  if (on) {
    action.Subscribe<&SuspectSelectionScreen::_OnPlayerSuspectChanged>(this);
    view.Subscribe<&SuspectSelectionScreen::OnSuspectPreviewRefreshRequired>(this);
  } else {
    action.Unsubscribe<&SuspectSelectionScreen::_OnPlayerSuspectChanged>(this);
    view.Unsubscribe<&SuspectSelectionScreen::OnSuspectPreviewRefreshRequired>(this);
  }
  m_Subscribed = on;
}

// Works the conflicts out anew from the game context instead of tracking changes. The icon warns
// about this seat alone, when its id is among the players in conflict; the sections get the shared
// colours and the other seats' suspects to mark their cards.
void SuspectSelectionScreen::_RefreshConflicts() {
  if (!m_GameContext) return;
  std::vector<std::string> conflictingPlayers, conflictingColours, otherSuspects;
  std::map<std::string, std::string> otherColours;
  UI::Lobby::LobbyView::CheckForColourConflicts(*m_GameContext, conflictingPlayers, conflictingColours);
  UI::Lobby::LobbyView::GetOtherPlayersSuspectIds(*m_GameContext, m_PlayerId, otherSuspects, otherColours);
  if (SceneObject* warning = m_SuspectWarningIcon.get())
    warning->SetActive(std::find(conflictingPlayers.begin(), conflictingPlayers.end(), m_PlayerId) != conflictingPlayers.end());
  for (const auto& section : m_Sections)
    if (SuspectSelectionSection* s = section.get()) s->CheckConflicts(*m_GameContext, conflictingColours, otherSuspects, otherColours);
}

void SuspectSelectionScreen::_ShowSuspect(const std::string& suspectId) {
  UI::UISuspectModelView* view = m_SuspectModelView.get();
  const DataStore::VeskoDataStore* store = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  if (Engine::UI::Image* portrait = m_SuspectPicture.get()) {
    // The portrait is handled before the studio check below, so it follows the choice even when no
    // model can be shown. It is hidden for an empty or unknown id.
    const auto suspect = store && !suspectId.empty() ? store->GetSuspectById(suspectId) : nullptr;
    portrait->SetSprite(suspect ? ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*suspect, "", "frontend", {"PickerOption"})
                                : nullptr);
    portrait->sceneObject()->SetActive(suspect != nullptr);
  }
  if (!view || !store || !view->renderStudioInstance()) return;
  if (suspectId.empty())
    view->SetEmpty();
  else
    view->SetSuspect(*store, suspectId);
}

void SuspectSelectionScreen::_SetPlayerLabel() {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto player = gameData ? gameData->GetPlayerById(m_PlayerId) : nullptr;
  if (TextLabel* label = m_PlayerLabel.get())
    label->SetText(player ? player->GetLocalizedPlayerName(*m_GameContext) : std::string());
}

// An id without a card, such as the empty one, is passed over.
void SuspectSelectionScreen::_Toggle(const std::string& suspectId, bool toggled) {
  if (SuspectSelectionItem* item = Item(suspectId)) item->FEEDBACK_SetToggledState(toggled);
}

SuspectSelectionItem* SuspectSelectionScreen::Item(const std::string& suspectId) const {
  const auto it = m_Items.find(suspectId);
  return it == m_Items.end() ? nullptr : it->second.get();
}

// A seat missing from the game data counts as not human, so nothing is stored for it.
bool SuspectSelectionScreen::_IsHumanSeat() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto player = gameData ? gameData->GetPlayerById(m_PlayerId) : nullptr;
  return player && player->PlayerType() == Data::EPlayerType::Human;
}

// [SECTION] Tokens

void SuspectSelectionScreen::SetupTokenPreviews(const Logic::GameContext& gameContext, const std::string& suspectId,
                                                const std::string& tokenId) {
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  if (!store) return;
  std::vector<std::shared_ptr<DataStore::Token>> tokens;
  if (!suspectId.empty())
    for (const auto& token : store->GetTokensForSuspectId(suspectId))
      if (token && token->SuspectId == suspectId) tokens.push_back(token);
  std::weak_ptr<Menu> weak = weak_from_this();
  // Token items are kept and reused; new ones are made only when the row is too short. Going from
  // a suspect with five tokens to one with three builds nothing and hides the last two items.
  while (m_TokenItems.size() < tokens.size() && m_tokenContainer.get()) {
    Studios& studios = InstalledStudios();
    UI::RenderStudioTokenView* studio = studios.token ? studios.token() : nullptr;
    if (!studio) {
      SceneObject* headless = SceneObject::Create("HeadlessTokenStudio", sceneObject());
      headless->SetActive(false);
      studio = headless->AddComponent<UI::HeadlessRenderStudioTokenView>();
    }
    SuspectSelectionTokenItem* item = SuspectSelectionTokenItem::Build(m_tokenContainer.get(), studio);
    // Added once, when the item is made. Reused items keep this listener, so adding it in the loop
    // below would make one press count several times.
    item->OnSelected.Add([weak](SuspectSelectionTokenItem& pressed) {
      if (auto self = std::dynamic_pointer_cast<SuspectSelectionScreen>(weak.lock())) self->_OnTokenSelected(pressed);
    });
    m_TokenItems.emplace_back(item);
  }
  TokenRules& rules = TokenRules::Current();
  // Taken before the loop, which removes the notifications as it goes. Each token can thus still
  // show as new this time and is plain the next.
  const std::vector<std::string> newIds = rules.newTokenIds ? rules.newTokenIds() : std::vector<std::string>{};
  // One place in the row: the item at its scale of 0.45, plus a gap of 10. The factor must match
  // the local scale set below.
  const float width = SuspectSelectionTokenItem::kSize * 0.45f + 10.0f;
  for (std::size_t i = 0; i < tokens.size() && i < m_TokenItems.size(); ++i) {
    SuspectSelectionTokenItem* item = m_TokenItems[i].get();
    if (!item) continue;
    const auto& token = tokens[i];
    item->sceneObject()->SetActive(true);
    // Spreads the row evenly around its centre: three tokens stand at -width, 0 and width, four at
    // -1.5, -0.5, 0.5 and 1.5 times the width.
    item->sceneObject()->GetComponent<RectTransform>()->SetAnchoredPosition(
        {(static_cast<float>(i) - (static_cast<float>(tokens.size()) - 1.0f) / 2.0f) * width, 0.0f});
    item->sceneObject()->transform()->SetLocalScale({0.45f, 0.45f, 0.45f});
    item->SetToken(*store, token);
    // The choice is made for the row as a whole: below the limit each token is rendered live, from
    // the limit on all of them use a texture.
    if (tokens.size() < kLiveTokenLimit)
      item->UseRenderStudio();
    else
      item->UseTextureRepresentation();
    item->SetSelected(token->UniqueId == tokenId);
    item->SetLocked(rules.isLocked && rules.isLocked(*token));
    if (std::find(newIds.begin(), newIds.end(), token->UniqueId) != newIds.end()) item->SetNew();
    if (rules.removeNotification) rules.removeNotification(token->UniqueId);
    if (rules.save) rules.save();
  }
  for (std::size_t i = tokens.size(); i < m_TokenItems.size(); ++i)
    if (SuspectSelectionTokenItem* item = m_TokenItems[i].get()) item->sceneObject()->SetActive(false);
  // The row's width decides how far it can scroll, so it must be set before the call below.
  if (RectTransform* row = m_tokenContainer.get() ? m_tokenContainer->GetComponent<RectTransform>() : nullptr)
    row->SetSizeDelta({width * static_cast<float>(tokens.size()), row->sizeDelta().y});
  _ScrollToSelectedToken();
}

// Both callers mark the selected item first, because this reads the mark.
void SuspectSelectionScreen::_ScrollToSelectedToken() {
  Engine::UI::ScrollRect* scroll = m_TokenScrollView.get();
  RectTransform* row = m_tokenContainer.get() ? m_tokenContainer->GetComponent<RectTransform>() : nullptr;
  RectTransform* view = scroll ? scroll->viewport() : nullptr;
  if (!scroll || !row || !view) return;
  if (const auto& settings = FrontendController::UIControlSettings()) scroll->SetScrollSensitivity(settings->ScrollSensitivity);
  SuspectSelectionTokenItem* selected = nullptr;
  for (const auto& ref : m_TokenItems)
    if (SuspectSelectionTokenItem* item = ref.get(); item && item->sceneObject()->activeSelf() && item->Selected())
      selected = item;
  // Centred on the selected token, but never past either end of the row.
  const float slack = std::max(0.0f, (row->sizeDelta().x - view->rect().width) / 2.0f);
  if (selected && slack > 0.0f) U::SnapTo(*scroll, *row, *selected->sceneObject()->GetComponent<RectTransform>());
  row->SetAnchoredPosition({std::clamp(slack > 0.0f ? row->anchoredPosition().x : 0.0f, -slack, slack), 0.0f});
}

void SuspectSelectionScreen::CleanUpTokenPreviews() {
  for (const auto& ref : m_TokenItems)
    if (SuspectSelectionTokenItem* item = ref.get()) SceneObject::Destroy(item->sceneObject());
  m_TokenItems.clear();
}

// [SECTION] Picks

void SuspectSelectionScreen::_OnItemSelected(SuspectSelectionItem& item) {
  // A copy, because the reference belongs to the card and the dispatch below may run code that
  // changes the cards.
  const std::string suspectId = item.SuspectId();
  // A new suspect starts with its default token; the token chosen for the former one does not
  // carry over.
  const std::string tokenId = DataStore::Token::GetDefaultTokenForSuspect(suspectId);
  // Neither the highlight nor the selected ids change here. They follow when the action arrives in
  // _OnPlayerSuspectChanged, so the screen shows what the game accepted and not merely what was
  // pressed.
  if (Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr)
    registry->InputDispachers.LobbyPlayerSuspectPicked.Dispatch(m_PlayerId, suspectId, tokenId);
  // Just a human seat's pick is remembered as the last one; choosing for another kind of seat
  // leaves the stored pair as it is.
  if (_IsHumanSeat()) {
    Qzt::Storage::PersistentStorage::SetString(kLastSuspectKey, suspectId);
    Qzt::Storage::PersistentStorage::SetString(kLastTokenKey, tokenId);
  }
}

void SuspectSelectionScreen::_OnTokenSelected(SuspectSelectionTokenItem& tokenItem) {
  const auto& token = tokenItem.Token();
  if (!token) return;
  TokenRules& rules = TokenRules::Current();
  // A locked token is logged and nothing more: the marks, the game and the stored choice stay as
  // they were.
  if (rules.isLocked && rules.isLocked(*token)) {
    M::Log(kChannel, kLockedLine);
    return;
  }
  // Marking the pressed item and clearing the rest in one pass keeps a single token selected.
  // Unlike a suspect pick, this shows at once, before the action comes back.
  for (const auto& ref : m_TokenItems)
    if (SuspectSelectionTokenItem* item = ref.get()) item->SetSelected(item == &tokenItem);
  _ScrollToSelectedToken();
  M::Log(kChannel, "Selected token: " + token->UniqueId);
  if (Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr)
    registry->InputDispachers.LobbyPlayerSuspectPicked.Dispatch(m_PlayerId, m_SelectedSuspectId, token->UniqueId);
  if (_IsHumanSeat()) {
    Qzt::Storage::PersistentStorage::SetString(kLastSuspectKey, m_SelectedSuspectId);
    Qzt::Storage::PersistentStorage::SetString(kLastTokenKey, token->UniqueId);
  }
}

Feedback::FeedbackPtr SuspectSelectionScreen::_OnPlayerSuspectChanged(Action::ActionSetLobbyPlayerSuspect* action) {
  if (!action || !m_GameContext) return nullptr;
  // Runs for every seat's change, but the preview follows this screen's seat alone.
  if (action->PlayerId() == m_PlayerId) {
    if (TextLabel* label = m_SuspectNameLabel.get()) label->SetText(ShortName(m_GameContext->GetDataStore(), action->SuspectId()));
    // The old card must lose its highlight before the id is overwritten, or nothing would know
    // which card to clear.
    if (!m_SelectedSuspectId.empty()) _Toggle(m_SelectedSuspectId, false);
    m_SelectedSuspectId = action->SuspectId();
    m_SelectedTokenId = action->TokenId().value_or("");
    if (!m_SelectedSuspectId.empty()) _Toggle(m_SelectedSuspectId, true);
    _ShowSuspect(m_SelectedSuspectId);
    SetupTokenPreviews(*m_GameContext, m_SelectedSuspectId, m_SelectedTokenId);
    _SetPlayerLabel();
  }
  // Outside the condition on purpose: another seat's pick can begin or end a shared colour and
  // moves the used marks on the cards.
  _RefreshConflicts();
  return nullptr;
}

// Draws the preview again from the ids the screen already holds; it does not read the seat's
// choice anew from the game data.
Feedback::FeedbackPtr SuspectSelectionScreen::OnSuspectPreviewRefreshRequired() {
  if (!m_GameContext) return nullptr;
  if (TextLabel* label = m_SuspectNameLabel.get()) label->SetText(ShortName(m_GameContext->GetDataStore(), m_SelectedSuspectId));
  _Toggle(m_SelectedSuspectId, true);
  _ShowSuspect(m_SelectedSuspectId);
  SetupTokenPreviews(*m_GameContext, m_SelectedSuspectId, m_SelectedTokenId);
  _SetPlayerLabel();
  _RefreshConflicts();
  return nullptr;
}

Feedback::FeedbackPtr SuspectSelectionScreen::CreateShowMenuFeedback() {
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (!registry) return nullptr;
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  // Once dispatched, this event comes back to OnSuspectPreviewRefreshRequired, provided Init has
  // subscribed the screen.
  steps->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.OnSuspectPreviewsRefreshRequired));
  return steps;
}

// [SECTION] Menu hooks

void SuspectSelectionScreen::OnFocusGained() {
  SuspectSelectionMenu::OnFocusGained();
  // Cards and token items can change between two visits, so the list is built afresh. Clearing it
  // also drops the back button added in BuildView, which is why that is added again below.
  m_Screen.ClearNavigable();
  for (const auto& section : m_Sections)
    if (SuspectSelectionSection* s = section.get())
      for (const auto& item : s->Items())
        if (SuspectSelectionItem* i = item.get()) m_Screen.AddNavigable(i->Button());
  for (const auto& ref : m_TokenItems)
    if (SuspectSelectionTokenItem* t = ref.get(); t && t->sceneObject()->activeSelf()) m_Screen.AddNavigable(t->Button());
  m_Screen.AddNavigable(m_BackButton.get());
  // The selection begins on the seat's current suspect; with none chosen there is no default of
  // the screen's own.
  m_Screen.SetDefault(Item(m_SelectedSuspectId) ? Item(m_SelectedSuspectId)->Button() : nullptr);
  m_Screen.Wire(m_BackButton.get(), [this] { OnBackPressed(); });
  if (UI::VeskoButton* back = m_BackButton.get()) back->SetInteractable(true);
  m_Screen.FocusGained();
}

void SuspectSelectionScreen::OnFocusLost() {
  SuspectSelectionMenu::OnFocusLost();
  m_Screen.Unwire();
  // Undoes what OnFocusGained set up, so the back button does not answer while another menu has
  // the focus.
  if (UI::VeskoButton* back = m_BackButton.get()) back->SetInteractable(false);
  m_Screen.FocusLost();
}

// Nothing needs saving here, as each pick was dispatched and stored when it was made.
void SuspectSelectionScreen::OnBackPressed() { Play::PlayScreen::Close(*this); }

void SuspectSelectionScreen::Update() {
  SuspectSelectionMenu::Update();
  m_Screen.Update();
}

void SuspectSelectionScreen::OnUnload() {
  SuspectSelectionMenu::OnUnload();
  CleanUp();
}

// Also leaves the screen ready for another Init. The game context pointer is kept, and
// _Subscribe(false) relies on it to find the registry.
void SuspectSelectionScreen::CleanUp() {
  for (const auto& section : m_Sections)
    if (SuspectSelectionSection* s = section.get()) {
      s->CleanUp();
      SceneObject::Destroy(s->sceneObject());
    }
  m_Sections.clear();
  m_Items.clear();
  CleanUpTokenPreviews();
  _Subscribe(false);
  if (UI::UISuspectModelView* view = m_SuspectModelView.get()) view->CleanUp();
}

}  // namespace Vesko::Suspects
