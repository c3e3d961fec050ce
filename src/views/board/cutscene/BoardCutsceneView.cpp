/*
 * Stages the intro and arrest cutscenes with the players' suspects and answers the cutscene
 * events. Init subscribes the Construct methods, which turn events into feedback, while the Setup
 * methods fill the slots with models and choose what the figures play. Slots are scene objects
 * found by name under the cutscene's timeline object. No table of figures is kept: later lookups
 * go by what stands in the slots, so a slot must be filled before an animation, matcap or camera
 * can reach its figure.
 */
#include "views/board/cutscene/BoardCutsceneView.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/scene/IAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/AnimationHashes.h"
#include "views/steps/board/FeedbackCutsceneSetupSteps.h"
#include "views/steps/board/FeedbackPlayCutscene.h"
#include "views/steps/camera/FeedbackCameraTargetSteps.h"
#include "views/steps/camera/FeedbackSetVirtualCameraState.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "views/board/CameraOverMind.h"
#include "views/board/MatcapLookup.h"
#include "views/board/reenactment/SuspectModel.h"
#include "views/board/reenactment/SuspectView.h"

namespace Vesko::View {

namespace {

using QztLogger::M;
using Feedback::FeedbackPtr;
using State = AnimationHashes::State;

const char* SuffixOf(ECutscene cutscene) {
  return cutscene == ECutscene::Arrest ? "ArrestCutscene" : "IntroCutscene";
}

// An empty part never matches, although find would report it at 0; otherwise a missing suspect id
// or name would match any figure.
bool Contains(const std::string& text, const std::string& part) {
  return !part.empty() && text.find(part) != std::string::npos;
}

}  // namespace

// [SECTION] Lifecycle

void BoardCutsceneView::Init(Logic::GameContext& gameContext) {
  // Runs before m_GameContext is replaced, because _Subscribe takes the registry from that field
  // and could not reach the old one afterwards. Cleanup keeps the same order.
  _Subscribe(false);
  m_GameContext = &gameContext;
  m_IntroCutsceneInited = false;
  _Subscribe(true);
}

void BoardCutsceneView::Cleanup() {
  _Subscribe(false);
  m_GameContext = nullptr;
}

void BoardCutsceneView::_Subscribe(bool subscribe) {
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  // m_Subscribed makes a repeated call do nothing, so no handler is added twice. The two branches
  // below must list the same events: one missing from the second would stay subscribed after
  // Cleanup.
  if (!registry || subscribe == m_Subscribed) return;
  auto& views = registry->ViewFeedbackDispatchers;
  if (subscribe) {
    views.PlayCutscene.Subscribe<&BoardCutsceneView::ConstructPlayFeedback>(this);
    views.SetupArrestCutscene.Subscribe<&BoardCutsceneView::ConstructSetupArrestCutsceneFeedback>(this);
    views.SetupIntroCutscene.Subscribe<&BoardCutsceneView::ConstructSetupIntroCutsceneFeedback>(this);
    views.SetupArrestCutsceneAnimations.Subscribe<&BoardCutsceneView::ConstructSetupArrestCutsceneAnimationsFeedback>(
        this);
    views.SetFoyerCameraLookingAtSuspectState
        .Subscribe<&BoardCutsceneView::ConstructSetFoyerSuspectCameraStateFeedback>(this);
    views.CleanupCutscene.Subscribe<&BoardCutsceneView::ConstructCleanupCutsceneFeedback>(this);
  } else {
    views.PlayCutscene.Unsubscribe<&BoardCutsceneView::ConstructPlayFeedback>(this);
    views.SetupArrestCutscene.Unsubscribe<&BoardCutsceneView::ConstructSetupArrestCutsceneFeedback>(this);
    views.SetupIntroCutscene.Unsubscribe<&BoardCutsceneView::ConstructSetupIntroCutsceneFeedback>(this);
    views.SetupArrestCutsceneAnimations
        .Unsubscribe<&BoardCutsceneView::ConstructSetupArrestCutsceneAnimationsFeedback>(this);
    views.SetFoyerCameraLookingAtSuspectState
        .Unsubscribe<&BoardCutsceneView::ConstructSetFoyerSuspectCameraStateFeedback>(this);
    views.CleanupCutscene.Unsubscribe<&BoardCutsceneView::ConstructCleanupCutsceneFeedback>(this);
  }
  m_Subscribed = subscribe;
}

// [SECTION] The cutscene events

FeedbackPtr BoardCutsceneView::ConstructPlayFeedback(ECutscene toPlay) {
  // The matcap goes on at once, while the feedback is built and before it plays, so it reaches
  // only models that already stand in a slot.
  if (m_GameContext && m_GameContext->GetDataStore()) {
    const Data::GameData* gameData = m_GameContext->GetGameData();
    const std::string themeId = gameData ? gameData->ThemeId().value_or("") : std::string();
    if (const auto matcap = ThemeMatcapToApply(themeId, *m_GameContext->GetDataStore(), nullptr, SuffixOf(toPlay)))
      for (const std::string& suspectId : _SeatedSuspects())
        if (Engine::SceneObject* slot = GetSuspectParentObjectInCutscene(suspectId, toPlay))
          if (auto* model = slot->GetComponentInChildren<SuspectView>(true)) model->FEEDBACK_SetMatCap(matcap);
  }
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  if (auto* link = GetComponent<CutsceneViewLink>())
    steps->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(link, true));
  else
    steps->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(sceneObject(), true));
  steps->Add(std::make_shared<Feedback::FeedbackPlayCutscene>(this, toPlay, false));
  return steps;
}

FeedbackPtr BoardCutsceneView::ConstructSetupArrestCutsceneFeedback(const std::string& winnerId,
                                                                    const std::string& arrestedSuspectId, bool won) {
  return std::make_shared<Feedback::FeedbackSetupArrestCutscene>(this, winnerId, arrestedSuspectId, won);
}

FeedbackPtr BoardCutsceneView::ConstructSetupIntroCutsceneFeedback() {
  return std::make_shared<Feedback::FeedbackSetupIntroCutscene>(this);
}

FeedbackPtr BoardCutsceneView::ConstructSetupArrestCutsceneAnimationsFeedback(const std::string& winnerId,
                                                                              const std::string& arrestedSuspectId,
                                                                              bool won) {
  return std::make_shared<Feedback::FeedbackSetupArrestCutsceneAnimations>(this, winnerId, arrestedSuspectId, won);
}

FeedbackPtr BoardCutsceneView::ConstructSetFoyerSuspectCameraStateFeedback(const std::string& suspectId,
                                                                           bool newState) {
  if (!m_GameContext) return nullptr;
  // A match loaded from a save has not filled the intro yet.
  if (!m_IntroCutsceneInited) SetupIntroCutscene();
  Engine::SceneObject* slot = GetSuspectParentObjectInCutscene(suspectId, ECutscene::Intro);
  if (!slot) return nullptr;
  IGameView* gameView = m_GameContext->GetGameView();
  CameraOverMind* rig = gameView ? gameView->GetCameraOverMind() : nullptr;
  // The camera is named after the slot, so the suspect in p2 gets kFoyerCameraPrefix followed by
  // p2.
  const std::string camera = kFoyerCameraPrefix + slot->name();
  // The intro may be deactivated by now: its models are found all the same.
  auto* model = slot->GetComponentInChildren<SuspectView>(true);
  // The look-at target comes before the state change, so a camera being switched on already has
  // its subject. Without a model the target is null.
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::FeedbackSetCameraLookAt>(*m_GameContext, rig, camera,
                                                                 model ? model->TargetLocator() : nullptr));
  steps->Add(std::make_shared<Feedback::FeedbackSetVirtualCameraState>(*m_GameContext, rig, camera, newState, true));
  return steps;
}

FeedbackPtr BoardCutsceneView::ConstructCleanupCutsceneFeedback(ECutscene cutscene) {
  return std::make_shared<Feedback::FeedbackDeactivateCutscene>(this, cutscene);
}

// [SECTION] Slots

Engine::SceneObject* BoardCutsceneView::CutsceneObject(ECutscene cutscene) const {
  auto* component = dynamic_cast<Engine::Component*>(GetTimeline(cutscene));
  return component ? component->sceneObject() : nullptr;
}

// Searches depth first: a child's whole subtree comes before its next sibling, so among equal
// names the first in that order wins. The root's own name is not tested.
Engine::SceneObject* BoardCutsceneView::FindSlot(Engine::SceneObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (Engine::SceneObject* child : root->children()) {
    if (child->name() == name) return child;
    if (Engine::SceneObject* found = FindSlot(child, name)) return found;
  }
  return nullptr;
}

// Falls back to the id, so the result is empty only for an empty id, which
// GetSuspectParentObjectInCutscene rejects.
std::string BoardCutsceneView::_SuspectName(const std::string& suspectId) const {
  const DataStore::VeskoDataStore* store = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  const auto suspect = store ? store->GetSuspectById(suspectId) : nullptr;
  return suspect && !suspect->Name.empty() ? suspect->Name : suspectId;
}

std::string BoardCutsceneView::_SuspectOfPlayer(const std::string& playerId) const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto player = gameData && !playerId.empty() ? gameData->GetPlayerById(playerId) : nullptr;
  return player ? player->SuspectId().value_or("") : std::string();
}

// A player without a suspect still adds an entry, an empty one, so those after him keep their slot
// numbers in SetupIntroCutscene.
std::vector<std::string> BoardCutsceneView::_SeatedSuspects() const {
  std::vector<std::string> suspects;
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!gameData) return suspects;
  for (int seat = 0; seat < gameData->GetNumPlayers(true); ++seat)
    if (const auto player = gameData->GetPlayerByIndex(seat)) suspects.push_back(player->SuspectId().value_or(""));
  return suspects;
}

// The list is copied because detaching changes it. Detaching before Destroy makes the slot count
// as empty at once, which matters because lookups test a slot's first child.
void BoardCutsceneView::_Empty(Engine::SceneObject* slot) const {
  if (!slot) return;
  const std::vector<Engine::SceneObject*> children = slot->children();
  for (Engine::SceneObject* child : children) {
    child->SetParent(nullptr, false);
    Engine::Object::Destroy(child);
  }
}

// The matcap is always the arrest's, so withMatcap suits only the arrest staging;
// SetupIntroCutscene passes false.
void BoardCutsceneView::_Place(Engine::SceneObject* slot, const std::string& suspectId, bool withMatcap) {
  if (!slot) return;
  SuspectView* model = InstantiateSuspect(suspectId, slot->transform());
  if (!model || !withMatcap || !m_GameContext || !m_GameContext->GetDataStore()) return;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const std::string themeId = gameData ? gameData->ThemeId().value_or("") : std::string();
  model->FEEDBACK_SetMatCap(
      ThemeMatcapToApply(themeId, *m_GameContext->GetDataStore(), nullptr, SuffixOf(ECutscene::Arrest)));
}

SuspectView* BoardCutsceneView::InstantiateSuspect(const std::string& suspectId, Engine::Transform* container) {
  return InstantiateSuspectModel(m_GameContext ? m_GameContext->GetDataStore() : nullptr, suspectId, container,
                                 kLogChannel);
}

void BoardCutsceneView::SetupIntroCutscene() {
  Engine::SceneObject* intro = CutsceneObject(ECutscene::Intro);
  const std::vector<std::string> suspects = _SeatedSuspects();
  // The position in the list gives the slot: suspects[0] goes to p1, suspects[3] to p4. A missing
  // slot is logged and skipped, and the flag below is set even so, which keeps each camera event
  // from filling the intro again.
  for (std::size_t i = 0; i < suspects.size(); ++i) {
    Engine::SceneObject* slot = FindSlot(intro, "p" + std::to_string(i + 1));
    if (!slot) {
      M::LogError(kLogChannel, "The intro has no slot p" + std::to_string(i + 1));
      continue;
    }
    _Empty(slot);
    _Place(slot, suspects[i], false);
  }
  m_IntroCutsceneInited = true;
}

// Finds a figure by what stands in the slots: a slot matches when the name of its first child
// contains the suspect's name, so the models' objects must carry that name. The first match wins.
Engine::SceneObject* BoardCutsceneView::GetSuspectParentObjectInCutscene(const std::string& suspectId,
                                                                         ECutscene cutscene) const {
  Engine::SceneObject* root = CutsceneObject(cutscene);
  const std::string name = _SuspectName(suspectId);
  if (!root || name.empty()) return nullptr;
  auto holds = [&name](Engine::SceneObject* slot) {
    return slot && slot->childCount() > 0 && Contains(slot->GetChild(0)->name(), name);
  };
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto& deck = gameData ? gameData->CardDeck() : nullptr;
  const auto* suspects = deck ? deck->GetCategory(DataStore::ECardCategory::Suspect) : nullptr;
  const int slots = suspects ? suspects->Count : static_cast<int>(_SeatedSuspects().size());
  for (int i = 1; i <= slots; ++i) {
    // Numbered slots count only as direct children of the root, and the first gap ends the walk:
    // with p1, p2 and p4, p4 is not looked at.
    Engine::SceneObject* slot = root->FindChild("p" + std::to_string(i));
    if (!slot || slot->parent() != root) break;
    if (holds(slot)) return slot;
  }
  if (cutscene == ECutscene::Arrest)
    for (const char* named : {kWinnerSlot, kArrestedSlot, kExtraWinSlot, kExtraLossSlot})
      if (Engine::SceneObject* slot = FindSlot(root, named); holds(slot)) return slot;
  return nullptr;
}

// Assigns slots to the players who are neither the winner nor the arrested suspect.
// SetupArrestCutscene and SetupArrestCutsceneAnimations both call it and rely on getting the same
// slots, so both must pass the same overflow slot for the same outcome.
std::vector<BoardCutsceneView::Figure> BoardCutsceneView::_OtherFigures(const std::string& winnerId,
                                                                        const std::string& arrestedSuspectId,
                                                                        const char* overflowSlot) const {
  std::vector<Figure> figures;
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  Engine::SceneObject* arrest = CutsceneObject(ECutscene::Arrest);
  if (!gameData) return figures;
  int placed = 0;
  for (int seat = 0; seat < gameData->GetNumPlayers(true); ++seat) {
    const auto player = gameData->GetPlayerByIndex(seat);
    if (!player) continue;
    const std::string suspectId = player->SuspectId().value_or("");
    if (Contains(suspectId, arrestedSuspectId) || player->PlayerId() == winnerId) continue;
    // placed counts figures, not seats, so the slots fill in a row: with four seats, seat 1 the
    // winner and seat 2 arrested, seat 0 takes p1 and seat 3 takes p2. Once the p slots run out,
    // the overflow slot, if given, takes the rest.
    Engine::SceneObject* slot = FindSlot(arrest, "p" + std::to_string(++placed));
    if (!slot && overflowSlot) slot = FindSlot(arrest, overflowSlot);
    if (!slot) {
      M::LogError(kLogChannel, "The arrest has no slot for the suspect " + suspectId);
      continue;
    }
    figures.push_back({suspectId, slot});
  }
  return figures;
}

void BoardCutsceneView::SetupArrestCutscene(const std::string& winnerId, const std::string& arrestedSuspectId,
                                            bool win) {
  Engine::SceneObject* arrest = CutsceneObject(ECutscene::Arrest);
  Engine::SceneObject* winner = FindSlot(arrest, kWinnerSlot);
  Engine::SceneObject* arrested = FindSlot(arrest, kArrestedSlot);
  const std::string winnerSuspect = _SuspectOfPlayer(winnerId);
  const char* overflow = nullptr;
  // Every slot starts empty, so no figure of an earlier staging stays.
  _Empty(winner);
  _Empty(arrested);
  _Empty(FindSlot(arrest, kExtraWinSlot));
  _Empty(FindSlot(arrest, kExtraLossSlot));
  // Stops at the first missing number, so the p slots must be numbered without a gap to be
  // emptied.
  for (int i = 1; Engine::SceneObject* slot = FindSlot(arrest, "p" + std::to_string(i)); ++i) _Empty(slot);
  // A winner who is himself the arrested suspect needs one figure, in the winner's slot; any other
  // win fills both leading slots; a loss fills only the arrested one. The two cases with a single
  // leading figure also name an overflow slot for the others.
  if (win && Contains(winnerSuspect, arrestedSuspectId)) {
    _Place(winner, arrestedSuspectId, true);
    overflow = kExtraWinSlot;
  } else if (win) {
    _Place(winner, winnerSuspect, true);
    _Place(arrested, arrestedSuspectId, true);
  } else {
    _Place(arrested, arrestedSuspectId, true);
    overflow = kExtraLossSlot;
  }
  // The overflow slot may take several figures.
  for (const Figure& figure : _OtherFigures(winnerId, arrestedSuspectId, overflow)) {
    _Place(figure.slot, figure.suspectId, false);
    figure.slot->SetActive(true);
  }
}

// Without everyModel only the first model is tried, even if it has no animator. Inactive models
// are found too.
void BoardCutsceneView::_PlayOn(Engine::SceneObject* slot, std::int32_t stateHash, bool everyModel) const {
  if (!slot) return;
  for (SuspectView* model : slot->GetComponentsInChildren<SuspectView>(true)) {
    if (Engine::IAnimator* animator = model->GetAnimator()) animator->Play(stateHash);
    if (!everyModel) return;
  }
}

void BoardCutsceneView::SetupArrestCutsceneAnimations(const std::string& winnerId,
                                                      const std::string& arrestedSuspectId, bool win) {
  Engine::SceneObject* arrest = CutsceneObject(ECutscene::Arrest);
  // Splits the cases as SetupArrestCutscene does, so the states land in the slots filled there. It
  // has to run after that method, since _PlayOn finds no model in an empty slot.
  const bool culpritIsWinner = !winnerId.empty() && Contains(_SuspectOfPlayer(winnerId), arrestedSuspectId);
  const char* overflow = nullptr;
  if (win && !culpritIsWinner) {
    _PlayOn(FindSlot(arrest, kWinnerSlot), State::SuspectVictory, false);
    _PlayOn(FindSlot(arrest, kArrestedSlot), State::SuspectArrested, false);
  } else if (win) {
    _PlayOn(FindSlot(arrest, kWinnerSlot), State::SuspectArrested, false);
    overflow = kExtraWinSlot;
  } else {
    // In a loss the figure in the arrested slot plays the victory state, not the arrested one.
    _PlayOn(FindSlot(arrest, kArrestedSlot), State::SuspectVictory, false);
    overflow = kExtraLossSlot;
  }
  // The overflow slot may hold several figures, so there every model is told to play. With two
  // figures in it the loop comes by twice and starts the same state on both each time.
  for (const Figure& figure : _OtherFigures(winnerId, arrestedSuspectId, overflow))
    _PlayOn(figure.slot, State::SuspectLoss, overflow && figure.slot->name() == overflow);
}

}  // namespace Vesko::View
