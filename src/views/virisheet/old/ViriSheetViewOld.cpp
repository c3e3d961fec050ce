/*
 * Builds and drives one player's older note sheet: a row for each card, a portrait for each other
 * player, and the tool buttons. Init prepares a hidden view, Setup creates the parts for an owner,
 * BindEvents connects them, and Cleanup disconnects and destroys them. Taps travel outwards: the
 * chosen tool waits in m_ChangeManualActionToExecute until a tapped cell turns it into a request
 * on the local dispatchers. Changes travel inwards: the game's dispatchers call methods that
 * return feedback steps instead of altering the view at once. Rows are stored by card index, which
 * CardIndexOf derives from a card id.
 */
#include "views/virisheet/old/ViriSheetViewOld.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/logging/M.h"
#include "app/ResourceManager.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/LocalInputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/HighlightCellArgs.h"
#include "game/events/payloads/HighlightColumnsArgs.h"
#include "game/events/payloads/HighlightRowsArgs.h"
#include "game/events/payloads/NewViriSheetNote.h"
#include "game/events/payloads/ViriSheetEraseManualNotes.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/LocalGameData.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "views/steps/virisheet/FeedbackColorAndShowViriSheetBackgroundStroke.h"
#include "views/steps/virisheet/FeedbackViriSheetChangePlayerHandCounter.h"
#include "views/steps/virisheet/FeedbackViriSheetSetup.h"
#include "presentation/steps/common/FeedbackPropertySteps.h"
#include "views/layout/IngameLayout.h"
#include "views/virisheet/PlayerPortraitView.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"
#include "views/virisheet/ViriSheetOwnerView.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/old/GridView.h"
#include "views/virisheet/old/ItemContainer.h"
#include "views/virisheet/old/ItemView.h"

namespace Vesko::View {

using Data::EViriSheetNote;

namespace {

// Shows the view when it starts (the set-up's second step).
class ShowViewStep : public Feedback::Feedback {
public:
  explicit ShowViewStep(BaseView* view) : m_View(view) {}
  void OnStart() override {
    // The step may start long after it was built, so the view is looked up here and an empty
    // reference makes the step do nothing.
    if (BaseView* view = m_View.get()) view->SetVisible(true);
  }

private:
  Engine::Ref<BaseView> m_View;
};

// A card id has one set bit whose position is the card index, the reverse of the shift in Setup:
// id 32 has five trailing zeros and gives 5. Zero and negative ids give -1, so callers must check
// the lower bound as well as the upper one before they index m_ItemViews.
int CardIndexOf(std::int64_t cardId) {
  return cardId > 0 ? std::countr_zero(static_cast<std::uint64_t>(cardId)) : -1;
}

}  // namespace

EViriSheetMode ViriSheetViewOld::DEFAULT_VIRISHEET_MODE() {
  // Worked out once, at the first call, and kept for the rest of the run. A later change of the
  // screen's shape does not alter the default mode.
  static const EViriSheetMode mode = [] {
    // The distance from a 4:3 screen, rounded to two decimals before the comparison. A 4:3 screen
    // gives 0 and starts in Edit; 3:2 gives 0.17 and 16:9 gives 0.44, and both start in Hide.
    const float difference = std::round((Engine::Screen::aspect() - 4.0f / 3.0f) * 100.0f) / 100.0f;
    return difference < 0.15f ? EViriSheetMode::Edit : EViriSheetMode::Hide;
  }();
  return mode;
}

std::vector<std::shared_ptr<Data::PlayerData>> ViriSheetViewOld::SeatsAfterOwner(const Data::GameData& gameData,
                                                                                 const std::string& ownerId) {
  std::vector<std::shared_ptr<Data::PlayerData>> seats;
  const std::vector<std::int32_t> order = gameData.PlayOrder().value_or(std::vector<std::int32_t>{});
  const int length = static_cast<int>(order.size());
  // A negative index counts as 0, so the modulo below never sees a negative operand.
  const int ownerIndex = std::max(0, gameData.GetPlayerOrderIndex(ownerId));
  // Starts at 1 to pass over the owner and wraps round the table. With four seats and the owner at
  // position 2, the steps visit positions 3, 0 and 1. An empty order or a single seat yields an
  // empty list.
  for (int step = 1; step < length; ++step) {
    auto player = gameData.GetPlayerByIndex(order[static_cast<std::size_t>((ownerIndex + step) % length)]);
    if (player && player->PlayerId() != ownerId) seats.push_back(std::move(player));
  }
  return seats;
}

float ViriSheetViewOld::HeaderSizeFactor(int seats) {
  // Falls in a straight line from 1 at three seats to 0 at six: four seats give about 0.67 and
  // five about 0.33. The clamp holds 1 for fewer than three and 0 for more than six.
  return std::clamp(1.0f - static_cast<float>(seats - 3) / 3.0f, 0.0f, 1.0f);
}

// A copy keeps what is authored and starts with no rows, portraits,
// layouts, queue or bindings of its own.
ViriSheetViewOld::ViriSheetViewOld(const ViriSheetViewOld& other)
    : Cloneable(other),
      m_ContentRect(other.m_ContentRect),
      m_PlayerPortraitContainer(other.m_PlayerPortraitContainer),
      m_SuspectContainer(other.m_SuspectContainer),
      m_WeaponContainer(other.m_WeaponContainer),
      m_LocationContainer(other.m_LocationContainer),
      m_ScrollViewRect(other.m_ScrollViewRect),
      m_ItemContainer(other.m_ItemContainer),
      m_ViriSheetOwnerView(other.m_ViriSheetOwnerView),
      m_SuspectContainerRepresentation(other.m_SuspectContainerRepresentation),
      m_WeaponContainerRepresentation(other.m_WeaponContainerRepresentation),
      m_LocationContainerRepresentation(other.m_LocationContainerRepresentation),
      m_OwnerRect(other.m_OwnerRect),
      m_GridView(other.m_GridView),
      m_BackgroundImage(other.m_BackgroundImage),
      m_ContentCanvasGroup(other.m_ContentCanvasGroup),
      m_BackgroundStroke(other.m_BackgroundStroke),
      m_OpenCloseButton(other.m_OpenCloseButton),
      m_OpenCloseSymbol(other.m_OpenCloseSymbol),
      m_ZoomButton(other.m_ZoomButton),
      m_ZoomButtonSymbol(other.m_ZoomButtonSymbol),
      m_SideBar(other.m_SideBar),
      m_ActionButtons(other.m_ActionButtons),
      m_SubMenuActionButtons(other.m_SubMenuActionButtons),
      m_SubmenuContainer(other.m_SubmenuContainer),
      m_ItemTemplate(other.m_ItemTemplate),
      m_PortraitTemplate(other.m_PortraitTemplate),
      m_ZoomIn(other.m_ZoomIn),
      m_ZoomOut(other.m_ZoomOut),
      m_OpenSymbol(other.m_OpenSymbol),
      m_CloseSymbol(other.m_CloseSymbol),
      m_MaxEditHeaderSize(other.m_MaxEditHeaderSize),
      m_MaxOverviewHeaderSize(other.m_MaxOverviewHeaderSize),
      m_MinEditHeaderSize(other.m_MinEditHeaderSize),
      m_MinOverviewHeaderSize(other.m_MinOverviewHeaderSize),
      m_HideHeaderSize(other.m_HideHeaderSize),
      m_HeaderYOverviewAnchor(other.m_HeaderYOverviewAnchor),
      m_HeaderYEditAnchor(other.m_HeaderYEditAnchor),
      m_BackgroundAnchorMaxX(other.m_BackgroundAnchorMaxX),
      m_BackgroundAnchorMinY(other.m_BackgroundAnchorMinY) {}

ViriSheetViewOld::~ViriSheetViewOld() = default;

ViriSheetOwnerView* ViriSheetViewOld::GetViriSheetOwnerView() const { return m_ViriSheetOwnerView.get(); }

void ViriSheetViewOld::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // The object is active but the view stays invisible until ShowViewStep runs at the end of the
  // set-up sequence, so a half-built sheet is not shown.
  SetVisible(false);
  sceneObject()->SetActive(true);
  m_ViriSheetMode = DEFAULT_VIRISHEET_MODE();
  // This queue belongs to the view alone and advances only when Update is called, apart from the
  // steps handed out to the game's dispatchers.
  m_InternalFeedbackController = std::make_shared<Feedback::FeedbackController>();
  if (IngameLayout* layout = GetComponentInParent<IngameLayout>(true)) {
    const auto containers = layout->GetSubContainers();
    // The third sub-container is the one this view keeps. With fewer than three the member is left
    // as it was, so its users must allow for it being unset.
    if (containers.size() > 2) m_LayoutViriSheetContainer = containers[2];
  }
  if (ItemContainer* label = m_SuspectContainerRepresentation.get()) label->Init("Suspects");
  if (ItemContainer* label = m_WeaponContainerRepresentation.get()) label->Init("Weapons");
  if (ItemContainer* label = m_LocationContainerRepresentation.get()) label->Init("Locations");
}

void ViriSheetViewOld::Update() {
  if (m_InternalFeedbackController) m_InternalFeedbackController->OnUpdate();
}

bool ViriSheetViewOld::InternalStepsRunning() const {
  return m_InternalFeedbackController && !m_InternalFeedbackController->IsFinished();
}

void ViriSheetViewOld::SetInternalSkipMode(bool skip) {
  if (m_InternalFeedbackController) m_InternalFeedbackController->SetSkipMode(skip);
}

void ViriSheetViewOld::SetViewActiveState(bool newActiveState) {
  // Changes only the opacity of the content. The object stays active, so its listeners and the
  // internal queue are not affected by hiding it this way.
  if (Engine::UI::CanvasGroup* group = m_ContentCanvasGroup.get()) group->SetAlpha(newActiveState ? 1.0f : 0.0f);
}

// [SECTION] Set-up

Feedback::FeedbackPtr ViriSheetViewOld::ConstructSetupFeedback(std::string ownerId, bool /*load*/) {
  // The steps are sequential because the sheet has to be set up before it is made visible. The
  // owner id is copied into the step, so the caller's string need not outlive this call.
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackViriSheetSetup>(static_cast<IViriSheetViewOld*>(this), ownerId, false));
  sequence->Add(std::make_shared<ShowViewStep>(this));
  return sequence;
}

void ViriSheetViewOld::_DestroyParts() {
  // The scene objects are destroyed while the references to them still exist; clearing the lists
  // first would leave the objects in the scene with nothing pointing at them. Empty references are
  // skipped, as a row may never have been created. Both Setup and Cleanup rely on this method, so
  // it must cope with lists that are already empty.
  for (const auto& row : m_ItemViews)
    if (ItemView* item = row.get()) Engine::Object::Destroy(item->sceneObject());
  for (const auto& portrait : m_PortraitOrder)
    if (PlayerPortraitView* view = portrait.get()) Engine::Object::Destroy(view->sceneObject());
  m_ItemViews.clear();
  m_PortraitOrder.clear();
  m_PlayerPortraitViews.clear();
}

Engine::UI::RectTransform* ViriSheetViewOld::_CategoryBlock(int category) const {
  // The numbers match the block values chosen in Setup: 0 for suspects, 1 for weapons, and
  // anything else for locations.
  switch (category) {
    case 0: return m_SuspectContainer.get();
    case 1: return m_WeaponContainer.get();
    default: return m_LocationContainer.get();
  }
}

void ViriSheetViewOld::Setup(const std::string& viriSheetOwnerId) {
  m_ViriSheetOwnerId = viriSheetOwnerId;
  Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto owner = gameData ? gameData->GetPlayerById(viriSheetOwnerId) : nullptr;
  // This test comes before _DestroyParts, so an unknown owner leaves the existing rows and
  // portraits standing.
  if (!owner) {
    QztLogger::M::LogErrorF(kLogChannel, "Setup for '{0}', who is not a player of the match", viriSheetOwnerId);
    return;
  }
  // Setup may run more than once. Dropping the old parts first keeps a second run from doubling
  // the rows and portraits.
  _DestroyParts();
  const auto& deck = gameData->CardDeck();
  const int numCards = deck ? deck->NumCards() : 0;
  // One slot for each card, so that a row's position in the vector equals its card index. The
  // slots start empty and stay empty if a row can't be created, which is why each reader checks
  // the reference as well as the range.
  m_ItemViews.assign(static_cast<std::size_t>(numCards), Engine::Ref<ItemView>());

  if (Engine::UI::RectTransform* background = m_BackgroundImage.get()) {
    // The theme's sheet background lives in the one bundle of in-game
    // pictures, whatever the theme.
    const DataStore::VeskoDataStore* store = m_GameContext->GetDataStore();
    const auto theme = store != nullptr && gameData->ThemeId() ? store->GetThemeById(*gameData->ThemeId()) : nullptr;
    auto* image = background->GetComponent<Engine::UI::Image>();
    if (theme && image != nullptr)
      if (auto sprite = ResourceManager::LoadGameAssetResource<Engine::Sprite>(*theme, kBackgroundBundle, "ingame",
                                                                               {kBackgroundVariation}))
        image->SetSprite(sprite);
    m_BackgroundImageWidth = background->rect().width;
    m_BackgroundImageHeight = background->rect().height;
  }
  if (IngameLayout* layout = GetComponentInParent<IngameLayout>(true))
    SetBackgroundAnchors(Engine::Screen::safeArea(), layout->GetViriSheetContainerAnchor());

  // Portraits are created in play order, starting with the seat after the owner. m_PortraitOrder
  // keeps that order, while m_PlayerPortraitViews finds a portrait by player id. The owner gets no
  // portrait, and the note and highlight methods turn away the owner's id accordingly.
  for (const auto& seat : SeatsAfterOwner(*gameData, viriSheetOwnerId)) {
    if (!m_PortraitTemplate) break;
    Engine::SceneObject* parent = m_PlayerPortraitContainer ? m_PlayerPortraitContainer->sceneObject() : sceneObject();
    PlayerPortraitView* portrait = Engine::Instantiate(m_PortraitTemplate.get(), parent);
    if (portrait == nullptr) continue;
    portrait->sceneObject()->SetActive(true);
    portrait->Init(*m_GameContext, *seat);
    m_PlayerPortraitViews[seat->PlayerId()] = portrait;
    m_PortraitOrder.emplace_back(portrait);
  }

  const int numPlayers = gameData->GetNumPlayers(true);
  // Counts the rows already placed under each category header, so that cards keep their deck order
  // within a block.
  int rowsSoFar[kCategories] = {0, 0, 0};
  for (int i = 0; i < numCards && m_ItemTemplate; ++i) {
    // The id is the bit at position i, so card 0 has id 1 and card 5 has id 32. The 64-bit one
    // matters: shifting a plain int would overflow from index 31 on.
    const Data::GameCardId cardId(std::int64_t{1} << i);
    const Data::GameCardDeck::Category* category = deck->GetCategoryForCardId(cardId);
    // A card without a category joins the last block, as does a card of any category other than
    // suspect or weapon.
    const int block = !category                                                 ? 2
                      : category->Id == DataStore::ECardCategory::Suspect ? 0
                      : category->Id == DataStore::ECardCategory::Weapon  ? 1
                                                                           : 2;
    Engine::SceneObject* parent = m_ItemContainer ? m_ItemContainer->sceneObject() : sceneObject();
    ItemView* row = Engine::Instantiate(m_ItemTemplate.get(), parent);
    if (row == nullptr) continue;
    row->sceneObject()->SetActive(true);
    // Sibling indices compare only under one parent, so a row whose header lives elsewhere is left
    // where it was created. Otherwise the row goes after its header and the rows already there:
    // with the header at 4 and one row placed, the next goes to 4 + 1 + 1 = 6. The header's index
    // is read anew for each row because rows inserted above it push it down.
    if (Engine::UI::RectTransform* blockRect = _CategoryBlock(block);
        blockRect != nullptr && blockRect->parent() == row->transform()->parent())
      row->transform()->SetSiblingIndex(blockRect->GetSiblingIndex() + 1 + rowsSoFar[block]);
    ++rowsSoFar[block];
    // The row learns here whether the sheet's owner holds the card. The value is taken once, so a
    // later change of the hand does not reach the row through this call.
    row->Init(*m_GameContext, viriSheetOwnerId, i, owner->CardHand().Contains(cardId), numPlayers);
    m_ItemViews[static_cast<std::size_t>(i)] = row;
  }

  // Relies on m_ViriSheetOwnerId, set at the top of this method, to pick the tools.
  GenerateActions();
  if (ViriSheetOwnerView* ownerView = m_ViriSheetOwnerView.get()) ownerView->Init(*m_GameContext, viriSheetOwnerId);
  // The grid is handed the whole view, so it is initialised after the rows, portraits and
  // background size have been stored.
  if (ViriSheet::GridView* grid = m_GridView.get()) grid->Init(*this, *m_GameContext);
}

bool ViriSheetViewOld::SetBackgroundAnchors(const Engine::Rect& safeArea, float a) {
  // Written as negated comparisons so that NaN is refused too. Together they keep the divisors
  // below above zero. On refusal the earlier anchors stay in place and the caller gets false.
  if (!(a < 1.0f) || !(safeArea.width > 0.0f) || !(safeArea.height > 0.0f)) {
    QztLogger::M::LogErrorF(kLogChannel, "No background anchors for a layout column anchor of {0} and a safe area of {1} x {2}",
                            a, safeArea.width, safeArea.height);
    return false;
  }
  // The left inset is taken as a share of the safe width, then rescaled to the column that spans
  // from a to 1. With x 50, width 1000 and a 0.75 this is 0.05 / 0.25 + 1 = 1.2; without an inset
  // it is exactly 1.
  m_BackgroundAnchorMaxX = safeArea.x / safeArea.width / (1.0f - a) + 1.0f;
  m_BackgroundAnchorMinY = safeArea.y / safeArea.height;
  return true;
}

void ViriSheetViewOld::ApplyDefaultMode() {
  ChangeModeManually(DEFAULT_VIRISHEET_MODE());
  if (ViriSheetOwnerView* ownerView = m_ViriSheetOwnerView.get())
    if (ViriSheetOwnerHandIndicator* indicator = ownerView->GetViriSheetOwnerHandIndicator())
      indicator->sceneObject()->SetActive(false);
}

// [SECTION] Tools and input

void ViriSheetViewOld::GenerateActions() {
  std::vector<ViriSheetChangeManualAction> numbers;
  const std::vector<ViriSheetChangeManualAction> tools =
      m_GameContext ? ViriSheetToolbar::OwnerTools(*m_GameContext, m_ViriSheetOwnerId, true, numbers)
                    : std::vector<ViriSheetChangeManualAction>{};
  // Tools are matched to the authored buttons by position. With three tools and five buttons, the
  // last two are deactivated; tools beyond the number of buttons get none. Without a game context
  // both lists are empty and every button is switched off. The submenu's buttons below are filled
  // from numbers in the same way.
  for (std::size_t k = 0; k < m_ActionButtons.size(); ++k) {
    ViriSheetActionButton* button = m_ActionButtons[k].get();
    if (button == nullptr) continue;
    if (k < tools.size()) button->Init(tools[k]);
    else button->Deactivate();
  }
  for (std::size_t k = 0; k < m_SubMenuActionButtons.size(); ++k) {
    ViriSheetActionButton* button = m_SubMenuActionButtons[k].get();
    if (button == nullptr) continue;
    if (k < numbers.size()) button->Init(numbers[k]);
    else button->Deactivate();
  }
}

void ViriSheetViewOld::OnActionButtonPressed(ViriSheetActionButton* /*sender*/,
                                             const ViriSheetActionButton::Announcement& change) {
  // Cleared before anything else, so that a deselect, an undo or a redo leaves no tool armed for
  // the next tapped cell.
  m_ChangeManualActionToExecute.reset();
  Engine::SceneObject* submenu = m_SubmenuContainer.get();
  if (!change) {
    if (submenu != nullptr) submenu->SetActive(false);
    return;
  }
  const EViriSheetActionType type = change->ActionType;
  // Undo and redo act at once and need no cell, so they return before a tool is stored. The
  // submenu keeps its present state.
  if (type == EViriSheetActionType::Undo || type == EViriSheetActionType::Redo) {
    if (Events::Input::LocalInputEventDispatchers* local = _LocalInput()) {
      if (type == EViriSheetActionType::Undo) local->ViriSheetUndoRequestedDispatcher.Dispatch();
      else local->ViriSheetRedoRequestedDispatcher.Dispatch();
    }
    return;
  }
  m_ChangeManualActionToExecute = *change;
  // Two kinds of tool open the number submenu, and pressing one again closes it. Any other tool
  // leaves the submenu as it is; an empty announcement closes it.
  const bool numbersTool = type == EViriSheetActionType::Submenu ||
                           (type == EViriSheetActionType::NoteChange && change->NoteToApply == EViriSheetNote::Numbers);
  if (numbersTool && submenu != nullptr) submenu->SetActive(!submenu->activeSelf());
}

Events::Input::LocalInputEventDispatchers* ViriSheetViewOld::_LocalInput() const {
  // Null without a game context or a local notes system, so each caller has to test the result
  // before dispatching.
  LocalDataSystemLogic* notes = m_GameContext ? m_GameContext->GetLocalDataSystemLogic() : nullptr;
  return notes ? &notes->EventDispatchersRegistry().LocalInputEventDispatchers : nullptr;
}

bool ViriSheetViewOld::_IsLocalOwner() const {
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  // The local player id is optional. Without one the sheet counts as someone else's.
  return local && local->LocalPlayerId() && *local->LocalPlayerId() == m_ViriSheetOwnerId;
}

void ViriSheetViewOld::OnItemPlayerHypothesisChangeRequested(ItemPlayerHypothesisView* sender,
                                                             const ViriSheetPlayerHypothesisChange& args) {
  // Without an armed tool a tap on a cell has no effect. With one, this method only sends a
  // request and does not touch the cell itself.
  if (!m_ChangeManualActionToExecute) return;
  Events::Input::LocalInputEventDispatchers* local = _LocalInput();
  if (local == nullptr) {
    QztLogger::M::LogError(kLogChannel, "A cell was tapped without a notes system: nothing is noted");
    return;
  }
  const ViriSheetChangeManualAction& tool = *m_ChangeManualActionToExecute;
  if (tool.ActionType == EViriSheetActionType::Eraser) {
    local->ViriSheetManualNotesErasureRequestedDispatcher.Dispatch(ViriSheetEraseManualNotes{args.PlayerToChange, args.CardIndex});
    return;
  }
  // Only note tools go on from here. The eraser has already been dealt with, and other kinds carry
  // no note to set.
  if (tool.ActionType != EViriSheetActionType::NoteChange) return;
  const EViriSheetNote shown = sender != nullptr ? sender->GetPlayerCurrentNotes() : EViriSheetNote::None;
  NewViriSheetNote note;
  note.PlayerId = args.PlayerToChange;
  note.CardIndex = args.CardIndex;
  note.Note = tool.NoteToApply;
  // The tool works as a toggle on what the cell shows. If the shown mask is 5 and the tool's is 4,
  // the overlap is 4 and the note is switched off; with a shown mask of 1 there is no overlap and
  // it is switched on. Without a sender the cell counts as empty, so the note is switched on.
  note.Enable = (Data::ToBits(shown) & Data::ToBits(tool.NoteToApply)) == 0;
  note.Automatic = false;
  local->ViriSheetManualChangeRequestedDispatcher.Dispatch(note);
}

void ViriSheetViewOld::OnItemHypothesisChangeRequested(ItemView* /*sender*/, const ViriSheetItemHypothesisChange& args) {
  Events::Input::LocalInputEventDispatchers* local = _LocalInput();
  if (local == nullptr) {
    QztLogger::M::LogError(kLogChannel, "A row was tapped without a notes system: nothing is noted");
    return;
  }
  NewViriSheetNote note;
  // A tap on the row itself concerns the envelope and not a player, so the envelope's id stands in
  // the player field. The note comes from the row's own arguments, no tool needs to be armed, and
  // the request always switches the note on.
  note.PlayerId = Data::ViriSheetNotes::EnvelopeId;
  note.CardIndex = args.CardIndex;
  note.Note = args.NewNote;
  note.Enable = true;
  note.Automatic = false;
  local->ViriSheetManualChangeRequestedDispatcher.Dispatch(note);
}

void ViriSheetViewOld::_OnHandIndicatorPressed() {
  if (Events::Input::LocalInputEventDispatchers* local = _LocalInput())
    local->ShowPlayerHandDispatcher.Dispatch(m_ViriSheetOwnerId);
}

// [SECTION] Presented notes and highlights

Utils::BitSet32 ViriSheetViewOld::_OwnerPrimaryNotes(const std::string& playerId, int cardIndex) const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto owner = gameData ? gameData->GetPlayerById(m_ViriSheetOwnerId) : nullptr;
  // Each lookup may come up empty: no owner, no notes, or no column for the player. All of these
  // count as a cell of 0.
  const Data::ViriSheetNotes* assisted = owner ? owner->AssistedViriSheetNotes().get() : nullptr;
  const auto* automaticColumn = assisted ? assisted->GetColumn(playerId) : nullptr;
  const std::uint32_t automatic = automaticColumn ? automaticColumn->GetCell(cardIndex).RawValue() : 0u;
  // Any automatic bit makes the automatic cell win outright; the two sources are not merged. The
  // test uses the full value and the mask comes after it, so an automatic value of 16 yields 0
  // even if the manual cell holds 2.
  if (automatic != 0u) return Utils::BitSet32(automatic & 15u);
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  const Data::ViriSheetNotes* manual = local ? local->LocalViriSheetNotes().get() : nullptr;
  const auto* manualColumn = manual ? manual->GetColumn(playerId) : nullptr;
  // Manual notes come from the local game data and not from the owner's player data. Only the
  // lowest four bits are returned, so a raw value of 18 becomes 2.
  return Utils::BitSet32((manualColumn ? manualColumn->GetCell(cardIndex).RawValue() : 0u) & 15u);
}

Feedback::FeedbackPtr ViriSheetViewOld::ConstructChangePlayerNotesFeedback(NewViriSheetNote newNote) {
  // The owner has no column on their own sheet. Null here means there is nothing to play, as it
  // does for a card index out of range or a row that was never created.
  if (newNote.PlayerId == m_ViriSheetOwnerId) return nullptr;
  if (newNote.CardIndex < 0 || newNote.CardIndex >= static_cast<int>(m_ItemViews.size())) return nullptr;
  ItemView* row = m_ItemViews[static_cast<std::size_t>(newNote.CardIndex)].get();
  if (row == nullptr) return nullptr;
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  // The envelope is no player and has no portrait, so its notes skip the hand counter and go
  // straight to the row's step.
  if (newNote.PlayerId != Data::ViriSheetNotes::EnvelopeId) {
    // Compares what the cell shows at this moment with what the data holds, which tells whether
    // the tick is about to appear or vanish. Both are read while the step is being built, so
    // building it after the cell has been redrawn would hide the difference.
    const std::uint32_t shown = Data::ToBits(row->GetPlayerCurrentNotesOnItem(newNote.PlayerId));
    const std::uint32_t stored = _OwnerPrimaryNotes(newNote.PlayerId, newNote.CardIndex).RawValue();
    const std::uint32_t tick = Data::ToBits(EViriSheetNote::Tick);
    const auto it = m_PlayerPortraitViews.find(newNote.PlayerId);
    PlayerPortraitView* portrait = it != m_PlayerPortraitViews.end() ? it->second.get() : nullptr;
    if (portrait != nullptr) {
      // A tick in the data that is not the only primary note on show yields a counter step with
      // true. A tick on show that the data no longer has yields one with false. If the tick is in
      // both and stands alone, the counter is left alone, so repeating a note does not count it
      // twice.
      if ((stored & tick) != 0u && (shown & 15u) != tick)
        parallel->Add(std::make_shared<Feedback::FeedbackViriSheetChangePlayerHandCounter>(portrait, true));
      else if ((shown & tick) != 0u && (stored & tick) == 0u)
        parallel->Add(std::make_shared<Feedback::FeedbackViriSheetChangePlayerHandCounter>(portrait, false));
    }
  }
  parallel->Add(row->ConstructChangePlayerNotesFeedback(newNote.PlayerId, newNote.Note, newNote.Enable, newNote.Automatic));
  return parallel;
}

Feedback::FeedbackPtr ViriSheetViewOld::ConstructShowBackgroundStrokeFeedback(Engine::Color color) {
  return std::make_shared<Feedback::FeedbackColorAndShowViriSheetBackgroundStroke>(static_cast<IViriSheetViewOld*>(this),
                                                                                  color);
}

void ViriSheetViewOld::FEEDBACK_ColorAndShowBackgroundStroke(const Engine::Color& color) {
  if (Engine::UI::Image* stroke = m_BackgroundStroke.get()) {
    // The colour is set before the object is activated, so the stroke does not appear in its
    // previous colour.
    stroke->SetColor(color);
    stroke->sceneObject()->SetActive(true);
  }
}

Feedback::FeedbackPtr ViriSheetViewOld::ConstructChangeHighlightRowsStateFeedback(HighlightRowsArgs rows) {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  for (std::int64_t cardId : rows.CardsToHighlight) {
    const int index = CardIndexOf(cardId);
    // Ids that match no row are passed over, and the rest still get their step. If none match, the
    // caller receives an empty parallel step and not null.
    if (index < 0 || index >= static_cast<int>(m_ItemViews.size())) continue;
    if (ItemView* row = m_ItemViews[static_cast<std::size_t>(index)].get())
      parallel->Add(row->ChangeRowHighlightState(rows.NewState));
  }
  return parallel;
}

Feedback::FeedbackPtr ViriSheetViewOld::ChangeColumnsAndCellsHighlightState(HighlightColumnsArgs cells) {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  // The owner's own column does not exist on this sheet, so the result is an empty step.
  if (cells.PlayerColumnToHighlight == m_ViriSheetOwnerId) return parallel;
  const std::string& player = cells.PlayerColumnToHighlight;
  for (std::int64_t cardId : cells.CardIds) {
    const int index = CardIndexOf(cardId);
    // The single cell is optional and needs a valid card index. The column steps below do not
    // depend on that index.
    if (cells.HighlightTargetCell && index >= 0 && index < static_cast<int>(m_ItemViews.size()))
      if (ItemView* row = m_ItemViews[static_cast<std::size_t>(index)].get())
        if (auto step = row->ChangeCellHighlightState(player, cells.NewState)) parallel->Add(step);
    // Each row contributes its own part of the column, since a column has no object of its own
    // here. This runs inside the loop over the card ids, so an empty id list highlights nothing.
    // Rows that return no step are left out.
    for (const auto& ref : m_ItemViews)
      if (ItemView* row = ref.get())
        if (auto step = row->ChangeColumnHighlightState(player, cells.NewState)) parallel->Add(step);
  }
  return parallel;
}

Feedback::FeedbackPtr ViriSheetViewOld::ConstructChangeCellHighlightFeedback(HighlightCellArgs cell) {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  if (cell.PlayerColumnToHighlight == m_ViriSheetOwnerId) return parallel;
  const int index = CardIndexOf(cell.CardId);
  // Touches one cell only and leaves the rest of the column as it is, unlike
  // ChangeColumnsAndCellsHighlightState.
  if (index >= 0 && index < static_cast<int>(m_ItemViews.size()))
    if (ItemView* row = m_ItemViews[static_cast<std::size_t>(index)].get())
      if (auto step = row->ChangeCellHighlightState(cell.PlayerColumnToHighlight, cell.NewState)) parallel->Add(step);
  return parallel;
}

// [SECTION] Events

void ViriSheetViewOld::BindEvents(bool bind) {
  // Unbinding runs on every call, even when binding is asked for, so two calls with true still
  // leave one subscription each. The registry remembered at binding time is used here, because the
  // context may by now offer another one or none. Each entry in this list needs its partner in the
  // second half of the method.
  if (Events::EventDispatcherRegistry* registry = m_BoundRegistry) {
    auto& views = registry->ViewFeedbackDispatchers;
    views.ViriSheetNewNoteDispatcher.Unsubscribe<&ViriSheetViewOld::ConstructChangePlayerNotesFeedback>(this);
    views.ViriSheetShowBackgroundStroke.Unsubscribe<&ViriSheetViewOld::ConstructShowBackgroundStrokeFeedback>(this);
    views.ViriSheetHighlightColumnsDispatcher.Unsubscribe<&ViriSheetViewOld::ChangeColumnsAndCellsHighlightState>(this);
    views.ViriSheetHighlightRowsDispatcher.Unsubscribe<&ViriSheetViewOld::ConstructChangeHighlightRowsStateFeedback>(this);
    views.ViriSheetHighlightCellDispatcher.Unsubscribe<&ViriSheetViewOld::ConstructChangeCellHighlightFeedback>(this);
    views.ViriSheetSetupDispatcher.Unsubscribe<&ViriSheetViewOld::ConstructSetupFeedback>(this);
    views.ViriSheetChangeModeDispatcher.Unsubscribe<&ViriSheetViewOld::ConstructChangeModeFeedback>(this);
    registry->StateDispatchers.GoToCompareViriSheet.Unsubscribe<&ViriSheetViewOld::ChangeModeToCompare>(this);
    registry->StateDispatchers.GotoScoreScreenDispatcher.Unsubscribe<&ViriSheetViewOld::ChangeModeToHide>(this);
    m_BoundRegistry = nullptr;
  }
  // A listener id of 0 means none is attached. Both ids go back to 0 afterwards, so a repeated
  // unbind does not remove a listener twice.
  if (m_OpenCloseListener != 0 && m_OpenCloseButton) m_OpenCloseButton->onClick().Remove(m_OpenCloseListener);
  if (m_ZoomListener != 0 && m_ZoomButton) m_ZoomButton->onClick().Remove(m_ZoomListener);
  m_OpenCloseListener = m_ZoomListener = 0;
  // These events are static and shared by all buttons, cells and rows, so they outlive this view
  // and have to be left explicitly.
  ViriSheetActionButton::OnViriSheetActionButtonPressed().Remove(this, &ViriSheetViewOld::OnActionButtonPressed);
  ItemPlayerHypothesisView::ViriSheetPlayerHypothesisChangeRequested().Remove(
      this, &ViriSheetViewOld::OnItemPlayerHypothesisChangeRequested);
  ItemView::ViriSheetItemHypothesisChange().Remove(this, &ViriSheetViewOld::OnItemHypothesisChangeRequested);
  OnManualModeChangeRequested.Remove(this, &ViriSheetViewOld::ConstructManualChangeModeFeedback);
  ViriSheetOwnerHandIndicator* indicator =
      m_ViriSheetOwnerView ? m_ViriSheetOwnerView->GetViriSheetOwnerHandIndicator() : nullptr;
  // The callback captures this view, so it is emptied before the view goes away.
  if (indicator != nullptr) indicator->SetClickCallback({});
  if (!bind) return;

  if (Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr) {
    auto& views = registry->ViewFeedbackDispatchers;
    views.ViriSheetNewNoteDispatcher.Subscribe<&ViriSheetViewOld::ConstructChangePlayerNotesFeedback>(this);
    views.ViriSheetShowBackgroundStroke.Subscribe<&ViriSheetViewOld::ConstructShowBackgroundStrokeFeedback>(this);
    views.ViriSheetHighlightColumnsDispatcher.Subscribe<&ViriSheetViewOld::ChangeColumnsAndCellsHighlightState>(this);
    views.ViriSheetHighlightRowsDispatcher.Subscribe<&ViriSheetViewOld::ConstructChangeHighlightRowsStateFeedback>(this);
    views.ViriSheetHighlightCellDispatcher.Subscribe<&ViriSheetViewOld::ConstructChangeCellHighlightFeedback>(this);
    views.ViriSheetSetupDispatcher.Subscribe<&ViriSheetViewOld::ConstructSetupFeedback>(this);
    views.ViriSheetChangeModeDispatcher.Subscribe<&ViriSheetViewOld::ConstructChangeModeFeedback>(this);
    registry->StateDispatchers.GoToCompareViriSheet.Subscribe<&ViriSheetViewOld::ChangeModeToCompare>(this);
    registry->StateDispatchers.GotoScoreScreenDispatcher.Subscribe<&ViriSheetViewOld::ChangeModeToHide>(this);
    // Remembered so that the next unbind reaches the same registry that was subscribed to here.
    m_BoundRegistry = registry;
  }
  if (m_OpenCloseButton) m_OpenCloseListener = m_OpenCloseButton->onClick().Add([this] { OnOpenCloseButtonPressed(); });
  if (m_ZoomButton) m_ZoomListener = m_ZoomButton->onClick().Add([this] { OnZoomButtonPressed(); });
  ViriSheetActionButton::OnViriSheetActionButtonPressed().Add(this, &ViriSheetViewOld::OnActionButtonPressed);
  ItemPlayerHypothesisView::ViriSheetPlayerHypothesisChangeRequested().Add(
      this, &ViriSheetViewOld::OnItemPlayerHypothesisChangeRequested);
  ItemView::ViriSheetItemHypothesisChange().Add(this, &ViriSheetViewOld::OnItemHypothesisChangeRequested);
  OnManualModeChangeRequested.Add(this, &ViriSheetViewOld::ConstructManualChangeModeFeedback);
  if (indicator != nullptr) indicator->SetClickCallback([this] { _OnHandIndicatorPressed(); });
}

void ViriSheetViewOld::Cleanup() {
  // Events are disconnected before the parts are destroyed, so no handler can run against rows
  // that are gone. The base class is cleaned up last, once this class no longer needs its state.
  BindEvents(false);
  m_ViriSheetLayoutModes.clear();
  _DestroyParts();
  if (ViriSheetOwnerView* ownerView = m_ViriSheetOwnerView.get()) ownerView->Cleanup();
  if (ViriSheet::GridView* grid = m_GridView.get()) grid->Cleanup();
  BaseView::Cleanup();
}

// [SECTION] Comparison

void ViriSheetViewOld::SetupComparisonViriSheet(const std::map<std::string, std::vector<Utils::BitSet32>>& manualNotes,
                                                const std::map<std::string, std::vector<Utils::BitSet32>>& automaticNotes) {
  if (Engine::UI::CanvasGroup* group = m_ContentCanvasGroup.get()) group->SetAlpha(1.0f);
  // Without the raycaster the sheet's canvas takes no pointer input, so a comparison sheet can be
  // looked at but not edited.
  if (auto* raycaster = GetComponent<Engine::UI::GraphicRaycaster>()) Engine::Object::Destroy(raycaster);
  const auto insert = [this](const std::map<std::string, std::vector<Utils::BitSet32>>& notes, bool automatic) {
    for (const auto& [playerId, cells] : notes) {
      // The owner has no column to fill. Cells with a value of 0 are passed over below, and the
      // shorter of the two lists sets the limit, so notes for cards without a row are dropped.
      if (playerId == m_ViriSheetOwnerId) continue;
      for (std::size_t i = 0; i < cells.size() && i < m_ItemViews.size(); ++i)
        if (ItemView* row = m_ItemViews[i].get(); row != nullptr && cells[i].RawValue() != 0u)
          row->BulkInsertNotes(playerId, cells[i], automatic);
    }
  };
  // The rows must already exist, so Setup has to run before this method. Automatic notes go in
  // before manual ones, each marked with its source.
  insert(automaticNotes, true);
  insert(manualNotes, false);
  // Skip mode is switched on before the mode change is queued and off again only after both
  // updates, so the whole change runs under it.
  SetInternalSkipMode(true);
  if (m_InternalFeedbackController) m_InternalFeedbackController->Add(ConstructChangeModeFeedback(EViriSheetMode::Compare));
  // The queue moves only through Update, so it is driven by hand here instead of waiting for later
  // frames. This has to happen before the object is deactivated.
  Update();
  Update();
  SetInternalSkipMode(false);
  // The prepared sheet is left inactive, so whoever wants to show it must activate it.
  sceneObject()->SetActive(false);
}

}  // namespace Vesko::View
