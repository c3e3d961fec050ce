#pragma once
// The steps of the post-game screens: the score view filled and the
// local-play move to the viri-sheet comparison (both at their end, and only
// while the view still exists), the wait until the player has seen the
// scores, and the comparison view filled and set up.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "presentation/steps/localplay/FeedbackWaitForConfirmation.h"

namespace Vesko::Data {
class ViriSheetNotes;
}
namespace Vesko::View {
class GameScoreView;
class ICompareViriSheetView;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class FeedbackSetupGameScoreView : public Feedback {
public:
  // winnerId empty: nobody won.
  FeedbackSetupGameScoreView(View::GameScoreView* view, std::string winnerId);
  void OnEnd() override;

private:
  Engine::Ref<View::GameScoreView> m_View;
  std::string m_WinnerId;
};

class FeedbackLocalPlayGoToCompareViriSheetView : public Feedback {
public:
  explicit FeedbackLocalPlayGoToCompareViriSheetView(View::GameScoreView* view);
  void OnEnd() override;

private:
  Engine::Ref<View::GameScoreView> m_View;
};

// Finished once the player confirms (ConfirmReadySelected); it stops
// listening in its end however it ended.
class FeedbackWaitForPlayerToSeePlayerScore : public FeedbackWaitForConfirmation {
public:
  using FeedbackWaitForConfirmation::FeedbackWaitForConfirmation;
};

class FeedbackCreateCompareViriSheetView : public Feedback {
public:
  // The view is not owned and must outlive the step.
  FeedbackCreateCompareViriSheetView(View::ICompareViriSheetView* view, std::shared_ptr<Data::ViriSheetNotes> manualNotes,
                                     std::shared_ptr<Data::ViriSheetNotes> automaticNotes);
  void OnEnd() override;

private:
  View::ICompareViriSheetView* m_View;
  std::shared_ptr<Data::ViriSheetNotes> m_ManualNotes;
  std::shared_ptr<Data::ViriSheetNotes> m_AutomaticNotes;
};

class FeedbackSetupCompareViriSheetView : public Feedback {
public:
  explicit FeedbackSetupCompareViriSheetView(View::ICompareViriSheetView* view) : m_View(view) {}
  void OnEnd() override;

private:
  View::ICompareViriSheetView* m_View;
};

}  // namespace Vesko::Feedback
