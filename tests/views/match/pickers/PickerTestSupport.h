#pragma once
// The pickers' tests share a small match over the built content: seats ada
// (this device, human) and bo (human), a Harrowmere deck with three
// suspects, ada's turn (SetUpMatch), sounds recorded, and the card option
// template served to the view factory.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/board/GameBoard.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IPresentationServices.h"
#include "game/logic/EPlayerLogicType.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "views/match/pickers/PlayerOptionView.h"
#include "views/match/pickers/SuggestionCardOptionViewTemplate.h"
#include "views/support/ViewTemplateSupport.h"
#include "views/support/RecordingSounds.h"

namespace PickerTesting {

using namespace Vesko;

// A player option with its name label and selection mark, as the template
// "PlayerOptionView" serves it.
inline Engine::SceneObject* BuildPlayerOption() {
  auto* object = Engine::SceneObject::Create("PlayerOptionView");
  object->AddComponent<Engine::UI::RectTransform>();
  auto* labelObject = Engine::SceneObject::Create("Name", object);
  labelObject->AddComponent<Engine::UI::RectTransform>();
  auto* label = labelObject->AddComponent<Engine::UI::TextLabel>();
  auto* selected = Engine::SceneObject::Create("Selected", object);
  selected->AddComponent<Engine::UI::RectTransform>();
  object->AddComponent<View::PlayerOptionView>()->SetParts(label, selected);
  return object;
}

// Only the sounds are listened to.
using SoundServices = Testing::RecordingSounds;

// The pickers' match: a Harrowmere deck with the content's first three
// suspects, ada's turn, both seats human. Null (with a failure) when the
// content lacks the board.
inline std::shared_ptr<Data::GameCardDeck> SetUpMatch(UPlayersTesting::Match& match) {
  const auto* dataStore = match.context.GetDataStore();
  std::vector<std::string> suspects;
  for (const auto& card : dataStore->GetCategoryCards(DataStore::ECardCategory::Suspect))
    if (suspects.size() < 3) suspects.push_back(card->UniqueId);
  auto deck = Data::GameCardDeck::Create(*dataStore, "Harrowmere", suspects);
  EXPECT_NE(deck, nullptr);
  if (!deck) return nullptr;
  match.gameData->ACTION_SetCardDeck(deck);
  EXPECT_TRUE(match.gameData->ACTION_SetPlayOrder({0, 1}));
  EXPECT_TRUE(match.gameData->ACTION_SetCurrentPlayOrderIndex(0));
  match.gameLogic.SetPlayerLogicType("ada", Logic::EPlayerLogicType::Human);
  match.gameLogic.SetPlayerLogicType("bo", Logic::EPlayerLogicType::Human);
  return deck;
}

// Puts ada in the board's first room; returns that room's card (the empty
// card, with a failure, when the board or the deck lacks it).
inline Data::GameCardId PlaceInFirstRoom(UPlayersTesting::Match& match, const Data::GameCardDeck& deck) {
  auto board = match.context.GetDataStore()->GetGameBoardById("Harrowmere");
  EXPECT_TRUE(board && !board->Locations().empty());
  if (!board || board->Locations().empty()) return Data::GameCardId();
  const GameBoard::Location* room = board->Locations().front();
  match.Player("ada").ACTION_SetBoardPosition(*room->Spaces.begin());
  const Data::GameCardId roomCard = deck.GetGameCardIdForCardId(room->CardId);
  EXPECT_NE(roomCard.Value(), 0);
  return roomCard;
}

class PickerTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    services = std::make_shared<SoundServices>();
    Feedback::IPresentationServices::Install(services);
    templates = std::make_unique<Testing::ViewTemplates>();
    templates->Add(View::SuggestionCardOptionViewTemplate::kTemplateName,
                   &View::SuggestionCardOptionViewTemplate::Build);
    dataStore = match.context.GetDataStorePtr();
    ASSERT_NE(dataStore, nullptr);
    deck = SetUpMatch(match);
    ASSERT_NE(deck, nullptr);
    root = Engine::SceneObject::Create("Pickers");
    root->AddComponent<Engine::UI::RectTransform>();
  }
  void TearDown() override {
    Engine::SceneObject::DestroyImmediate(root);
    templates.reset();
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  const Data::GameCardDeck::Category& Category(DataStore::ECardCategory id) const { return *deck->GetCategory(id); }
  // The category's cards, lowest first.
  std::vector<Data::GameCardId> Cards(DataStore::ECardCategory id) const {
    std::vector<Data::GameCardId> cards;
    for (std::int64_t value : Category(id).CardSet.Unpack()) cards.emplace_back(value);
    return cards;
  }

  std::shared_ptr<SoundServices> services;
  std::unique_ptr<Testing::ViewTemplates> templates;
  std::shared_ptr<const DataStore::VeskoDataStore> dataStore;
  std::shared_ptr<Data::GameCardDeck> deck;
  Engine::SceneObject* root = nullptr;
  UPlayersTesting::Match match{
      {{"ada", Data::EPlayerType::Human, "", "Ada"}, {"bo", Data::EPlayerType::Human, "", "Bo"}}, "ada"};
};

}  // namespace PickerTesting
