/*
 * Shows the players' viri sheets for comparison, in one of two forms that Init picks. On the
 * shared board of a local-play match the sheets stand side by side in slots, and the back and
 * continue buttons also send a message to the companion apps. On other devices Setup makes a
 * button for each opponent, and a pick shows one sheet at a time. New notes and the set-up request
 * arrive through dispatchers and are answered with feedback objects, while screen changes are
 * handled at once. Init has to come first, since it settles the form and makes the slots; Cleanup
 * takes it all down.
 */
#include "views/virisheet/comparison/CompareViriSheetView.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/host/IMatchShell.h"
#include "game/host/MatchServices.h"
#include "game/host/RemoteFeedbackEvent.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/IPopupTasks.h"
#include "views/base/ViewFactory.h"
#include "views/match/score/GameScoreView.h"
#include "views/match/score/steps/FeedbackPostGameSteps.h"
#include "views/virisheet/ViriSheetBackgroundLayoutParams.h"
#include "views/virisheet/ViriSheetStyle.h"
#include "views/virisheet/ViriSheetView.h"
#include "views/virisheet/comparison/PlayerViriSheetToggleButtonView.h"
#include "views/virisheet/highlights/ViriSheetHighlights.h"

namespace Vesko::View {

using QztLogger::M;
using Situation = Network::ERemoteFeedbackEventSituation;

namespace {

// Null is accepted, so callers can pass a reference that was not assigned without testing it
// first.
void SetActive(Engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}
// Switches the whole object that carries the component, not the component alone.
void SetActive(Engine::Component* component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}

}  // namespace

// Copies the references, the padding and the sheet maker, but not the run-time state:
// subscriptions, listener ids, sheets, buttons, slots and the last pick start at their defaults. A
// copied listener id could make the clone remove a listener that belongs to the source. The clone
// therefore needs an Init of its own.
CompareViriSheetView::CompareViriSheetView(const CompareViriSheetView& other)
    : Engine::Cloneable<CompareViriSheetView, BaseView>(other),
      m_LocalPlayViriSheetContainer(other.m_LocalPlayViriSheetContainer),
      m_ComparisonViriSheetContainer(other.m_ComparisonViriSheetContainer),
      m_ComparisonPlayerEntryContainer(other.m_ComparisonPlayerEntryContainer),
      m_EntryTemplate(other.m_EntryTemplate),
      m_LocalPlayerName(other.m_LocalPlayerName),
      m_LocalPlayerScore(other.m_LocalPlayerScore),
      m_LocalPlayerPortrait(other.m_LocalPlayerPortrait),
      m_WaitingForViriSheetData(other.m_WaitingForViriSheetData),
      m_WinningMarker(other.m_WinningMarker),
      m_LocalPlayContinueButton(other.m_LocalPlayContinueButton),
      m_BackButton(other.m_BackButton),
      m_LocalPlayViriSheetPadding(other.m_LocalPlayViriSheetPadding),
      m_SheetMaker(other.m_SheetMaker) {}

// Cleanup lets go of the dispatchers; the listeners left on the buttons
// and the link are bound to the view and die with it.
CompareViriSheetView::~CompareViriSheetView() = default;

// [SECTION] Lifecycle

void CompareViriSheetView::Init(Logic::GameContext& gameContext) {
  // A repeated Init would otherwise leave the earlier listeners in place, and one press would then
  // be handled twice. It has to come before the new registrations because it also resets the
  // listener ids.
  _Unsubscribe();
  BaseView::Init(gameContext);
  // The parts of both forms are hidden first; each branch below then turns on just what its form
  // needs.
  SetActive(m_LocalPlayContinueButton.get(), false);
  SetActive(m_LocalPlayViriSheetContainer.get(), false);
  SetActive(m_ComparisonViriSheetContainer.get(), false);
  SetActive(m_ComparisonPlayerEntryContainer.get(), false);
  _Subscribe(gameContext.GetEventDispatcher());
  SetActive(m_WaitingForViriSheetData.get(), false);
  SetActive(m_EntryTemplate.get(), false);

  const Data::GameData* gameData = gameContext.GetGameData();
  const bool localPlay = gameData && gameData->GameType() == Data::EGameType::LocalPlay;
  // A companion app in a local-play match is not the board: localPlay is true but IsCompanionApp
  // is too, so it gets the same form as a device in any other match. Without game data the result
  // is false as well.
  m_SharedBoard = localPlay && !U::IsCompanionApp(gameContext);
  // This form takes no link. The handler stays null after _Unsubscribe, so _SendBarrier returns
  // early here.
  if (!m_SharedBoard) {
    SetActive(m_ComparisonPlayerEntryContainer.get(), true);
    SetActive(m_ComparisonViriSheetContainer.get(), true);
    if (UI::VeskoButton* back = m_BackButton.get()) m_BackListener = back->onClick().Add(this, [this] { BackButtonPressed(); });
    return;
  }
  SetActive(m_LocalPlayViriSheetContainer.get(), true);
  m_LocalPlayNetworkHandler = gameContext.GetLocalPlayNetworkHandler();
  if (m_LocalPlayNetworkHandler)
    m_NetworkListener = m_LocalPlayNetworkHandler->OnMessageReceived.Add(
        this, [this](const Network::RemoteFeedbackEventPtr& event) { OnNetworkMessageReceived(event); });
  else
    M::LogError(kLogChannel, "No local-play link on the shared board: the phones are not told");
  // The board's back button goes through the local-input variant, which tells the companion apps
  // as well as leaving the screen.
  if (UI::VeskoButton* back = m_BackButton.get())
    m_BackListener = back->onClick().Add(this, [this] { LocalPlayGoToGameScoreLocalInput(); });
  if (UI::VeskoButton* next = m_LocalPlayContinueButton.get()) {
    next->sceneObject()->SetActive(true);
    m_ContinueListener = next->onClick().Add(this, [this] { LocalPlayGoToCaseFilesLocalInput(); });
  }
  // The slots must exist before the first sheet arrives, as AddNewViriSheetView refuses a sheet
  // that finds no free slot.
  InstantiateSlots();
}

// Each subscription here needs its counterpart in _Unsubscribe; one left out would go on calling
// the view after Cleanup.
void CompareViriSheetView::_Subscribe(Events::EventDispatcherRegistry* registry) {
  if (!registry) {
    M::LogError(kLogChannel, "No dispatchers to listen to: no sheet will be compared");
    return;
  }
  auto& views = registry->ViewFeedbackDispatchers;
  views.ViriSheetComparisonCreateNewViriSheet.Subscribe<&CompareViriSheetView::ConstructCreateNewViriSheetFeedback>(this);
  views.SetupViriSheetComparisonView.Subscribe<&CompareViriSheetView::ConstructSetupFeedback>(this);
  views.PlayerScoreUpdated.Subscribe<&CompareViriSheetView::OnPlayerScoreUpdated>(this);
  registry->StateDispatchers.GoToCompareViriSheet.Subscribe<&CompareViriSheetView::OnGoToCompareViriSheet>(this);
  registry->StateDispatchers.GotoScoreScreenDispatcher.Subscribe<&CompareViriSheetView::OnGoToScoreScreen>(this);
  // Kept so that _Unsubscribe works on the very registry subscribed to, without asking the context
  // again.
  m_Subscribed = registry;
}

// Can run twice in a row or before any subscription, which Init and Cleanup rely on: a null
// registry or handler and a listener id of 0 mean there is nothing to remove, and all of them are
// reset here.
void CompareViriSheetView::_Unsubscribe() {
  if (m_Subscribed) {
    auto& views = m_Subscribed->ViewFeedbackDispatchers;
    views.ViriSheetComparisonCreateNewViriSheet.Unsubscribe<&CompareViriSheetView::ConstructCreateNewViriSheetFeedback>(this);
    views.SetupViriSheetComparisonView.Unsubscribe<&CompareViriSheetView::ConstructSetupFeedback>(this);
    views.PlayerScoreUpdated.Unsubscribe<&CompareViriSheetView::OnPlayerScoreUpdated>(this);
    m_Subscribed->StateDispatchers.GoToCompareViriSheet.Unsubscribe<&CompareViriSheetView::OnGoToCompareViriSheet>(this);
    m_Subscribed->StateDispatchers.GotoScoreScreenDispatcher.Unsubscribe<&CompareViriSheetView::OnGoToScoreScreen>(this);
    m_Subscribed = nullptr;
  }
  if (m_LocalPlayNetworkHandler && m_NetworkListener != 0) m_LocalPlayNetworkHandler->OnMessageReceived.Remove(m_NetworkListener);
  m_NetworkListener = 0;
  m_LocalPlayNetworkHandler = nullptr;
  if (UI::VeskoButton* back = m_BackButton.get(); back && m_BackListener != 0) back->onClick().Remove(m_BackListener);
  if (UI::VeskoButton* next = m_LocalPlayContinueButton.get(); next && m_ContinueListener != 0)
    next->onClick().Remove(m_ContinueListener);
  m_BackListener = m_ContinueListener = 0;
}

// Unsubscribing comes first, so that no event reaches the view while its maps are being emptied.
// The sheets are views themselves and get their own Cleanup before their objects are destroyed.
void CompareViriSheetView::Cleanup() {
  _Unsubscribe();
  for (auto& [id, sheet] : m_ComparisonViriSheets)
    if (ViriSheetView* view = sheet.get()) {
      view->Cleanup();
      Engine::Destroy(view->sceneObject());
    }
  m_ComparisonViriSheets.clear();
  for (auto& [id, button] : m_ViriSheetToggleButtonViews)
    if (PlayerViriSheetToggleButtonView* view = button.get()) {
      // The listener is removed while the button still exists, because the id only has meaning for
      // that button's event.
      if (const auto listener = m_ShowListeners.find(id); listener != m_ShowListeners.end())
        view->OnViriSheetToComparePicked.Remove(listener->second);
      Engine::Destroy(view->sceneObject());
    }
  m_ViriSheetToggleButtonViews.clear();
  m_ShowListeners.clear();
  m_ButtonOrder.clear();
  for (const auto& slot : m_LocalPlayViriSheetSlots)
    if (Engine::UI::RectTransform* rect = slot.get()) Engine::Destroy(rect->sceneObject());
  m_LocalPlayViriSheetSlots.clear();
  // Has to go back to 0 along with the slots. After four sheets the counter stands at 4, and with
  // four new slots the test 4 >= 4 would refuse the next sheet.
  m_CurrentSlot = 0;
  m_LastViriSheetPlayerIdSelected.reset();
  BaseView::Cleanup();
}

// [SECTION] Set-up and sheets

std::optional<std::string> CompareViriSheetView::_LocalPlayerId() const {
  // Empty without a context, without local data or without a seat; callers handle these cases
  // alike.
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  return local ? local->LocalPlayerId() : std::nullopt;
}

void CompareViriSheetView::Setup() {
  if (m_SharedBoard || !m_GameContext) return;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const std::optional<std::string> localId = _LocalPlayerId();
  if (!gameData) {
    M::LogError(kLogChannel, "Setup without a match: no buttons");
    return;
  }
  // A match this device only watches has no sheet of its own to compare.
  if (!localId) {
    M::Log(kLogChannel, "No seat of this device's: no sheets to compare");
    return;
  }
  if (const auto local = gameData->GetPlayerById(*localId)) {
    if (Engine::UI::TextLabel* name = m_LocalPlayerName.get()) name->SetText(local->GetLocalizedPlayerName(*m_GameContext));
    if (Engine::UI::Image* portrait = m_LocalPlayerPortrait.get())
      portrait->SetSprite(GameScoreView::SuspectPortrait(*m_GameContext, *local));
  }
  // Called directly so that the score and winning marker are filled in now and not at the next
  // update. The returned feedback is null, so dropping it loses nothing.
  OnPlayerScoreUpdated(*localId);

  // Without a play order the list is empty, n is 0 and the loop makes no button.
  const std::vector<std::int32_t> order = gameData->PlayOrder().value_or(std::vector<std::int32_t>{});
  const int n = static_cast<int>(order.size());
  const int localPosition = gameData->GetPlayerOrderIndex(*localId);
  PlayerViriSheetToggleButtonView* templ = m_EntryTemplate.get();
  Engine::UI::RectTransform* container = m_ComparisonPlayerEntryContainer.get();
  if (!templ || !container) {
    M::LogError(kLogChannel, "No button template or container: no buttons");
    return;
  }
  // Starts at the player after the local one and wraps round; k begins at 1 to pass over the local
  // player's own place. With n = 4 and localPosition = 2 the buttons follow positions 3, 0, 1.
  for (int k = 1; k < n; ++k) {
    const auto player = gameData->GetPlayerByIndex(order[static_cast<std::size_t>((localPosition + k) % n)]);
    // A player who already has a button is passed over, so a repeated Setup adds no second one.
    if (!player || m_ViriSheetToggleButtonViews.count(player->PlayerId())) continue;
    PlayerViriSheetToggleButtonView* button = Engine::Instantiate(templ, container->sceneObject(), false);
    button->Setup(*m_GameContext, *player);
    button->sceneObject()->SetActive(true);
    // After the button's own listener, so that the button marks itself first.
    m_ShowListeners[player->PlayerId()] =
        button->OnViriSheetToComparePicked.Add(this, [this](const std::string& picked) { ShowViriSheet(picked); });
    m_ViriSheetToggleButtonViews[player->PlayerId()] = button;
    m_ButtonOrder.push_back(player->PlayerId());
  }
}

// Gives the largest size with the content's proportions that fits the slot, after taking the
// padding off the content's width. Content 1000 x 500 with padding 200 counts as 800 x 500. In a
// slot of 400 x 400 the width limits (0.5 < 0.8), giving 400 x 250; in one of 400 x 100 the height
// limits, giving 160 x 100.
Engine::Vector2 CompareViriSheetView::FitIntoSlot(Engine::Vector2 contentSize, float padding, Engine::Vector2 slotSize) {
  const float w = contentSize.x - padding;
  // Content without a positive width or height has no usable proportions, so the whole slot is
  // taken instead of dividing by zero.
  if (w <= 0.0f || contentSize.y <= 0.0f) return slotSize;
  if (slotSize.x / w < slotSize.y / contentSize.y) return {slotSize.x, slotSize.x * contentSize.y / w};
  return {slotSize.y * w / contentSize.y, slotSize.y};
}

// Either set of notes may be null, but not both. The owner is read from the manual notes when
// present, otherwise from the automatic ones; the two are taken to belong to one player, and their
// ids are not compared.
void CompareViriSheetView::AddNewViriSheetView(std::shared_ptr<Data::ViriSheetNotes> manualNotes,
                                               std::shared_ptr<Data::ViriSheetNotes> automaticNotes) {
  if (!m_GameContext) return;
  const Data::ViriSheetNotes* any = manualNotes ? manualNotes.get() : automaticNotes.get();
  if (!any) {
    M::LogError(kLogChannel, "A comparison sheet without notes: nothing to show");
    return;
  }
  const std::string owner = any->PlayerId();
  Engine::UI::RectTransform* parent = nullptr;
  if (m_SharedBoard) {
    // Slots are handed out in the order the sheets arrive, not in play order. With three slots a
    // fourth sheet is logged and dropped.
    if (m_CurrentSlot >= static_cast<int>(m_LocalPlayViriSheetSlots.size())) {
      M::LogError(kLogChannel, "No free slot for the sheet of '" + owner + "'");
      return;
    }
    parent = m_LocalPlayViriSheetSlots[static_cast<std::size_t>(m_CurrentSlot++)].get();
  } else {
    parent = m_ComparisonViriSheetContainer.get();
  }
  Engine::Transform* parentTransform = parent ? parent->transform() : nullptr;
  // A maker that has been set takes the factory's place. A null result from either one drops the
  // sheet.
  ViriSheetView* sheet = m_SheetMaker ? m_SheetMaker(*m_GameContext, parentTransform)
                                      : ViewFactory::CreateView<ViriSheetView>(*m_GameContext, parentTransform);
  if (!sheet) {
    M::LogError(kLogChannel, "No viri sheet to show the notes of '" + owner + "'");
    return;
  }
  sheet->Setup(owner, true, false);
  // On the board the sheet is active at once; elsewhere it stays inactive until ShowViriSheet
  // picks it.
  sheet->sceneObject()->SetActive(m_SharedBoard);
  sheet->Highlights().PrepareViriSheetForComparison(manualNotes.get(), automaticNotes.get());
  if (m_SharedBoard) {
    sheet->ActivateOverlay();
    if (Engine::UI::RectTransform* rect = sheet->GetComponent<Engine::UI::RectTransform>()) {
      // With both anchors at the slot's centre the size delta is the sheet's full size, so the
      // result of FitIntoSlot can be set as it is. With spread anchors it would be added to the
      // slot's size.
      rect->SetAnchorMin({0.5f, 0.5f});
      rect->SetAnchorMax({0.5f, 0.5f});
      rect->SetPivot({0.5f, 0.5f});
      rect->SetAnchoredPosition({0.0f, 0.0f});
      // A sheet without a style uses the default layout's content size, so there are still
      // proportions to fit.
      const ViriSheetStyle* style = sheet->GetViriSheetStyle();
      const Engine::Vector2 content = style ? style->StyleSettings().BackgroundParams().GetContentSize()
                                            : ViriSheetBackgroundLayoutParams{}.GetContentSize();
      const Engine::Rect slot = parent ? parent->rect() : Engine::Rect{};
      rect->SetSizeDelta(FitIntoSlot(content, m_LocalPlayViriSheetPadding, {slot.width, slot.height}));
    }
  }
  // Keyed by the owner's id, the same id the buttons pass to ShowViriSheet.
  m_ComparisonViriSheets[owner] = sheet;
}

// Cuts the container into equal columns of full height through their anchors, so they follow its
// size. Four players get 0 to 0.25, 0.25 to 0.5 and so on; with no players the loop, and with it
// the division by n, is skipped.
void CompareViriSheetView::InstantiateSlots() {
  Engine::UI::RectTransform* container = m_LocalPlayViriSheetContainer.get();
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!container || !gameData) return;
  const int n = static_cast<int>(gameData->Players().size());
  float start = 0.0f;
  for (int i = 0; i < n; ++i) {
    Engine::SceneObject* object = Engine::SceneObject::Create(kSlotName, container->sceneObject());
    auto* slot = object->AddComponent<Engine::UI::RectTransform>();
    const float end = start + 1.0f / static_cast<float>(n);
    slot->SetAnchorMin({start, 0.0f});
    slot->SetAnchorMax({end, 1.0f});
    slot->SetOffsetMin({0.0f, 0.0f});
    slot->SetOffsetMax({0.0f, 0.0f});
    m_LocalPlayViriSheetSlots.emplace_back(slot);
    // Taking over the end just used gives neighbours exactly the same edge, whatever the rounding
    // of 1 / n.
    start = end;
  }
}

// Makes no sheet here; the view and the notes go into a feedback object that is returned to the
// dispatcher. The view is passed as a plain pointer, so the feedback does not keep it alive.
Feedback::FeedbackPtr CompareViriSheetView::ConstructCreateNewViriSheetFeedback(
    std::shared_ptr<Data::ViriSheetNotes> manualNotes, std::shared_ptr<Data::ViriSheetNotes> automaticNotes) {
  return std::make_shared<Feedback::FeedbackCreateCompareViriSheetView>(this, std::move(manualNotes), std::move(automaticNotes));
}

Feedback::FeedbackPtr CompareViriSheetView::ConstructSetupFeedback() {
  return std::make_shared<Feedback::FeedbackSetupCompareViriSheetView>(this);
}

// Updates the labels at once and returns null, as there is no feedback to play. On a device
// without a seat the empty local id equals no player id, so the local score is left alone and only
// a matching button is updated.
Feedback::FeedbackPtr CompareViriSheetView::OnPlayerScoreUpdated(const std::string& playerId) {
  if (_LocalPlayerId() == playerId) {
    const auto [score, won] = GameScoreView::ScoreOf(playerId);
    if (Engine::UI::TextLabel* text = m_LocalPlayerScore.get()) text->SetText(score);
    SetActive(m_WinningMarker.get(), won);
  }
  if (const auto found = m_ViriSheetToggleButtonViews.find(playerId); found != m_ViriSheetToggleButtonViews.end())
    if (PlayerViriSheetToggleButtonView* button = found->second.get()) button->OnPlayerScoreUpdated(playerId);
  return nullptr;
}

// [SECTION] Picking

ViriSheetView* CompareViriSheetView::Sheet(const std::string& playerId) const {
  // Null stands both for a player without an entry and for an entry whose reference is empty, so
  // callers need test only the pointer.
  const auto found = m_ComparisonViriSheets.find(playerId);
  return found == m_ComparisonViriSheets.end() ? nullptr : found->second.get();
}

PlayerViriSheetToggleButtonView* CompareViriSheetView::Button(const std::string& playerId) const {
  const auto found = m_ViriSheetToggleButtonViews.find(playerId);
  return found == m_ViriSheetToggleButtonViews.end() ? nullptr : found->second.get();
}

// Activity, view state and visibility change together here, because ShowViriSheet later reads
// Visible to decide whether a pick opens or closes a sheet. The layout is done only on showing,
// once the object is active.
void CompareViriSheetView::_ShowSheet(ViriSheetView& sheet, bool show) {
  sheet.sceneObject()->SetActive(show);
  sheet.SetViewActiveState(show);
  if (show) sheet.Layout(EViriSheetMode::Overview);
  sheet.SetVisible(show);
}

// Picking another player swaps the sheets; picking the same one again toggles it. The first pick
// of A shows A. The second finds A both last and visible, so it skips the show and hides it. The
// third finds it hidden and shows it again.
void CompareViriSheetView::ShowViriSheet(const std::string& playerId) {
  SetActive(m_WaitingForViriSheetData.get(), false);
  ViriSheetView* sheet = Sheet(playerId);
  // The early return leaves the last pick and its sheet as they were, so the next successful pick
  // still knows which sheet to hide.
  if (!sheet) {
    SetActive(m_WaitingForViriSheetData.get(), true);
    return;
  }
  const std::optional<std::string> last = m_LastViriSheetPlayerIdSelected;
  ViriSheetView* lastSheet = last ? Sheet(*last) : nullptr;
  // Must be read before the show below. When a hidden sheet is picked again, last and new are the
  // same object, and a later reading would find it visible and hide it straight away.
  const bool lastWasVisible = lastSheet && lastSheet->Visible();
  if (last != playerId || !sheet->Visible()) _ShowSheet(*sheet, true);
  if (last && (*last != playerId || lastWasVisible)) {
    if (lastSheet) _ShowSheet(*lastSheet, false);
    if (PlayerViriSheetToggleButtonView* button = Button(*last)) button->UpdateState(std::nullopt);
  }
  // A button picked while its sheet had not arrived marked itself; it
  // must not stay marked beside the one whose sheet now shows.
  for (auto& [id, button] : m_ViriSheetToggleButtonViews)
    if (id != playerId && button.get()) button->UpdateState(std::nullopt);
  // Remembers the last pick even when that pick has just hidden its sheet; whether it shows is
  // asked of the sheet itself.
  m_LastViriSheetPlayerIdSelected = playerId;
}

void CompareViriSheetView::OnGoToCompareViriSheet() {
  sceneObject()->SetActive(true);
  // Off the board the sheets wait for a pick. On the board every sheet is shown and laid out again
  // each time the screen opens.
  if (!m_SharedBoard) return;
  for (auto& [id, sheet] : m_ComparisonViriSheets)
    if (ViriSheetView* view = sheet.get()) _ShowSheet(*view, true);
}

void CompareViriSheetView::OnGoToScoreScreen() {
  // The id is kept after hiding, so picking the same player on the next visit finds the sheet
  // hidden and opens it.
  if (m_LastViriSheetPlayerIdSelected) {
    if (ViriSheetView* sheet = Sheet(*m_LastViriSheetPlayerIdSelected)) _ShowSheet(*sheet, false);
    if (PlayerViriSheetToggleButtonView* button = Button(*m_LastViriSheetPlayerIdSelected)) button->UpdateState(std::nullopt);
  }
  sceneObject()->SetActive(false);
}

void CompareViriSheetView::BackButtonPressed() {
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (!registry) return;
  // The board changes the state itself, while other devices send the press out as input. In both
  // cases the view is hidden by OnGoToScoreScreen, not here.
  if (m_SharedBoard)
    registry->StateDispatchers.GotoScoreScreenDispatcher.Dispatch();
  else
    registry->InputDispachers.GoToScoreScreenPicked.Dispatch();
}

// [SECTION] Local play

void CompareViriSheetView::_SendBarrier(Situation situation) {
  if (!m_LocalPlayNetworkHandler || !m_GameContext) return;
  Network::RemoteFeedbackEvent toSend;
  toSend.Situation = situation;
  toSend.ActionId = Feedback::LocalPlay::CurrentActionId(*m_GameContext);
  toSend.Targets = U::GetLocalPlayCompanionAppActorNumbers(*m_GameContext);
  // No target would mean every other device, a second main screen included.
  if (toSend.Targets.empty()) return;
  m_LocalPlayNetworkHandler->SendRemoteFeedbackMessage(std::move(toSend));
}

void CompareViriSheetView::LocalPlayGoToGameScoreLocalInput() {
  BackButtonPressed();
  _SendBarrier(Situation::ShowGameScore);
}

// Leaving for the case files is appended as a task and not carried out in the button's callback;
// the companion apps are then told to follow.
void CompareViriSheetView::LocalPlayGoToCaseFilesLocalInput() {
  if (UI::MenuSystem::IPopupTasks* tasks = UI::MenuSystem::IPopupTasks::Get(); tasks && m_GameContext)
    tasks->AppendCleanCurrentGameAndGoToCaseFileProgress(*m_GameContext);
  else
    M::LogError(kLogChannel, "No task runner to go to the case files");
  _SendBarrier(Situation::ShowCaseFile);
}

// Carries out the same two moves as the local buttons but without _SendBarrier, so a received
// message is not answered with another one.
void CompareViriSheetView::OnNetworkMessageReceived(const Network::RemoteFeedbackEventPtr& remoteEvent) {
  if (!remoteEvent) return;
  if (remoteEvent->Situation == Situation::ShowCaseFile) {
    // Only the two situations handled here are removed from the link; an event of another kind is
    // left untouched.
    if (m_LocalPlayNetworkHandler) m_LocalPlayNetworkHandler->RemoveEvent(remoteEvent);
    if (UI::MenuSystem::IPopupTasks* tasks = UI::MenuSystem::IPopupTasks::Get(); tasks && m_GameContext)
      tasks->AppendCleanCurrentGameAndGoToCaseFileProgress(*m_GameContext);
  } else if (remoteEvent->Situation == Situation::ShowGameScore) {
    BackButtonPressed();
    if (m_LocalPlayNetworkHandler) m_LocalPlayNetworkHandler->RemoveEvent(remoteEvent);
  }
}

}  // namespace Vesko::View
