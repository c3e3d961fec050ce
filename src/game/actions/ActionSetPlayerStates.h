#pragma once
// The seat-state actions: one class per target state, each telling that the
// seat now waits for the input that state stands for. The state is fixed by
// the class: a received copy that names another state is brought back to
// its class's own. SeatStateActionTable() lists the family once, with the
// actions that create each member, and is what the tests hold the seat
// controllers' catalogue against.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/Archive.h"
#include "game/actions/ActionSetPlayerState.h"

namespace Vesko::Action {

// [SECTION] The common shape
template <Players::EPlayerState State>
class FixedSeatStateAction : public ActionSetPlayerState {
public:
  static constexpr Players::EPlayerState kState = State;
  FixedSeatStateAction() : ActionSetPlayerState(std::string(), State) {}
  explicit FixedSeatStateAction(std::string playerId) : ActionSetPlayerState(std::move(playerId), State) {}

  void Reflect(Engine::Json::Archive& a) override {
    ActionSetPlayerState::Reflect(a);
    if (a.IsReading()) m_PlayerState = State;
  }
};

// A member whose presentation is the debug step and its own dispatcher.
#define VESKO_SEAT_STATE_ACTION(NAME, NAMESPACE_TEXT, STATE)                                           \
  class NAME : public FixedSeatStateAction<Players::EPlayerState::STATE> {                           \
  public:                                                                                             \
    ENGINE_JSON_TYPE(NAMESPACE_TEXT "." #NAME ", Vesko")                                              \
    using FixedSeatStateAction::FixedSeatStateAction;                                                 \
    std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;    \
  };

// A member a seat or the match flow also registers as a root, when
// _CheckAsRoot allows it.
#define VESKO_ROOT_SEAT_STATE_ACTION(NAME, NAMESPACE_TEXT, STATE)                                      \
  class NAME : public FixedSeatStateAction<Players::EPlayerState::STATE> {                           \
  public:                                                                                             \
    ENGINE_JSON_TYPE(NAMESPACE_TEXT "." #NAME ", Vesko")                                              \
    using FixedSeatStateAction::FixedSeatStateAction;                                                 \
    std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;    \
                                                                                                      \
  protected:                                                                                          \
    std::string _CheckAsRoot(const CheckScope& scope) const override;                                 \
  };

// [SECTION] Board phase
// Presented only by stopping the front end's music.
class ActionSetPlayerState_EnterBoardFromLobby
    : public FixedSeatStateAction<Players::EPlayerState::EnterBoardFromLobby> {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetPlayerState_EnterBoardFromLobby, Vesko")
  using FixedSeatStateAction::FixedSeatStateAction;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
};

// Also counts the seat's turn, on every device.
class ActionSetPlayerState_RollDice : public FixedSeatStateAction<Players::EPlayerState::RollDice> {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetPlayerState_RollDice, Vesko")
  using FixedSeatStateAction::FixedSeatStateAction;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
};

VESKO_SEAT_STATE_ACTION(ActionSetPlayerState_Move, "Vesko.Action", Move)
VESKO_SEAT_STATE_ACTION(ActionSetPlayerState_PickSuggestion, "Vesko.Action", PickSuggestion)
// As a root: the turn seat's own choice (back from the accusation, or
// no accusation), or the master's once every seat is ready and the turn
// seat's next state is this one.
VESKO_ROOT_SEAT_STATE_ACTION(ActionSetPlayerState_PickTurnEndOption, "Vesko.Action", PickTurnEndOption)
// As a root: the turn seat, from its turn-end choice.
VESKO_ROOT_SEAT_STATE_ACTION(ActionSetPlayerState_PickAccusation, "Vesko.Action", PickAccusation)
// As a root: the master's, once every seat is ready and the turn seat's
// next state is this one.
VESKO_ROOT_SEAT_STATE_ACTION(ActionSetPlayerState_PickFollowUpQuestion, "Vesko.Action", PickFollowUpQuestion)
// As a root: the turn seat, out after a wrong accusation, asks each other
// seat to confirm.
VESKO_ROOT_SEAT_STATE_ACTION(ActionSetPlayerState_ConfirmReady, "Vesko.Action", ConfirmReady)

// Carries what the turn seat does once every seat is ready; Idle leaves the
// seat's stored next state alone, so the other seats' confirmations do not
// overwrite what the turn seat's suggestion or accusation stored. As a
// root: the seat's own, from a confirmation, its turn-end choice, a
// declined key question or the step after a wrong accusation.
class ActionSetPlayerState_Ready : public FixedSeatStateAction<Players::EPlayerState::Ready> {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetPlayerState_Ready, Vesko")
  ActionSetPlayerState_Ready() = default;
  explicit ActionSetPlayerState_Ready(std::string playerId) : FixedSeatStateAction(std::move(playerId)) {}
  ActionSetPlayerState_Ready(std::string playerId, Players::EPlayerState nextState)
      : FixedSeatStateAction(std::move(playerId)), m_NextState(nextState) {}
  Players::EPlayerState NextState() const { return m_NextState; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    FixedSeatStateAction::Reflect(a);
    a("m_NextState", m_NextState);
  }

protected:
  std::string _CheckAsRoot(const CheckScope& scope) const override;
  // The next state is a seat state.
  std::string _CheckFields(const CheckScope& scope) const override;

private:
  Players::EPlayerState m_NextState = Players::EPlayerState::Idle;
};

VESKO_SEAT_STATE_ACTION(ActionSetPlayerState_PickSuggestionReply, "Vesko.Action", PickSuggestionReply)

// [SECTION] Viri cards
VESKO_SEAT_STATE_ACTION(ActionSetPlayerState_ViriCardPickPlayer, "Vesko.Action", ViriCardPickPlayer)

class ActionSetPlayerState_ViriCardPickCard : public FixedSeatStateAction<Players::EPlayerState::ViriCardPickCard> {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetPlayerState_ViriCardPickCard, Vesko")
  ActionSetPlayerState_ViriCardPickCard() = default;
  explicit ActionSetPlayerState_ViriCardPickCard(std::string playerId) : FixedSeatStateAction(std::move(playerId)) {}
  // categoryId: "Suspect", "Weapon", "Location", or empty for the seat's own hand.
  ActionSetPlayerState_ViriCardPickCard(std::string playerId, std::string categoryId)
      : FixedSeatStateAction(std::move(playerId)), m_CategoryId(std::move(categoryId)) {}
  const std::string& CategoryId() const { return m_CategoryId; }
  std::int64_t PreDeterminedCardId() const { return m_PreDeterminedCardId; }
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    FixedSeatStateAction::Reflect(a);
    a("m_CategoryId", m_CategoryId);
    a("m_PreDeterminedCardId", m_PreDeterminedCardId);
  }

protected:
  // The category is a card category or empty; the card none or one of the deck.
  std::string _CheckFields(const CheckScope& scope) const override;

private:
  std::string m_CategoryId;
  std::int64_t m_PreDeterminedCardId = 0;
};

VESKO_SEAT_STATE_ACTION(ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard, "Vesko.Action",
                        WaitForAllPlayersToPickLocationOrCardForViriCard)
// As a root: the seat has seen the outcome of the viri card.
VESKO_ROOT_SEAT_STATE_ACTION(ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences, "Vesko.Action",
                             WaitForAllPlayersToViewViriCardsConsequences)
VESKO_SEAT_STATE_ACTION(ActionSetPlayerState_ViriCardPickLocation, "Vesko.Action", ViriCardPickLocation)
VESKO_SEAT_STATE_ACTION(ActionSetPlayerState_ViewViriCardsConsequences, "Vesko.Action", ViewViriCardsConsequences)

class ActionSetPlayerState_ViriCardRespond : public FixedSeatStateAction<Players::EPlayerState::ViriCardRespond> {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetPlayerState_ViriCardRespond, Vesko")
  // The responder chooses any card of its hand.
  static constexpr std::int64_t kAnyCard = -1;
  ActionSetPlayerState_ViriCardRespond() = default;
  explicit ActionSetPlayerState_ViriCardRespond(std::string playerId) : FixedSeatStateAction(std::move(playerId)) {}
  ActionSetPlayerState_ViriCardRespond(std::string playerId, std::int64_t cardToReveal)
      : FixedSeatStateAction(std::move(playerId)), m_CardToReveal(cardToReveal) {}
  std::int64_t CardToReveal() const { return m_CardToReveal; }
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    FixedSeatStateAction::Reflect(a);
    a("m_CardToReveal", m_CardToReveal);
  }

protected:
  // As a root: the turn seat, picking the seat that shows it a card.
  std::string _CheckAsRoot(const CheckScope& scope) const override;
  // Any card, or one of the responder's hand.
  std::string _CheckFields(const CheckScope& scope) const override;

private:
  std::int64_t m_CardToReveal = kAnyCard;
};

// Presented by its dispatch step alone.
class ActionSetPlayerState_DecideOnPostWrongAccusationFlow
    : public FixedSeatStateAction<Players::EPlayerState::DecideOnPostWrongAccusationFlow> {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetPlayerState_DecideOnPostWrongAccusationFlow, Vesko")
  using FixedSeatStateAction::FixedSeatStateAction;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
};

#undef VESKO_SEAT_STATE_ACTION
#undef VESKO_ROOT_SEAT_STATE_ACTION

}  // namespace Vesko::Action

// [SECTION] Post-game
namespace Vesko::Action::PostGameAnalysis {

// Presented by its dispatch step alone.
class ActionSetPlayerState_EnterPostGameAnalysisPhase
    : public FixedSeatStateAction<Players::EPlayerState::EnterPostGameAnalysis> {
public:
  ENGINE_JSON_TYPE("Vesko.Action.PostGameAnalysis.ActionSetPlayerState_EnterPostGameAnalysisPhase, Vesko")
  using FixedSeatStateAction::FixedSeatStateAction;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
};

// The debug step only (no dispatcher of its own).
class ActionSetPlayerState_SendViriSheetNotes : public FixedSeatStateAction<Players::EPlayerState::SendViriSheetNotes> {
public:
  ENGINE_JSON_TYPE("Vesko.Action.PostGameAnalysis.ActionSetPlayerState_SendViriSheetNotes, Vesko")
  using FixedSeatStateAction::FixedSeatStateAction;
};

// Presented by its dispatch step alone.
class ActionSetPlayerState_CompareViriSheetNotes
    : public FixedSeatStateAction<Players::EPlayerState::CompareViriSheetNotes> {
public:
  ENGINE_JSON_TYPE("Vesko.Action.PostGameAnalysis.ActionSetPlayerState_CompareViriSheetNotes, Vesko")
  using FixedSeatStateAction::FixedSeatStateAction;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
};

}  // namespace Vesko::Action::PostGameAnalysis

namespace Vesko::Action {

// [SECTION] The table
struct SeatStateActionInfo {
  // The class's type name without the module.
  std::string TypeName;
  Players::EPlayerState State;
  // The class with its defaults for the seat.
  std::function<BaseAction::Ptr(const std::string& playerId)> Make;
  // The classes of the actions that create it as a consequence (the flow
  // logic and the seat states create some members too).
  std::vector<std::string> CreatedBy;
};

// One entry per member, in state order.
const std::vector<SeatStateActionInfo>& SeatStateActionTable();
// Null when no member sets the state (Idle and the lobby states).
const SeatStateActionInfo* FindSeatStateAction(Players::EPlayerState state);
void RegisterSeatStateActionTypes();

}  // namespace Vesko::Action
