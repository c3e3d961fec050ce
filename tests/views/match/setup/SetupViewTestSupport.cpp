/*
 * Builds in code the scene and match that the set-up view tests run against, in place of a loaded
 * scene. The SetupMatch constructor works in a fixed order: services and card template, the
 * context's dispatcher, deck and hands in the game data, then avatar frames, and last the Classic
 * view, which takes those frames. The destructor cleans up the views before it destroys the root
 * they hang under. BuildVariantView adds a second view to a finished SetupMatch and borrows its
 * root, context and frames, so that match must outlive the returned tree.
 */
#include "SetupViewTestSupport.h"

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/avatar/AvatarFrameViewTemplate.h"
#include "views/match/interaction/InteractionViewsTestSupport.h"
#include "views/match/setup/ClassicGameModeSetupView.h"
#include "views/match/setup/VariantGameModeSetupView.h"
#include "views/virisheet/ViriSheetOwnerHandIndicator.h"

namespace SetupTesting {

using namespace Vesko;

namespace {

// Reads the built content directly because it runs in SetupMatch's initialiser list, before the
// match and its data store exist. An index past the last suspect gives an empty id instead of
// reading out of range.
std::string Suspect(std::size_t n) {
  const auto suspects = UPlayersTesting::BuiltContent()->GetCategoryCards(DataStore::ECardCategory::Suspect);
  return n < suspects.size() ? suspects[n]->UniqueId : std::string();
}

}  // namespace

// The transform is fetched only after the RectTransform has been added, so the pointer handed out
// is the one the object has from then on. Names need not be unique: the slide locators below share
// theirs.
Engine::Transform* Locator(const std::string& name, Engine::SceneObject* parent, const Engine::Vector3& at) {
  auto* object = Engine::SceneObject::Create(name, parent);
  object->AddComponent<Engine::UI::RectTransform>();
  object->transform()->SetPosition(at);
  return object->transform();
}

SetupMatch::SetupMatch()
    : match({{"ada", Data::EPlayerType::Human, Suspect(0), "Ada"},
             {"bo", Data::EPlayerType::Human, Suspect(1), "Bo"},
             {"cy", Data::EPlayerType::Human, Suspect(2), "Cy"},
             {"di", Data::EPlayerType::Human, Suspect(3), "Di"}},
            "ada") {
  // Installed before any view is built, so sounds asked for during Init are recorded as well.
  Feedback::IPresentationServices::Install(services);
  templates.AddCardWidget();
  match.gameLogic.SetPlayerLogicType("ada", Logic::EPlayerLogicType::Human);
  for (const char* seat : {"bo", "cy", "di"}) match.gameLogic.SetPlayerLogicType(seat, Logic::EPlayerLogicType::Remote);
  match.context.SetEventDispatcher(&registry);

  const auto& store = *match.context.GetDataStore();
  // Takes the first count ids in store order. A shorter category gives all it has: five weapons
  // with a count of 6 yield five ids.
  auto ids = [&](DataStore::ECardCategory category, std::size_t count) {
    std::vector<std::string> out;
    for (const auto& card : store.GetCategoryCards(category))
      if (out.size() < count) out.push_back(card->UniqueId);
    return out;
  };
  auto deck = Data::GameCardDeck::CreateFromIds(ids(DataStore::ECardCategory::Suspect, 6),
                                                ids(DataStore::ECardCategory::Weapon, 6),
                                                ids(DataStore::ECardCategory::Room, 9));
  // A constructor cannot use the fatal ASSERT_ macros, so a missing deck is recorded here and the
  // next line leaves early. The view and cardContainer then stay null, frames stays empty and
  // deckSize stays 0.
  EXPECT_NE(deck, nullptr);
  if (!deck) return;
  match.gameData->ACTION_SetCardDeck(deck);
  Data::GameCardSet solution;
  // Add returns a new set rather than changing the old one, so its result has to be assigned back,
  // here and in the deal below.
  for (const auto& category : deck->Categories()) solution = solution.Add(category.CardSet.Lowest());
  match.gameData->ACTION_SetSolution(solution);
  std::vector<Data::GameCardSet> hands(4);
  std::size_t next = 0;
  // Deals one card at a time in seat order. With the full 21 cards, 3 go to the solution and 18
  // are dealt: ada and bo get 5 each, cy and di 4 each.
  for (const std::int64_t card : deck->CardSet().Subtract(solution).Unpack()) {
    hands[next % 4] = hands[next % 4].Add(Data::GameCardId(card));
    ++next;
  }
  for (int i = 0; i < 4; ++i) match.Player(kSeats[i]).ACTION_SetCardHand(hands[static_cast<std::size_t>(i)]);
  // Counts the solution cards too, so with a full deck it is 21 while the four hands add up to 18.
  deckSize = deck->CardSet().GetNumCards();

  root = Engine::SceneObject::Create("GameSetup");
  root->AddComponent<Engine::UI::RectTransform>();
  auto* canvas = root->AddComponent<Engine::UI::Canvas>();
  auto* indicatorObject = Engine::SceneObject::Create("HandIndicator", root);
  indicatorObject->AddComponent<Engine::UI::RectTransform>();
  indicatorObject->transform()->SetPosition({-600.0f, -300.0f, 0.0f});
  indicator = indicatorObject->AddComponent<View::ViriSheetOwnerHandIndicator>();

  auto* strip = Engine::SceneObject::Create("Strip", root);
  strip->AddComponent<Engine::UI::RectTransform>();
  // Frames are added in kSeats order, so frames[i] shows kSeats[i]. The x positions come out as
  // -450, -150, 150 and 450.
  for (int i = 0; i < 4; ++i) {
    Engine::SceneObject* frameObject = View::AvatarFrameViewTemplate::Build();
    frameObject->transform()->SetParent(strip->transform(), false);
    frameObject->transform()->SetPosition({-450.0f + 300.0f * static_cast<float>(i), 400.0f, 0.0f});
    auto* fanObject = Engine::SceneObject::Create("Fan", frameObject);
    fanObject->AddComponent<Engine::UI::RectTransform>();
    auto* fan = fanObject->AddComponent<InteractionTesting::ArcCurveLayout>();
    auto* frame = frameObject->GetComponent<View::AvatarFrameView>();
    // The fan is handed over before Init and Setup, so the frame already has its layout when it
    // takes on a player.
    frame->SetCardHandLayout(fan);
    frame->Init(match.context);
    frame->Setup(match.gameData->GetPlayerById(kSeats[i]));
    frames.push_back(frame);
  }

  auto* viewObject = Engine::SceneObject::Create("Classic", root);
  viewObject->AddComponent<Engine::UI::RectTransform>();
  cardContainer = Engine::SceneObject::Create("Cards", viewObject);
  cardContainer->AddComponent<Engine::UI::RectTransform>();
  auto* handObject = Engine::SceneObject::Create("Hand", viewObject);
  handObject->AddComponent<Engine::UI::RectTransform>();
  auto* hand = handObject->AddComponent<InteractionTesting::ArcCurveLayout>();
  view = viewObject->AddComponent<View::ClassicGameModeSetupView>();
  // The view's references are filled in by hand here, and all of them before the Init call that
  // ends the constructor.
  view->m_Canvas = canvas;
  view->m_CardContainer = cardContainer->transform();
  view->m_EnvelopeTransform = Locator("Envelope", viewObject, {0.0f, 0.0f, 0.0f});
  for (int i = 0; i < 3; ++i) {
    // Gives x = -400, 0 and 400. Start and end of the same index share their x, so each slide is a
    // straight climb of 900.
    const float x = -400.0f + 400.0f * static_cast<float>(i);
    view->m_SlideStartLocators.emplace_back(Locator("SlideStart", viewObject, {x, -900.0f, 0.0f}));
    view->m_SlideEndLocators.emplace_back(Locator("SlideEnd", viewObject, {x, 0.0f, 0.0f}));
  }
  view->m_CenterLocators.emplace_back(Locator("Center0", viewObject, {-300.0f, 0.0f, 0.0f}));
  view->m_CenterLocators.emplace_back(Locator("Center1", viewObject, {0.0f, 50.0f, 0.0f}));
  view->m_EnvelopeShowLocation = Locator("EnvelopeShow", viewObject, {700.0f, 0.0f, 0.0f});
  view->m_EnvelopeHideLocator = Locator("EnvelopeHide", viewObject, {1400.0f, 0.0f, 0.0f});
  view->m_PlayerHandLayout = static_cast<View::ICurveLayout*>(hand);
  for (auto* frame : frames) view->m_AvatarFrameViews.emplace_back(frame);
  view->Init(match.context);
}

SetupMatch::~SetupMatch() {
  // Null when the constructor left early for want of a deck. Only the Classic view is cleaned up
  // here; one made by BuildVariantView is left to its caller.
  if (view) view->Cleanup();
  for (auto* frame : frames) frame->Cleanup();
  Engine::Object::DestroyImmediate(root);
  // Uninstalled last, so the services are still there while the views clean up.
  Feedback::IPresentationServices::Install(nullptr);
}

// Reads the game data, not the widgets, so a test can compare it with what LiveCards finds on
// screen.
int SetupMatch::HandSize(const std::string& playerId) const {
  return match.Player(playerId).CardHand().GetNumCards();
}

int SetupMatch::LiveCards() const {
  int live = 0;
  for (int i = 0; i < cardContainer->transform()->childCount(); ++i) {
    Engine::SceneObject* child = cardContainer->transform()->GetChild(i)->sceneObject();
    // A child marked for destruction can still be listed under the container, so it is skipped:
    // five card widgets with two marked count as 3. Only direct children are looked at.
    if (!child->IsMarkedForDestroy() && child->GetComponent<View::SuggestionCardView>()) ++live;
  }
  return live;
}

// Needs a setup whose constructor ran to its end, since the root and frames come from it. The
// frames are shared with the Classic view, not copied, and Init comes last, once every reference
// is set.
VariantTree BuildVariantView(SetupMatch& setup) {
  VariantTree tree;
  auto* variantObject = Engine::SceneObject::Create("Variant", setup.root);
  variantObject->AddComponent<Engine::UI::RectTransform>();
  auto* prefab = Engine::SceneObject::Create("KeyToken", variantObject);
  prefab->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({60.0f, 60.0f});
  prefab->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color(0.95f, 0.75f, 0.2f, 1.0f));
  // The template is switched off and sits beside the Tokens container, not in it, so it is not
  // among the container's children.
  prefab->SetActive(false);
  auto* tokens = Engine::SceneObject::Create("Tokens", variantObject);
  tokens->AddComponent<Engine::UI::RectTransform>();
  auto* curveObject = Engine::SceneObject::Create("Curve", variantObject);
  curveObject->AddComponent<Engine::UI::RectTransform>();
  tree.curve = curveObject->AddComponent<InteractionTesting::ArcCurveLayout>();
  tree.view = variantObject->AddComponent<UI::VariantGameModeSetupView>();
  tree.view->m_KeyTokenPrefab = prefab;
  tree.view->m_TokenContainer = tokens->transform();
  tree.view->m_ShowLocator = Locator("Show", variantObject, {0.0f, 0.0f, 0.0f});
  tree.view->m_HideLocator = Locator("Hide", variantObject, {0.0f, -900.0f, 0.0f});
  tree.view->m_CurveLayout = static_cast<View::ICurveLayout*>(tree.curve);
  for (auto* frame : setup.frames) tree.view->m_AvatarFrameViews.emplace_back(frame);
  tree.view->Init(setup.match.context);
  return tree;
}

}  // namespace SetupTesting
