/*
 * Turns a tutorial step into the feedback that presents it, and keeps the messages on screen until
 * they are hidden. kTable gives a step's kind, texts, parent and layer, MakerOf gives its message
 * class, and GetInGameFTUEStepFeedback joins the two. Hiding takes two stages: the hide event only
 * yields an FTUEHideFeedback, and starting that feedback removes the message from the map and
 * dismisses it. Setup subscribes this object to a match's hide event and Clear unsubscribes it, so
 * the two must be called as a pair with the same match.
 */
#include "frontend/tutorials/FTUESteps.h"

#include <iterator>

#include "core/logging/M.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "frontend/tutorials/FTUECompanionMessages.h"
#include "frontend/tutorials/FTUEFeedback.h"
#include "frontend/tutorials/FTUEMessages.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/EGameType.h"
#include "game/state/GameData.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/MenuManager.h"

namespace Vesko {

namespace {

using E = EFTUEStep;
using K = FTUESteps::EKind;
using P = FTUESteps::EParent;

// Object names that FindByName compares exactly. A name that matches no object does not lose the
// hint: it goes to the left container instead.
constexpr const char* kPickSuggestion = "PickSuggestionView";
constexpr const char* kPickAccusation = "PickAccusationView";
constexpr const char* kFollowUpCallToAction = "FollowUpCallToActionView";
constexpr const char* kVariantSetup = "VariantGameModeSetupView";

// clang-format off
const FTUESteps::Entry kTable[] = {
  {E::WELCOME_TO_VESKO, K::Popup, "FTUEPopup", "FTUE/HeaderWelcomeToVesko", "FTUE/WelcomeToVesko", P::Overlay, "", 0},
  {E::ONLINE_PREVENTION, K::Popup, "FTUEPopup", "FTUE/HeaderOnlinePrevention", "FTUE/OnlinePrevention", P::Overlay, "", 0},
  {E::STORYLINE, K::Confirm, "FTUEStoryline", "FTUE/HeaderStoryline", "FTUE/Storyline", P::None, "", 10},
  {E::ENVELOPE_CARDS, K::Confirm, "FTUEEnvelopeCards", "", "FTUE/EnvelopeCards", P::None, "", 10},
  {E::GAME_OBJECTIVE, K::Confirm, "FTUEGameObjective", "", "FTUE/GameObjective", P::None, "", 10},
  {E::PLAYER_CARDS, K::Confirm, "FTUEPlayerCards", "", "FTUE/PlayerCards", P::None, "", 10},
  {E::CLASSIC_MOVEMENT, K::Hint, "FTUEClassicMovement", "", "FTUE/ClassicMovement", P::Left, "", 10},
  {E::SUGGESTION_START, K::Hint, "FTUESuggestionStart", "", "FTUE/SuggestionStart", P::Left, "", 0},
  {E::SUGGESTION_CARDS, K::Hint, "FTUESuggestionCards", "", "FTUE/SuggestionCards", P::View, kPickSuggestion, 0},
  {E::SUGGESTION_SUGGEST, K::Hint, "FTUESuggestionSuggest", "", "FTUE/SuggestionSuggest", P::View, kPickSuggestion, 0},
  {E::VIRISHEET, K::Hint, "FTUEViriSheet", "", "FTUE/ViriSheet", P::Left, "", 0},
  {E::ACCUSATION_START, K::Hint, "FTUEAccusationStart", "", "FTUE/AccusationStart", P::View, kPickAccusation, 0},
  {E::SHOWING_CARD, K::Hint, "FTUEShowingCard", "", "FTUE/ShowingCard", P::Left, "", 10},
  {E::FIRST_VIRI, K::Popup, "FTUEPopup", "FTUE/HeaderFirstViri", "FTUE/FirstViri", P::Overlay, "", 0},
  {E::CASE_FILES, K::Popup, "FTUEPopup", "FTUE/HeaderCaseFiles", "FTUE/CaseFiles", P::Overlay, "", 0},
  {E::VANITY_ITEMS, K::Popup, "FTUEPopup", "FTUE/HeaderVanityItems", "FTUE/VanityItems", P::Overlay, "", 0},
  {E::VIRI_CARDS_DECK, K::Confirm, "FTUEViriCardsDeck", "", "FTUE/ViriCardsDeck", P::None, "", 10},
  {E::VIRI_CARDS_MOVEMENT, K::Hint, "FTUEViriCardsMovement", "", "FTUE/ViriCardsMovement", P::Left, "", 10},
  {E::VARNELL_KEY_TOKEN, K::Confirm, "FTUEVarnellKeyToken", "", "FTUE/VarnellKeyToken", P::View, kVariantSetup, 10},
  {E::VARNELL_KEY_MOVEMENT, K::Hint, "FTUEVarnellKeyMovement", "", "FTUE/VarnellMovement", P::Left, "", 10},
  {E::VARNELL_KEY_SUGGESTION, K::Hint, "FTUEVarnellKeySuggestion", "", "FTUE/VarnellSuggestion", P::View, kPickSuggestion, 0},
  {E::VARNELL_KEY_QUESTION, K::Hint, "FTUEVarnellKeyQuestion", "", "FTUE/KeyQuestion", P::View, kFollowUpCallToAction, 10},
  {E::SUGGESTION_CARDS_COMPANION_APP, K::Hint, "FTUESuggestionCardsCompanionApp", "", "FTUE/SuggestionCards", P::View, kPickSuggestion, 0},
  {E::ACCUSATION_START_COMPANION_APP, K::Hint, "FTUEAccusationStartCompanionApp", "", "FTUE/AccusationStart", P::View, kPickAccusation, 0},
  {E::VARNELL_KEY_SUGGESTION_COMPANION_APP, K::Hint, "FTUEVarnellKeySuggestionCompanionApp", "", "FTUE/VarnellSuggestion", P::View, kPickSuggestion, 0},
  {E::VARNELL_KEY_QUESTION_COMPANION_APP, K::Hint, "FTUEVarnellKeyQuestionCompanionApp", "", "FTUE/KeyQuestion", P::View, kFollowUpCallToAction, 10},
  {E::SUGGESTION_SUGGEST_COMPANION_APP, K::Hint, "FTUESuggestionSuggestCompanionApp", "", "FTUE/SuggestionSuggest", P::View, kPickSuggestion, 0},
};
// Both arrays are indexed by the step's enumeration value, so their order must follow the
// enumeration: SUGGESTION_START, for example, is at index 7 in each. The assertion below compares
// only the sizes; two swapped rows would still compile and show the wrong message.
const char* const kNames[] = {
  "WELCOME_TO_VESKO", "ONLINE_PREVENTION", "STORYLINE", "ENVELOPE_CARDS", "GAME_OBJECTIVE", "PLAYER_CARDS",
  "CLASSIC_MOVEMENT", "SUGGESTION_START", "SUGGESTION_CARDS", "SUGGESTION_SUGGEST", "VIRISHEET", "ACCUSATION_START",
  "SHOWING_CARD", "FIRST_VIRI", "CASE_FILES", "VANITY_ITEMS", "VIRI_CARDS_DECK", "VIRI_CARDS_MOVEMENT",
  "VARNELL_KEY_TOKEN", "VARNELL_KEY_MOVEMENT", "VARNELL_KEY_SUGGESTION", "VARNELL_KEY_QUESTION",
  "SUGGESTION_CARDS_COMPANION_APP", "ACCUSATION_START_COMPANION_APP", "VARNELL_KEY_SUGGESTION_COMPANION_APP",
  "VARNELL_KEY_QUESTION_COMPANION_APP", "SUGGESTION_SUGGEST_COMPANION_APP",
};
// clang-format on
static_assert(std::size(kTable) == FTUESteps::kStepCount && std::size(kNames) == FTUESteps::kStepCount);

// Depth-first search that includes the root itself. With duplicate names the first one in child
// order wins, and a match deep in the first child comes before a direct second child.
Engine::SceneObject* FindByName(Engine::SceneObject* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (Engine::SceneObject* child : root->children())
    if (Engine::SceneObject* found = FindByName(child, name)) return found;
  return nullptr;
}

bool IsSharedMatch(const Logic::GameContext& gameContext) {
  const Data::GameData* data = gameContext.GetGameData();
  // Without game data the match counts as not shared, so confirmations are still made.
  if (!data) return false;
  const Data::EGameType type = data->GameType();
  return type == Data::EGameType::Online || type == Data::EGameType::PlayWithFriends ||
         type == Data::EGameType::LocalPlay;
}

std::string VictimName(const Logic::GameContext& gameContext) {
  const Data::GameData* data = gameContext.GetGameData();
  const std::string board = data && data->BoardId() ? *data->BoardId() : std::string();
  // The board's id is the first part of the key, so each board has its own victim name.
  return U::GetLocalization(board + "/CaseFile/VictimName");
}

// Builds the feedback for one message class. Every instantiation has the same signature, which
// lets MakerOf return any of them as a StepMaker. The texts are translated here, when the feedback
// is made, not when it starts. Confirmations take no parent, and hints take no header.
template <class T>
std::shared_ptr<Feedback::IFeedback> MakeStep(FTUESteps& steps, const FTUESteps::Entry& entry,
                                              Logic::GameContext& gameContext, Engine::SceneObject* parent,
                                              bool withContext) {
  if (entry.kind == FTUESteps::EKind::Confirm) {
    // An empty key means no header; passed on, it would be looked up as a bare "FTUE/".
    std::string header = entry.headerKey[0] ? FTUESteps::GetFTUEI2l(entry.headerKey) : std::string();
    std::string body = FTUESteps::GetFTUEI2l(entry.bodyKey);
    // Only the storyline has its texts formatted, header and body both with the victim's name;
    // other steps use their translations as they are.
    if (entry.step == EFTUEStep::STORYLINE) {
      const std::string victim = VictimName(gameContext);
      header = QztLogger::Format(header, victim);
      body = QztLogger::Format(body, victim);
    }
    return std::make_shared<ConfirmationFTUEFeedback<T>>(header, body, nullptr, entry.layer, nullptr);
  }
  return std::make_shared<InputEventFTUEFeedback<T>>(steps, entry.step, FTUESteps::GetFTUEI2l(entry.bodyKey), parent,
                                                     entry.layer, withContext ? &gameContext : nullptr);
}

using StepMaker = std::shared_ptr<Feedback::IFeedback> (*)(FTUESteps&, const FTUESteps::Entry&, Logic::GameContext&,
                                                          Engine::SceneObject*, bool);

// Picks the message class of a step. The choice is made by this switch and not by the row's
// messageClass text, so a new in-game step needs a case here as well as a row in kTable.
StepMaker MakerOf(EFTUEStep step) {
  switch (step) {
    case E::STORYLINE: return &MakeStep<FTUEStoryline>;
    case E::ENVELOPE_CARDS: return &MakeStep<FTUEEnvelopeCards>;
    case E::GAME_OBJECTIVE: return &MakeStep<FTUEGameObjective>;
    case E::PLAYER_CARDS: return &MakeStep<FTUEPlayerCards>;
    case E::CLASSIC_MOVEMENT: return &MakeStep<FTUEClassicMovement>;
    case E::SUGGESTION_START: return &MakeStep<FTUESuggestionStart>;
    case E::SUGGESTION_CARDS: return &MakeStep<FTUESuggestionCards>;
    case E::SUGGESTION_SUGGEST: return &MakeStep<FTUESuggestionSuggest>;
    case E::VIRISHEET: return &MakeStep<FTUEViriSheet>;
    case E::ACCUSATION_START: return &MakeStep<FTUEAccusationStart>;
    case E::SHOWING_CARD: return &MakeStep<FTUEShowingCard>;
    case E::VIRI_CARDS_DECK: return &MakeStep<FTUEViriCardsDeck>;
    case E::VIRI_CARDS_MOVEMENT: return &MakeStep<FTUEViriCardsMovement>;
    case E::VARNELL_KEY_TOKEN: return &MakeStep<FTUEVarnellKeyToken>;
    case E::VARNELL_KEY_MOVEMENT: return &MakeStep<FTUEVarnellKeyMovement>;
    case E::VARNELL_KEY_SUGGESTION: return &MakeStep<FTUEVarnellKeySuggestion>;
    case E::VARNELL_KEY_QUESTION: return &MakeStep<FTUEVarnellKeyQuestion>;
    case E::SUGGESTION_CARDS_COMPANION_APP: return &MakeStep<FTUESuggestionCardsCompanionApp>;
    case E::ACCUSATION_START_COMPANION_APP: return &MakeStep<FTUEAccusationStartCompanionApp>;
    case E::VARNELL_KEY_SUGGESTION_COMPANION_APP: return &MakeStep<FTUEVarnellKeySuggestionCompanionApp>;
    case E::VARNELL_KEY_QUESTION_COMPANION_APP: return &MakeStep<FTUEVarnellKeyQuestionCompanionApp>;
    case E::SUGGESTION_SUGGEST_COMPANION_APP: return &MakeStep<FTUESuggestionSuggestCompanionApp>;
    // The five Popup steps end here, as does any value outside the enumeration.
    default: return nullptr;
  }
}

}  // namespace

// Files a message under its step through AddActivePopup, so a null message is ignored here too.
void RecordActiveFTUEMessage(FTUESteps& steps, EFTUEStep step, std::shared_ptr<FTUEMsgInGame> message) {
  steps.AddActivePopup(step, std::move(message));
}

// The message goes away when the feedback starts, not when it is created, so a queued hide waits
// its turn. If the step has no message by then, nothing happens.
void FTUEHideFeedback::OnStart() { m_Steps->HideActivePopup(m_Step); }

const FTUESteps::Entry* FTUESteps::Find(EFTUEStep step) {
  // The signed index lets one range check refuse negative and too large values alike. The row is
  // taken by position; its own step field is not compared.
  const int index = static_cast<int>(step);
  return index >= 0 && index < kStepCount ? &kTable[index] : nullptr;
}

std::string FTUESteps::Name(EFTUEStep step) {
  const int index = static_cast<int>(step);
  return index >= 0 && index < kStepCount ? kNames[index] : std::string();
}

// Names must match exactly, including case. On failure the output step keeps the value it had.
bool FTUESteps::FromName(const std::string& name, EFTUEStep& step) {
  for (int i = 0; i < kStepCount; ++i)
    if (name == kNames[i]) {
      step = static_cast<EFTUEStep>(i);
      return true;
    }
  return false;
}

std::string FTUESteps::GetFTUEI2l(const std::string& textId) {
  // Only the part after the last slash counts: "FTUE/HeaderStoryline" and plain "HeaderStoryline"
  // both look up "FTUE/HeaderStoryline", and both fall back to showing "HeaderStoryline".
  const std::size_t slash = textId.rfind('/');
  const std::string suffix = slash == std::string::npos ? textId : textId.substr(slash + 1);
  std::string text;
  if (U::TryGetLocalization("FTUE/" + suffix, text)) return text;
  return suffix;
}

void FTUESteps::Setup(Logic::GameContext& gameContext) {
  QztLogger::M::Log(kLogChannel, "subscribe input ftue events");
  // This only forgets the entries; taking messages off the screen is the work of Clear.
  m_ActiveFTUEPopups.clear();
  // The dispatcher is given this object's address, so the object must stay in place until Clear
  // has unsubscribed it. Without a registry no hide event arrives, but HideActivePopup can still
  // be called directly.
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher())
    registry->ViewFeedbackDispatchers.FTUEHideDispatcher.Subscribe<&FTUESteps::OnFTUEHide>(this);
}

void FTUESteps::Clear(Logic::GameContext& gameContext) {
  QztLogger::M::Log(kLogChannel, "unsubscribe input ftue events");
  // The loop walks a local map, so a dismissal that leads back to this object cannot disturb the
  // iteration. The clear() that follows is needed because a moved-from map has no guaranteed
  // content.
  auto active = std::move(m_ActiveFTUEPopups);
  m_ActiveFTUEPopups.clear();
  for (auto& [step, message] : active) _Dismiss(message);
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher())
    registry->ViewFeedbackDispatchers.FTUEHideDispatcher.Unsubscribe<&FTUESteps::OnFTUEHide>(this);
}

// Returns null when a step is not to be shown, so callers must check the result. Making the
// feedback does not mark the step active; that happens only when a message is added through
// AddActivePopup.
std::shared_ptr<Feedback::IFeedback> FTUESteps::GetInGameFTUEStepFeedback(EFTUEStep step,
                                                                          Logic::GameContext& gameContext,
                                                                          Engine::SceneObject* leftParent) {
  const Entry* entry = Find(step);
  const StepMaker maker = MakerOf(step);
  if (!entry || !maker || entry->kind == EKind::Popup) return nullptr;
  // Hints pass this check in every type of match; only confirmations are held back from the shared
  // ones.
  if (entry->kind == EKind::Confirm && IsSharedMatch(gameContext)) return nullptr;
  Engine::SceneObject* parent = nullptr;
  if (entry->parent == EParent::Left) parent = leftParent;
  // ACCUSATION_START, for example, climbs from the left container to the topmost object, then
  // searches down for "PickAccusationView". If that view is absent, the left container is the
  // parent. With a null leftParent both the search and the fallback give null.
  if (entry->parent == EParent::View) {
    // The view sits somewhere under the in-game interface, which holds the
    // left container.
    Engine::SceneObject* root = leftParent;
    while (root && root->parent()) root = root->parent();
    parent = FindByName(root, entry->viewName);
    if (!parent) parent = leftParent;
  }
  // Of the hints, only these two are given the match's context; the others get a null pointer.
  const bool withContext = step == EFTUEStep::SUGGESTION_CARDS_COMPANION_APP ||
                           step == EFTUEStep::SUGGESTION_SUGGEST_COMPANION_APP;
  return maker(*this, *entry, gameContext, parent, withContext);
}

void FTUESteps::AddActivePopup(EFTUEStep step, std::shared_ptr<FTUEMsgInGame> message) {
  if (!message) return;
  QztLogger::M::Log(kLogChannel, "add active ftue popup: " + Name(step));
  // The map holds one message per step, so a later message takes the earlier one's place.
  m_ActiveFTUEPopups[step] = std::move(message);
}

void FTUESteps::_Dismiss(const std::shared_ptr<FTUEMsgInGame>& message) {
  if (!message) return;
  // Handlers are unbound first, so that no match event reaches a message that is being closed or
  // destroyed.
  message->SetupEventBinding(false);
  // The test is whether a callback is set at this moment, not whether the message was built with a
  // button. Messages with a callback belong to the menu manager and have to leave through it;
  // destroying their object directly would bypass it.
  if (message->HasConfirmStep()) {
    if (UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance())
      manager->CloseMenu(message, false);
    return;
  }
  if (Engine::SceneObject* object = message->sceneObject()) Engine::Object::Destroy(object);
}

void FTUESteps::HideActivePopup(EFTUEStep step) {
  QztLogger::M::Log(kLogChannel, "receive input event: " + Name(step));
  auto it = m_ActiveFTUEPopups.find(step);
  if (it == m_ActiveFTUEPopups.end()) return;
  // The entry leaves the map before the dismissal, so IsStepActive is already false and a nested
  // hide of the same step finds nothing. The local pointer keeps the message alive until _Dismiss
  // returns.
  std::shared_ptr<FTUEMsgInGame> message = std::move(it->second);
  m_ActiveFTUEPopups.erase(it);
  _Dismiss(message);
}

// Answers the hide event with a feedback and changes nothing yet. The feedback refers back to this
// object, which must outlive it.
std::shared_ptr<Feedback::IFeedback> FTUESteps::OnFTUEHide(EFTUEStep step) {
  return std::make_shared<FTUEHideFeedback>(*this, step);
}

std::shared_ptr<Feedback::ParallelFeedback> FTUESteps::HideAllFTUE() {
  auto all = std::make_shared<Feedback::ParallelFeedback>();
  // Covers the steps active at this moment; a step added later is not included. Each feedback
  // carries only the step, so it hides whichever message the step has when it starts. The map
  // itself stays unchanged during this loop.
  for (const auto& [step, message] : m_ActiveFTUEPopups) all->Add(std::make_shared<FTUEHideFeedback>(*this, step));
  return all;
}

}  // namespace Vesko
