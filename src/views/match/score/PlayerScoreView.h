#pragma once
// The personal score sheet shown at the end of a match: the arrest
// photograph as a polaroid with a caption on how the case ended, the
// envelope's three cards ticked or crossed for whether the player had them
// right, a stamp for the accusation outcome and the three numbers of the
// player's score from the score register. On the main screen the sheet
// flies in from a magnified, tilted pose; on a local-play phone it shows
// without the photograph, and the primary phone's buttons move the main
// screen through the game score, the comparison of sheets and the case
// files.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/TextureRef.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Engine::UI {
class Canvas;
class Image;
}  // namespace Engine::UI
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Feedback::Settings {
class EndGameFeedbackSettings;
}
namespace Vesko::UI {
class VeskoButton;
}
namespace Vesko::Network {
struct RemoteFeedbackEvent;
}

namespace Vesko::View {

class PhotographerController;
class PlayerScoreContentView;

class PlayerScoreView : public Engine::Cloneable<PlayerScoreView, BaseView> {
public:
  static constexpr const char* kLogChannel = "PlayerScoreView";
  static constexpr const char* kSurrenderedTerm = "GeneralInGame/Text/Surrendered";
  static constexpr const char* kFoundMurdererTerm = "GeneralInGame/Text/FoundMurderer";
  static constexpr const char* kMurdererGotAwayTerm = "GeneralInGame/Text/MurdererGotAway";
  static constexpr const char* kCorrectAccusationTerm = "GeneralInGame/Text/CorrectAccusation";
  static constexpr const char* kIncorrectAccusationTerm = "GeneralInGame/Text/IncorrectAccusation";
  static constexpr const char* kNoAccusationTerm = "GeneralInGame/Text/NoAccusation";
  static constexpr const char* kMurderCardsTerm = "GeneralInGame/Text/MurderCards";
  static constexpr const char* kConfirmTerm = "Buttons/Button/Confirm";
  static constexpr const char* kQuitTerm = "Buttons/Button/Quit";
  static constexpr const char* kBackTerm = "Buttons/Button/Back";
  static constexpr float kCompanionTravelTime = 0.1f;
  static constexpr float kHideWait = 0.5f;

  enum class ELocalPlayScoreStep { GameScore = 0, CompareViriSheet = 1, CaseFile = 2, Passive = 3 };

  PlayerScoreView() = default;
  PlayerScoreView(const PlayerScoreView& other);
  ~PlayerScoreView() override;

  // Hidden from the start.
  void Awake() override;
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  // The timings and stamp colours; unset, the shipped settings (or their defaults).
  void SetSettings(std::shared_ptr<const Feedback::Settings::EndGameFeedbackSettings> settings);
  const Feedback::Settings::EndGameFeedbackSettings& EndGameSettings() const;

  void SetPolaroidSprite(const Engine::TextureRef& texture);
  void _OnConfirmReadyButtonPressed();
  void QuitGame();

  Feedback::FeedbackPtr ConstructShowFeedback(const std::string& playerId, bool correctAccusation);
  Feedback::FeedbackPtr ConstructCompanionAppShowFeedback(const std::string& playerId, bool correctAccusation);
  Feedback::FeedbackPtr ConstructFadeToFeedback();
  Feedback::FeedbackPtr ConstructHideFeedback();
  Feedback::FeedbackPtr OnPrimaryPlayerChanged(bool isPrimary);

  // Fills the sheet for the player from the last accusation, the score
  // register and the player's notes; nothing without an accusation.
  void _Setup(const std::string& playerId);
  void SetInitialElementsPosition(const Feedback::Settings::EndGameFeedbackSettings& settings);

  void DeduceLocalPlayScoreState();
  void ChangeLocalPlayScoreStep(ELocalPlayScoreStep step);
  void OnNetworkMessageReceived(const std::shared_ptr<const Network::RemoteFeedbackEvent>& remoteEvent);
  void LocalPlayGoToCompareViriSheets();
  void LocalPlayGoToCaseFilesMenu();
  void LocalPlayGoToGameScore();
  std::optional<ELocalPlayScoreStep> LocalPlayScoreStep() const { return m_LocalPlayStep; }

  // The card identified for each category (-1: none), and how many of them
  // were the envelope's, from the last fill.
  const std::vector<int>& IdentifiedCards() const { return m_IdentifiedCards; }
  int MurderCardMatches() const { return m_MurderCardMatches; }

  // Set in the scene.
  Engine::Ref<PlayerScoreContentView> m_InstantiatedContent;
  Engine::Ref<UI::VeskoButton> m_ExitButton;
  Engine::Ref<UI::VeskoButton> m_ContinueButton;
  Engine::Ref<UI::VeskoButton> m_LocalPlayBackButton;
  Engine::Ref<Engine::UI::Canvas> m_Canvas;
  Engine::Ref<Engine::UI::Image> m_Shadow;

private:
  // Envelope-column ticks of the player: the identified card per category
  // (automatic notes read first, then the player's own).
  std::vector<int> _IdentifiedCardsFromNotes(const std::string& playerId) const;
  void _SetupMurderCards(const std::string& playerId, bool madeAccusation, const std::string& cardBack);
  void _SetupEnvelopeCards(const std::string& cardBack);
  void _HideButtons();
  void _SetExitListener(std::function<void()> listener);
  void _SendToMainScreen(int situation);
  void _StopListening();

  Engine::ListenerId m_PhotographListener = 0;
  Engine::ListenerId m_ContinueListener = 0;
  Engine::ListenerId m_BackListener = 0;
  Engine::ListenerId m_NetworkListener = 0;
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
  std::shared_ptr<const Feedback::Settings::EndGameFeedbackSettings> m_Settings;
  std::optional<ELocalPlayScoreStep> m_LocalPlayStep;
  bool m_ListensToLocalPlay = false;
  std::vector<int> m_IdentifiedCards;
  int m_MurderCardMatches = 0;
};

}  // namespace Vesko::View
