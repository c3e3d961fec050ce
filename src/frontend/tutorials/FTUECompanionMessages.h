#pragma once
// The companion's two suggestion hints. They follow the viri sheet: on a
// narrow phone (aspect below 7:3) the sheet's edit mode leaves less room,
// so the hint's width tweens to 880 in edit mode and back to 1100 in the
// others. The match's own mode change plays the tween in the match's
// presentation; the device's local mode change plays it on the message's
// private queue, run every frame.

#include <memory>
#include <optional>

#include "frontend/tutorials/FTUEMsgInGame.h"
#include "game/events/payloads/EViriSheetMode.h"

namespace Vesko::Feedback {
class IFeedback;
class FeedbackController;
}  // namespace Vesko::Feedback
namespace Vesko::Events {
class EventDispatcherRegistry;
class LocalEventDispatchers;
}  // namespace Vesko::Events

namespace Vesko {

class FTUECompanionSuggestionMessage : public FTUEMsgInGame {
public:
  static constexpr float kEditWidth = 880.0f;
  static constexpr float kOtherWidth = 1100.0f;
  static constexpr float kTweenSeconds = 0.2f;
  static constexpr float kWideAspect = 7.0f / 3.0f;

  FTUECompanionSuggestionMessage() : FTUEMsgInGame(false) {}
  ~FTUECompanionSuggestionMessage() override;

  // The width the message tweens to for that mode on a screen of that
  // aspect; none where the screen is wide enough to keep it.
  static std::optional<float> TargetWidth(View::EViriSheetMode mode, float aspect);

  void SetupEventBinding(bool bind) override;
  void Update() override;

  // The step a mode change plays (an empty parallel step when the width stays).
  std::shared_ptr<Feedback::IFeedback> OnViriSheetModeChanged(View::EViriSheetMode mode);
  void OnLocalViriSheetModeChanged(View::EViriSheetMode mode, bool unused);
  float CurrentWidth() const;

private:
  void _Unbind();
  Events::EventDispatcherRegistry* m_Registry = nullptr;
  Events::LocalEventDispatchers* m_Local = nullptr;
  std::shared_ptr<Feedback::FeedbackController> m_FeedbackController;
};

class FTUESuggestionCardsCompanionApp : public FTUECompanionSuggestionMessage {
public:
  static constexpr const char* kMenuName = "FTUESuggestionCardsCompanionApp";
};

class FTUESuggestionSuggestCompanionApp : public FTUECompanionSuggestionMessage {
public:
  static constexpr const char* kMenuName = "FTUESuggestionSuggestCompanionApp";
};

}  // namespace Vesko
