#pragma once
// One card of a viri-card flow revealed: to one seat (a neighbour's pick)
// or to everyone, from a seat's hand or from the envelope. Every device
// writes the same notes and knowledge; the originating device moves every
// seat on to viewing the outcome.

#include <cstdint>
#include <memory>
#include <string>

#include "game/actions/PlayerAction.h"

namespace Vesko::View {
class ViriSheetChanges;
}

namespace Vesko::Action {

class ActionShowCardForViriCard : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionShowCardForViriCard, Vesko")

  static constexpr const char* kLogChannel = "ActionShowCardForViriCard";

  ActionShowCardForViriCard();
  // holderId empty: the envelope; targetPlayer empty: everyone sees it.
  ActionShowCardForViriCard(std::string activePlayerId, std::int64_t cardId, std::string holderId,
                            std::string targetPlayer);
  ~ActionShowCardForViriCard() override;

  std::int64_t CardId() const { return m_CardId; }
  const std::string& HolderId() const { return m_HolderId; }
  const std::string& TargetPlayer() const { return m_TargetPlayer; }
  const View::ViriSheetChanges& Changes() const { return *m_ChangesDone; }

  // "{card} was revealed to {target or everyone} by {holder}"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // During a viri card: a deck card that its holder (none: the envelope)
  // holds, shown to one seat (from a hand only) or to everyone.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override;

private:
  std::int64_t m_CardId = 0;
  std::string m_HolderId;
  std::string m_TargetPlayer;
  std::string m_CardContent;
  std::shared_ptr<View::ViriSheetChanges> m_ChangesDone;
};

}  // namespace Vesko::Action
