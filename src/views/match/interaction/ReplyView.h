#pragma once
// The answer of an exchange: the answering player's name banner, a text
// and the answer's sound, and the card shown - only on a device that is a
// party to the exchange (it presents the asker or the answerer as a local
// human; on the shared local-play board only for a viri card). Where the
// answer comes from another device, "..." stands for at least half a
// second before it (not in the Variant mode, whose answers are instant).

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardSet.h"
#include "views/base/BaseView.h"

namespace Engine {
class Transform;
}
namespace Vesko::UI {
class Banner;
}

namespace Vesko::View {

class SuggestionCardView;

class ReplyView : public Engine::Cloneable<ReplyView, BaseView> {
public:
  static constexpr const char* kLogChannel = "ReplyView";
  static constexpr float kWaitDuration = 0.5f;
  static constexpr const char* kWaitText = "...";
  static constexpr const char* kPassiveKeyQuestionTerm = "GeneralInGame/Text/PassiveKeyQAnswer";
  static constexpr const char* kPositiveVariantTerm = "GeneralInGame/Text/AnswerPositiveVariant";
  static constexpr const char* kPositiveTerm = "GeneralInGame/Text/AnswerPositive";
  static constexpr const char* kNegativeTerm = "GeneralInGame/Text/AnswerNegative";
  // One seat of a suggestion's round passes while a later one may still answer.
  static constexpr const char* kSeatPassesTerm = "GeneralInGame/Text/AnswerNegativeSeat";
  static constexpr const char* kPositiveSound = "SFX_SuggestionPositive";
  static constexpr const char* kNegativeSound = "SFX_SuggestionNegative";
  // The reply that stands for an answer still being chosen: every bit set,
  // which is not empty and holds no card to show.
  static constexpr Data::GameCardSet kPlaceholderReply{-1};

  void SetParts(Engine::Transform* cardContainer, UI::Banner* infoBanner, UI::Banner* playerNameBanner);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  Feedback::FeedbackPtr _OnShowPassivePlayerReply(const std::string& activePlayerId, const std::string& passivePlayerId,
                                                  EInteractionType interactionType, Data::GameCardSet reply);
  Feedback::FeedbackPtr _OnHidePassivePlayerReply();

  // Called by the reply steps.
  void FEEDBACK_SetupView(const std::string& activePlayerId, const std::string& passivePlayerId,
                          EInteractionType interactionType, Data::GameCardSet reply);
  // Plays the queued sounds and empties the queue.
  void FEEDBACK_PlayReplySound();
  // Forgets the type and disposes of the card views.
  void FEEDBACK_ResetView();

  EInteractionType InteractionType() const { return m_InteractionType; }
  std::vector<SuggestionCardView*> SuggestionCardViews() const;
  const std::vector<std::string>& NextSoundsToPlay() const { return m_NextSoundsToPlay; }
  Engine::Transform* CardContainer() const;
  UI::Banner* InfoBanner() const;
  UI::Banner* PlayerNameBanner() const;

private:
  // Whether this device may see the card of the exchange.
  // Whether the seat answering the asker's suggestion is the last one asked
  // (the next in play order is the asker): its pass means no one answered.
  // True when the play order does not say.
  bool _IsLastToAnswer(const std::string& activePlayerId, const std::string& passivePlayerId) const;
  bool _IsParty(const std::string& activePlayerId, const std::string& passivePlayerId,
                EInteractionType interactionType) const;

  Engine::Ref<Engine::Transform> m_CardContainer;
  Engine::Ref<UI::Banner> m_InfoBanner;
  Engine::Ref<UI::Banner> m_PlayerNameBanner;
  EInteractionType m_InteractionType = EInteractionType::None;
  std::vector<Engine::Ref<SuggestionCardView>> m_SuggestionCardViews;
  std::vector<std::string> m_NextSoundsToPlay;
};

}  // namespace Vesko::View
