#pragma once
// One of the eight local-play set-up screens the lobby holds: on the main
// screen the gathering of the phones (the room code and the seats taken),
// then the theme and mode steps, which the primary phone decides; on a
// phone the choice of a name, the wait for the others (Play for the primary
// player), the theme and mode lists (the primary player) and the call to
// look at the main screen (everyone else). Each screen decides on every
// step change by itself whether it shows (the set-up screens' rule plus its
// own), and refreshes its elements on every lobby change.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/lobby/PreGameSetupView.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/VeskoInputField.h"

namespace Vesko::LocalPlay {

class LocalPlayStepScreen : public Lobby::PreGameSetupView {
public:
  enum class EKind {
    // The phone's.
    SelectUsername,
    ReadyForGameSetup,
    ThemeSelectionCompanionApp,
    GameModeSelectionCompanionApp,
    LookAtScreen,
    // The main screen's.
    GatherPreLocalPlayers,
    ThemeSelectionLocalPlay,
    GameModeSelectionLocalPlay,
  };
  static constexpr const char* kLogChannel = "LocalPlaySetup";
  static constexpr int kSeatMarkers = 6;
  static constexpr float kOpenSeatAlpha = 0.5f;
  static constexpr const char* kPending = "...";

  explicit LocalPlayStepScreen(EKind kind);

  // Its elements under root, hidden until a step shows it.
  void Build(Engine::SceneObject* root);
  EKind Kind() const { return m_Kind; }
  const char* Name() const;

  int GetPhaseItBelongsTo() const override;
  int GetFlowType() const override;
  bool ShouldShowNewStep(Data::EGameSetupStep newStep) const override;
  void FEEDBACK_UpdateElements(bool shouldShowNewStep) override;
  void FEEDBACK_RefreshLobby() override;
  void FEEDBACK_UpdateRoomCode(const std::string& newCode) override;
  // Binds to the match (null: unbinds) and shows what its step asks.
  void Bind(Logic::GameContext* gameContext);
  // The room is joined: the names are known.
  void OnNetworkConnected(bool success);
  // Once a frame: what the match's state asks of it now, should a step of
  // the lobby's presentation not have said it (a device whose presentation
  // is held back).
  void Update();
  // Whether the phone may step back while this screen shows.
  bool CanGoToPreviousStep() const;

  // [SECTION] What the rules decide, from the match (the tables' rows)
  // The seat markers: taken seats first, at full opacity, the rest at half.
  static std::vector<float> SeatMarkerAlphas(int takenSeats);
  // The phone's instruction while it waits: for the primary player its own,
  // for the others the primary player's name once it has one, else none.
  static std::string ReadyInstruction(bool primary, const std::string& primaryName);

  // [SECTION] Elements (tests and the window checks)
  Engine::SceneObject* WrapperObject() const { return m_Wrapper.get(); }
  Engine::UI::TextLabel* Text() const { return m_Text.get(); }
  Engine::UI::TextLabel* CodeLabel() const { return m_Code.get(); }
  UI::VeskoButton* PrimaryButton() const { return m_Primary.get(); }
  UI::VeskoButton* SecondaryButton() const { return m_Secondary.get(); }
  UI::VeskoInputField* NameField() const { return m_NameField.get(); }
  const std::vector<Engine::Ref<UI::VeskoButton>>& Choices() const { return m_Choices; }
  const std::vector<Engine::Ref<Engine::SceneObject>>& SeatMarkers() const { return m_SeatMarkers; }

private:
  bool _Phone() const;
  // The set-up screens' rule for this screen's steps and application.
  bool _StepRule(Data::EGameSetupStep step) const;
  const Data::PlayerData* _OwnSeat() const;
  const Data::PlayerData* _PrimarySeat() const;
  std::string _HostName() const;
  void _Dispatch(const std::function<void(Events::EventDispatcherRegistry&)>& raise) const;
  void _Refresh();
  void _LogPrompt() const;

  EKind m_Kind;
  bool m_NameSet = false;
  bool m_GuestNameFilled = false;
  std::string m_Prompt;
  Engine::Ref<Engine::UI::TextLabel> m_Text;
  Engine::Ref<Engine::UI::TextLabel> m_Code;
  Engine::Ref<UI::VeskoButton> m_Primary;
  Engine::Ref<UI::VeskoButton> m_Secondary;
  Engine::Ref<UI::VeskoInputField> m_NameField;
  std::vector<Engine::Ref<UI::VeskoButton>> m_Choices;
  std::vector<std::string> m_ChoiceIds;
  std::vector<Engine::Ref<Engine::SceneObject>> m_SeatMarkers;
};

}  // namespace Vesko::LocalPlay
