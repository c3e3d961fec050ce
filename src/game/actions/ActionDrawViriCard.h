#pragma once
// The draw of a viri card by the seat that rolled a 1 in Viri Cards mode.
// The originating device draws and records the card's id; every device,
// replays and loads included, removes that id from its own deck, so that no
// card comes up twice across devices until the deck is rebuilt. The
// consequences start the card's flow: a random card of a category shown to
// all, a card to choose, a player to name, a card from every hand, or a room
// for everyone.

#include <memory>
#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"
#include "game/state/TextLimits.h"

namespace Vesko::DataStore {
class ViriCard;
enum class EViriCardTarget;
}  // namespace Vesko::DataStore

namespace Vesko::Action {

class ActionDrawViriCard : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionDrawViriCard, Vesko")

  static constexpr const char* kLogChannel = "ActionDrawViriCard";

  ActionDrawViriCard();
  explicit ActionDrawViriCard(std::string playerId);
  ~ActionDrawViriCard() override;

  const std::string& DrawnViriCardId() const { return m_DrawnViriCardId; }
  const std::shared_ptr<DataStore::ViriCard>& DrawnViriCard() const { return m_DrawnViriCard; }

  // "{0} drew viri card with {1} target and {2} type"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // Another action's only, in Viri Cards mode; as recorded, a viri card of
  // the content that this device's deck still holds.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    Data::BoundedText(a, "m_DrawnViriCardId", m_DrawnViriCardId, Data::kMaxIdLength);
  }

  // The viri-card target a card category stands for; a category outside
  // Suspect, Weapon and Room is logged and read as Suspect.
  static DataStore::EViriCardTarget CategoryToTarget(int categoryId, const std::string& categoryName);

private:
  void _Draw(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore);
  void _RemoveDrawnFromDeck(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore);
  void _StartFlow(const Data::GameData& gameData);

  std::string m_DrawnViriCardId;
  std::shared_ptr<DataStore::ViriCard> m_DrawnViriCard;
};

}  // namespace Vesko::Action
