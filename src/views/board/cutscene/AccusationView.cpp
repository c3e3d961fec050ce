/*
 * Stands the players' suspects on foyer locators and builds the feedback that shows or hides them.
 * The locators must be set before Init, which subscribes to the foyer event, empties each locator
 * and puts the seat's suspect under it. The event then calls ConstructChangeVisibilityFeedback
 * until Cleanup ends the subscription.
 */
#include "views/board/cutscene/AccusationView.h"

#include <memory>
#include <string>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "views/board/reenactment/SuspectModel.h"
#include "views/board/reenactment/SuspectView.h"

namespace Vesko::View {

void AccusationView::SetLocators(std::vector<Engine::Transform*> locators) {
  m_Locators.clear();
  for (Engine::Transform* locator : locators) m_Locators.emplace_back(locator);
}

void AccusationView::SetLocator(std::size_t seat, Engine::Transform* locator) {
  // The gap is filled with empty entries: seat 3 on an empty list gives four entries, and Init
  // skips those without a locator.
  if (m_Locators.size() <= seat) m_Locators.resize(seat + 1);
  m_Locators[seat] = locator;
}

void AccusationView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // m_Subscribed keeps a repeated Init from subscribing twice and remembers the context whose
  // registry Cleanup goes back to.
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher(); registry && !m_Subscribed) {
    registry->ViewFeedbackDispatchers.SetCharactersInFoyerDispatcher
        .Subscribe<&AccusationView::ConstructChangeVisibilityFeedback>(this);
    m_Subscribed = &gameContext;
  }
  const Data::GameData* gameData = gameContext.GetGameData();
  for (std::size_t seat = 0; seat < m_Locators.size(); ++seat) {
    Engine::Transform* locator = m_Locators[seat].get();
    if (!locator) continue;
    // Walks a copy, because detaching a child changes the locator's own list. Detaching also
    // empties the locator at once, whenever Destroy takes effect.
    const std::vector<Engine::SceneObject*> children = locator->sceneObject()->children();
    for (Engine::SceneObject* child : children) {
      child->SetParent(nullptr, false);
      Engine::Object::Destroy(child);
    }
    const auto player = gameData ? gameData->GetPlayerByIndex(static_cast<int>(seat)) : nullptr;
    if (player && player->SuspectId()) InstantiateSuspect(*player->SuspectId(), locator);
  }
}

void AccusationView::Cleanup() {
  if (m_Subscribed)
    if (Events::EventDispatcherRegistry* registry = m_Subscribed->GetEventDispatcher())
      registry->ViewFeedbackDispatchers.SetCharactersInFoyerDispatcher
          .Unsubscribe<&AccusationView::ConstructChangeVisibilityFeedback>(this);
  m_Subscribed = nullptr;
  BaseView::Cleanup();
}

Feedback::FeedbackPtr AccusationView::ConstructChangeVisibilityFeedback(bool newState) {
  auto models = std::make_shared<Feedback::ParallelFeedback>();
  // The models are collected when the feedback is built, not when it plays, so a suspect added in
  // between is not covered. Inactive ones must be found too, or hidden suspects could not be shown
  // again.
  if (Engine::SceneObject* self = sceneObject())
    for (SuspectView* model : self->GetComponentsInChildren<SuspectView>(true))
      models->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(model->GetSceneObject(), newState));
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(models);
  steps->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(sceneObject(), newState));
  return steps;
}

SuspectView* AccusationView::InstantiateSuspect(const std::string& suspectId, Engine::Transform* container) {
  const Logic::GameContext* context = GameContext();
  return InstantiateSuspectModel(context ? context->GetDataStore() : nullptr, suspectId, container, kLogChannel);
}

}  // namespace Vesko::View
