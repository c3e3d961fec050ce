/*
 * Builds a two-seat match and a hand view on top of it, and takes both down again. The constructor
 * works in a fixed order: services and template, context, deck, hands, hand icon, and last the
 * view, whose Init then finds the match complete. The destructor cleans up the view before
 * destroying its objects. If no deck can be made, the constructor stops early and the object
 * pointers stay null.
 */
#include "HandViewTestSupport.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/match/hand/PlayerHandView.h"
#include "views/match/hand/PlayerHandViewTemplate.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"

namespace HandTesting {

using namespace Vesko;

namespace {
// The n-th suspect of the built content, which gives a seat its colour.
std::string Suspect(std::size_t n) {
  // An index past the end yields an empty id instead of reading outside the list.
  const auto suspects = UPlayersTesting::BuiltContent()->GetCategoryCards(DataStore::ECardCategory::Suspect);
  return n < suspects.size() ? suspects[n]->UniqueId : std::string();
}
}  // namespace

HandMatch::HandMatch(Engine::SceneObject* parent)
    : match({{"ada", Data::EPlayerType::Human, Suspect(0), "Ada"}, {"bo", Data::EPlayerType::Human, Suspect(1), "Bo"}},
            "ada") {
  Feedback::IPresentationServices::Install(services);
  templates.AddCardWidget();
  match.gameLogic.SetPlayerLogicType("ada", Logic::EPlayerLogicType::Human);
  match.gameLogic.SetPlayerLogicType("bo", Logic::EPlayerLogicType::Remote);
  match.context.SetEventDispatcher(&registry);
  match.context.SetLocalDataSystemLogic(&notes);

  const auto& store = *match.context.GetDataStore();
  // Takes up to three ids per category, so a full deck has nine cards.
  auto ids = [&](DataStore::ECardCategory category) {
    std::vector<std::string> out;
    for (const auto& card : store.GetCategoryCards(category))
      if (out.size() < 3) out.push_back(card->UniqueId);
    return out;
  };
  auto deck = Data::GameCardDeck::CreateFromIds(ids(DataStore::ECardCategory::Suspect),
                                                ids(DataStore::ECardCategory::Weapon),
                                                ids(DataStore::ECardCategory::Room));
  EXPECT_NE(deck, nullptr);
  // A fatal ASSERT cannot be used in a constructor, so the failure is recorded and the function
  // returns by hand.
  if (!deck) return;
  match.gameData->ACTION_SetCardDeck(deck);
  // ada: the first, third, fifth and seventh card of the deck; bo: the second and fourth.
  Data::GameCardSet ada, bo;
  // A card's id is a single bit: ada gets 1, 4, 16 and 64, bo gets 2 and 8, and 32 goes to
  // neither. Counting upwards keeps hand in ascending order.
  for (int bit = 0; bit < 7; ++bit) {
    const Data::GameCardId card(std::int64_t{1} << bit);
    if (bit % 2 == 0) {
      ada = ada.Add(card);
      hand.push_back(card);
    } else if (bit < 4) {
      bo = bo.Add(card);
    }
  }
  match.Player("ada").ACTION_SetCardHand(ada);
  match.Player("bo").ACTION_SetCardHand(bo);

  Engine::SceneObject* icon = Engine::SceneObject::Create("HandIcon", parent);
  auto* iconRect = icon->AddComponent<Engine::UI::RectTransform>();
  iconRect->SetSizeDelta({80.0f, 80.0f});
  iconRect->SetAnchoredPosition({-600.0f, -300.0f});
  indicator = icon->AddComponent<View::ViriSheetOwnerHandIndicator>();

  root = View::PlayerHandViewTemplate::Build(parent);
  view = root->GetComponent<View::PlayerHandView>();
  view->Init(match.context);
}

// Each pointer is checked because the constructor may have returned before setting it.
HandMatch::~HandMatch() {
  if (view) view->Cleanup();
  if (root) Engine::SceneObject::DestroyImmediate(root);
  if (indicator) Engine::SceneObject::DestroyImmediate(indicator->sceneObject());
  Feedback::IPresentationServices::Install(nullptr);
}

void HandMatch::UpdateNotes() { notes.Update(*match.localGameData, *match.gameData); }

}  // namespace HandTesting
