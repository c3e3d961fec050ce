/*
 * Decides whether a tutorial step is shown and remembers the ones already seen, in static state
 * shared by the whole program. Init loads the seen list and must run before the first question
 * about a step, or saved progress is ignored and overwritten by the next save. Front-end steps go
 * through ShowFrontendFtue and are recorded by CloseFrontendFtue. In-game steps arrive as match
 * events at OnFTUEStep, between SubscribeFtueEvents and UnSubscribeFtueEvents, and FTUESteps
 * builds their presentation.
 */
#include "frontend/tutorials/FTUEController.h"

#include <algorithm>

#include "app/settings/SettingsController.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/scene/SceneObject.h"
#include "frontend/tutorials/FTUEPopup.h"
#include "frontend/tutorials/FTUESteps.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/GameContext.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko {

namespace {
using Views = Events::Feedback::ViewFeedbackEventDispatchers;
using StepHandler = decltype(Views::FTUEInGameDispatcher)::Handler;
// The in-game interface's left container, where hints go by default.
constexpr const char* kLeftContainerPath = "IngameCanvas/SafeArea/IngameLayout/Left";
}  // namespace

FTUESteps& FTUEController::Steps() {
  static FTUESteps steps;
  return steps;
}

void FTUEController::Init() {
  QztLogger::M::Log(kLogChannel, "init FTUE Controller");
  // Clearing first lets Init run again without doubling the list.
  m_FTUEStepsSeen.clear();
  for (const std::string& name : Qzt::Storage::PersistentStorage::GetStringArray(FTUE_KEY)) {
    EFTUEStep step;
    // A skipped name is also lost from the store at the next SaveFTUEProgress, which writes only
    // the steps in this list.
    if (FTUESteps::FromName(name, step))
      m_FTUEStepsSeen.push_back(step);
    else
      QztLogger::M::LogWarning(kLogChannel, "unknown tutorial step \"" + name + "\" in " + FTUE_KEY + " skipped");
  }
}

// A plain search, so a step that stands in the list more than once does no harm.
bool FTUEController::HasSeenStep(EFTUEStep step) {
  return std::find(m_FTUEStepsSeen.begin(), m_FTUEStepsSeen.end(), step) != m_FTUEStepsSeen.end();
}

void FTUEController::SaveFTUEProgress() {
  QztLogger::M::Log(kLogChannel, "save FTUE progress");
  std::vector<std::string> names;
  names.reserve(m_FTUEStepsSeen.size());
  for (EFTUEStep step : m_FTUEStepsSeen) names.push_back(FTUESteps::Name(step));
  Qzt::Storage::PersistentStorage::SetStringArray(FTUE_KEY, names);
  Qzt::Storage::PersistentStorage::Save();
}

void FTUEController::MarkAllStepsSeen() {
  // Relies on the step values running from 0 to kStepCount - 1 without gaps. The store is written
  // once, after the loop.
  for (int i = 0; i < FTUESteps::kStepCount; ++i)
    if (!HasSeenStep(static_cast<EFTUEStep>(i))) m_FTUEStepsSeen.push_back(static_cast<EFTUEStep>(i));
  SaveFTUEProgress();
}

std::shared_ptr<Feedback::ParallelFeedback> FTUEController::HideAllFTUE() { return Steps().HideAllFTUE(); }

// When the popup is not shown, onFinished is dropped without being called, so a caller must not
// depend on it to continue.
void FTUEController::ShowFrontendFtue(EFTUEStep step, std::function<void()> onFinished) {
  if (HasSeenStep(step) || !m_FTUEEnabled) return;
  const FTUESteps::Entry* entry = FTUESteps::Find(step);
  // Only steps of the Popup kind can be shown here; the others need a running match.
  if (!entry || entry->kind != FTUESteps::EKind::Popup) {
    QztLogger::M::LogWarning(kLogChannel, "no front-end tutorial for step " + FTUESteps::Name(step));
    return;
  }
  QztLogger::M::Log(kLogChannel, "show FTUE step: " + FTUESteps::Name(step));
  UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance();
  std::shared_ptr<FTUEPopup> popup = UI::MenuSystem::MenuFactory::CreateFTUEPopup<FTUEPopup>();
  if (!popup || !manager) {
    QztLogger::M::LogError(kLogChannel, "the tutorial popup cannot be shown");
    return;
  }
  popup->Setup(step, FTUESteps::GetFTUEI2l(entry->headerKey), FTUESteps::GetFTUEI2l(entry->bodyKey),
               std::move(onFinished));
  manager->Show(popup, UI::MenuSystem::MenuOptions::Overlay(manager->GetCurrentMenu()));
}

// The step is recorded here and not on showing, so a popup that was never closed can appear again.
void FTUEController::CloseFrontendFtue(EFTUEStep step) {
  QztLogger::M::Log(kLogChannel, "close FTUE step: " + FTUESteps::Name(step));
  m_FTUEStepsSeen.push_back(step);
  SaveFTUEProgress();
}

Engine::SceneObject* FTUEController::IngameFTUEParent() { return Engine::SceneObject::Find(kLeftContainerPath); }

void FTUEController::SubscribeFtueEvents(Logic::GameContext& gameContext) {
  QztLogger::M::Log(kLogChannel, "subscribe events");
  // The context is set before the subscription, because OnFTUEStep shows nothing without it.
  m_Context = &gameContext;
  Steps().Setup(gameContext);
  // Cleared on joining a match rather than on leaving, so the list can still be read after the
  // match has ended.
  m_FTUEShownInThisGame.clear();
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher())
    registry->ViewFeedbackDispatchers.FTUEInGameDispatcher.Subscribe(StepHandler::Bind<&OnFTUEStep>());
}

void FTUEController::UnSubscribeFtueEvents(Logic::GameContext& gameContext) {
  QztLogger::M::Log(kLogChannel, "unsubscribe events");
  Steps().Clear(gameContext);
  // If another match has subscribed in the meantime, its context is left alone.
  if (m_Context == &gameContext) m_Context = nullptr;
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher())
    registry->ViewFeedbackDispatchers.FTUEInGameDispatcher.Unsubscribe(StepHandler::Bind<&OnFTUEStep>());
}

std::shared_ptr<Feedback::IFeedback> FTUEController::OnFTUEStep(const EFTUEStep& step) {
  QztLogger::M::Log(kLogChannel, "on ftue step: " + FTUESteps::Name(step));
  const int hints = SettingsController::GetInt(SettingsController::KEY_GAME_HINTS, 0);
  FTUESteps& steps = Steps();
  // A hint setting of 1 lifts only the "seen" condition. A seen step is skipped at 0 and shown
  // again at 1, but a step still on screen or the master switch being off stops it either way.
  const bool skip = steps.IsStepActive(step) || (hints != 1 && HasSeenStep(step)) || !m_FTUEEnabled;
  if (!skip && m_Context) {
    // No feedback means the step has nothing to show in this match; it is then not marked, so a
    // later event may still show it.
    if (auto feedback = steps.GetInGameFTUEStepFeedback(step, *m_Context, IngameFTUEParent())) {
      m_FTUEStepsSeen.push_back(step);
      m_FTUEShownInThisGame.push_back(step);
      // Saved as soon as the feedback is built, before the match plays it.
      SaveFTUEProgress();
      return feedback;
    }
  }
  // The order of the tests matters: skip covers three causes, so once "off" and "on screen" are
  // ruled out it can only mean "seen". A step both seen and on screen is logged as on screen.
  QztLogger::M::Log(kLogChannel, "skip ftue step: " + FTUESteps::Name(step) +
                                     (!m_FTUEEnabled                 ? " (tutorials off)"
                                      : steps.IsStepActive(step)     ? " (on screen)"
                                      : skip                         ? " (seen)"
                                      : !m_Context                   ? " (no match)"
                                                                     : " (nothing for this match)"));
  return std::make_shared<Feedback::FeedbackWait>(0.0f);
}

}  // namespace Vesko
