#pragma once
// The heads-up part of a dice roll: a prompt banner asking for the throw
// and a result banner. It shows and hides the 3D dice through steps,
// lets this device's player throw them while a seat it presents as a human
// is in its roll state, and turns the dice controller's events into input
// events: a throw simulated as valid raises the valid-roll input with the
// dice's face indices, an invalid one the invalid-roll input. It also shows
// and hides the movement tutorial step of the match's mode.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/events/payloads/EFTUEStep.h"
#include "game/feedback/IFeedback.h"
#include "game/state/EGameMode.h"
#include "views/base/BaseView.h"
#include "views/base/PromptMarker.h"

namespace Vesko::UI {
class Banner;
}
namespace Vesko::View {

class IDiceController;

class RollDiceView : public Engine::Cloneable<RollDiceView, BaseView> {
public:
  static constexpr const char* kLogChannel = "RollDiceView";
  // "[VQA: PROMPT Roll] <words>" once per showing of this device's roll
  // prompt while the dice take the throw, with the dice's grab area as the
  // target "Dice" (the waiting dice's centre); "[VQA: RESULT Roll] <values>"
  // once each roll's dice lie still showing it, "[VQA: RESULT Roll] <words>" for a message in
  // the result banner.
  static constexpr const char* kPromptLogChannel = "VQA";
  static constexpr const char* kPromptTerm = "GeneralInGame/Text/RollDice1";
  static constexpr const char* kVariantPromptTerm = "GeneralInGame/Text/RollDice3";
  // "Invalid roll! Roll again."
  static constexpr const char* kInvalidRollTerm = "GeneralInGame/Text/InvalidRoll";
  static constexpr float kInvalidRollMessageDuration = 1.0f;
  static constexpr const char* kDiceSound = "SFX_DiceWoosh";
  static constexpr const char* kMagnifyingGlassSound = "SFX_MagnifyingGlass";

  // The movement tutorial step of the mode; none for a mode without one.
  static std::optional<EFTUEStep> MovementTutorialStep(Data::EGameMode gameMode);

  RollDiceView() = default;
  RollDiceView(const RollDiceView& other);

  void SetParts(UI::Banner* rollPromptBanner, UI::Banner* rollResultBanner);
  UI::Banner* RollPromptBanner() const;
  UI::Banner* RollResultBanner() const;

  // Clears both banners, then listens to the dice controller the game view
  // has now and to the match's dispatchers.
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // The base flag; the followed dice accept a throw exactly while it is set.
  void SetInteractable(bool interactable) override;

  // The banner shows the text and is active exactly when it is not empty.
  void FEEDBACK_ShowRollPrompt(const std::string& text);
  void FEEDBACK_ShowRollResult(const std::string& text);

  // What the game view plays for an invalid throw: the message in the result
  // banner for one second, then the dice reset (for the local position when
  // the thrower is this device's player).
  Feedback::FeedbackPtr CreateInvalidRollFeedback(const std::string& playerId);

  Feedback::FeedbackPtr _OnShowRollDiceView(const std::string& playerId);
  Feedback::FeedbackPtr _OnHideRollDiceView();
  Feedback::FeedbackPtr _OnPresentDiceRollResult(const std::vector<int>& values);
  Feedback::FeedbackPtr _OnHideRollPrompt();
  void _OnStateTransitioned(const std::string& playerId, bool entered);
  void _OnDiceRollStartEvent();
  void _OnDiceRollEndEvent() {}
  void _OnInvalidRollEvent();

private:
  // The game view's dice controller; null without one.
  IDiceController* _Dice() const;
  bool _IsLocalPlayer(const std::string& playerId) const;
  Data::EGameMode _GameMode() const;
  void _FollowDice(bool follow);
  // Follows the game view's controller when it is not the followed one (the
  // dice were set up again since Init).
  void _RefreshDice();
  void _FollowDispatchers(bool follow);
  void _AnnouncePrompt();
  // The centre of the waiting dice on the window.
  PromptTargets::List _Targets() const;

protected:
  void Update() override;

private:

  Engine::Ref<UI::Banner> m_RollPromptBanner;
  Engine::Ref<UI::Banner> m_RollResultBanner;
  // The controller whose events the view listens to (a scene component).
  Engine::Ref<IDiceController> m_FollowedDice;
  std::string m_PromptText;
  PromptMarker m_Prompt{"Roll"};
};

}  // namespace Vesko::View
