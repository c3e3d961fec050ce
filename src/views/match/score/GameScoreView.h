#pragma once
// The score screen at the end of a match: a banner naming the winner (or
// saying that the murderer got away) and one score entry per player, this
// device's player first and then on in play order. From here the player
// goes on to the comparison of the viri sheets or back to the main menu.
//
// On the shared board of a local-play match there is no comparison button:
// the main-menu button takes the board and every companion phone to the
// comparison, and a phone's own request (its ShowCompareViriSheet message)
// takes the board there as well. The board listens to the match's local-play
// link for those requests from Init to Cleanup only, so a view that was
// cleaned up hears nothing of a later match.

#include <map>
#include <string>
#include <utility>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "views/base/BaseView.h"

namespace Engine {
class Sprite;
}
namespace Vesko::Data {
class PlayerData;
}
namespace Engine::UI {
class RectTransform;
}
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::View {

class IAccusationOutcomeBanner;
class PlayerAvatarScoreView;

class GameScoreView : public Engine::Cloneable<GameScoreView, BaseView> {
public:
  static constexpr const char* kLogChannel = "GameScoreView";
  static constexpr const char* kFoundMurdererTerm = "GeneralInGame/Text/FoundMurderer";
  static constexpr const char* kMurdererGotAwayTerm = "GeneralInGame/Text/MurdererGotAway";
  static constexpr const char* kScoreSound = "SFX_Score";
  static constexpr const char* kContextTag = "ingame";
  static constexpr const char* kSuspectPortraitVariation = "Avatar";
  // The score of a player the scoring never reached.
  static constexpr const char* kNoScore = "-";

  // A player's final score as text ("-" without an entry) and whether they won.
  static std::pair<std::string, bool> ScoreOf(const std::string& playerId);
  // The "Avatar" picture of the seat's suspect; null without one.
  static std::shared_ptr<Engine::Sprite> SuspectPortrait(const Logic::GameContext& context, const Data::PlayerData& player);

  GameScoreView() = default;
  GameScoreView(const GameScoreView& other);

  struct Parts {
    // Not owned (a widget of the view's tree).
    IAccusationOutcomeBanner* infoBanner = nullptr;
    Engine::UI::RectTransform* playerScoreContainer = nullptr;
    UI::VeskoButton* compareViriSheetButton = nullptr;
    UI::VeskoButton* mainMenuButton = nullptr;
    // Kept outside the container: the clean-up empties the container.
    PlayerAvatarScoreView* playerAvatarScoreViewPrefab = nullptr;
  };
  void SetParts(const Parts& parts);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  // Presentation handlers.
  Feedback::FeedbackPtr OnSetupGameScore(const std::string& winnerId);
  Feedback::FeedbackPtr OnShowGameScore();
  Feedback::FeedbackPtr _OnPlayerScoreUpdated(const std::string& playerId);
  // Seat-state handlers: the view's object off while the comparison shows,
  // on again back at the scores (the Visible flag stays).
  void OnGoToCompareViriSheetScreen();
  void OnGoToScoreScreen();

  // winnerId empty: nobody won.
  void SetupView(const std::string& winnerId);
  void SetupBanner(const std::string& winnerId);
  void _SetupPlayers();

  void OnCompareViriSheetButtonClicked();
  void OnMainButtonClicked();
  // The shared local-play board's main-menu button: the board goes to the
  // comparison and tells every companion phone to go too.
  void CancelWaitingForRemoteInputGoToViriSheet();
  void NetworkMessageReceived(const Network::RemoteFeedbackEventPtr& event);
  void FEEDBACK_LocalPlayRemoteGoToCompareViriSheetScreen();

  // The entry of that player; null when none was made.
  PlayerAvatarScoreView* Entry(const std::string& playerId) const;
  std::size_t EntryCount() const { return m_PlayerAvatarScoreViews.size(); }
  UI::VeskoButton* CompareViriSheetButton() const;
  UI::VeskoButton* MainMenuButton() const;
  Engine::UI::RectTransform* PlayerScoreContainer() const;
  // Whether this view listens to a local-play link now.
  bool ListensToLocalPlay() const { return m_LocalPlayNetworkHandler != nullptr; }

private:
  bool _IsSharedLocalPlayBoard() const;
  bool _IsLocalPlay() const;
  void _Subscribe(bool subscribe);
  void _WireButtons();
  void _UnwireButtons();
  void _StopListeningToLocalPlay();

  Engine::Ref<IAccusationOutcomeBanner> m_InfoBanner;
  Engine::Ref<Engine::UI::RectTransform> m_PlayerScoreContainer;
  Engine::Ref<UI::VeskoButton> m_CompareViriSheetButton;
  Engine::Ref<UI::VeskoButton> m_MainMenuButton;
  Engine::Ref<PlayerAvatarScoreView> m_PlayerAvatarScoreViewPrefab;
  std::map<std::string, Engine::Ref<PlayerAvatarScoreView>> m_PlayerAvatarScoreViews;
  // The shared local-play board's link, held from Init to Cleanup; not owned.
  Network::LocalPlayNetworkHandler* m_LocalPlayNetworkHandler = nullptr;
  Engine::ListenerId m_NetworkListener = 0;
  Engine::ListenerId m_CompareListener = 0;
  Engine::ListenerId m_MainMenuListener = 0;
};

}  // namespace Vesko::View
