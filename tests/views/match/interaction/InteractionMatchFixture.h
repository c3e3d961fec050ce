/*
 * Builds a small, fully wired match before each test and takes it apart afterwards. SetUp installs
 * the recording services and the templates first, joins the event registry to the match's context,
 * then draws suspects, a weapon and a room from the content to form the deck, and only then loads
 * texts whose keys come from those very cards. Derived tests hang their views under root and drive
 * them through match, registry and the card ids kept here. The presentation services and the
 * localizer are reached through static calls, so what SetUp puts there must be undone in TearDown
 * or it would reach into the next test.
 */
#pragma once
// The fixture of the interaction view tests: a three-seat match (ada is
// this device's human, bo a remote human, cy a computer player) over a
// three-card deck of the built content, the match's registry, the in-game
// templates (card widget, accusation markers), English texts for the
// answers and the card names, and recording presentation services.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/localization/Localizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/EPlayerLogicType.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "tests/engine/localization/LocalizationTestSupport.h"
#include "tests/views/match/interaction/InteractionViewsTestSupport.h"
#include "views/support/ViewTemplateSupport.h"

namespace InteractionTesting {

// Base: the frame fixture of the step tests, or the render fixture for
// goldens.
template <class Base>
class InteractionMatchTestOn : public Base {
protected:
  // The seat order matters: SetUp uses the index into this list to pick each seat's suspect, and
  // it is the order in which match lists its players.
  static constexpr const char* kSeats[] = {"ada", "bo", "cy"};

  // The ASSERT macros return from this method at the first failure, which leaves the later
  // members, root among them, at their defaults.
  void SetUp() override {
    Base::SetUp();
    services = std::make_shared<RecordingServices>();
    Vesko::Feedback::IPresentationServices::Install(services);
    templates = std::make_unique<Testing::ViewTemplates>();
    templates->AddCardWidget();
    AddMarkerTemplates(*templates);
    // The context gets the address of the registry member, so tests that dispatch through registry
    // reach views that were initialised with this context.
    match.context.SetEventDispatcher(&registry);
    match.gameLogic.SetPlayerLogicType("ada", Vesko::Logic::EPlayerLogicType::Human);
    match.gameLogic.SetPlayerLogicType("bo", Vesko::Logic::EPlayerLogicType::Remote);
    match.gameLogic.SetPlayerLogicType("cy", Vesko::Logic::EPlayerLogicType::AI);

    const auto& dataStore = *match.context.GetDataStore();
    using Vesko::DataStore::ECardCategory;
    const auto suspects = dataStore.GetCategoryCards(ECardCategory::Suspect);
    // The loop below reads suspects 0 to 2, one for each seat, so fewer than three would run past
    // the end.
    ASSERT_GE(suspects.size(), 3u);
    // This is also the suspect ada plays, since her seat has index 0.
    suspect = suspects.front();
    for (int i = 0; i < 3; ++i)
      match.Player(kSeats[i]).ACTION_SetSuspectId(suspects[static_cast<std::size_t>(i)]->UniqueId, std::nullopt);
    weapon = dataStore.GetCategoryCards(ECardCategory::Weapon).front();
    room = dataStore.GetCategoryCards(ECardCategory::Room).front();
    // One id for each category gives a deck of three cards. The ids passed in are those of the
    // content, while replies are made of the deck's own game card ids, looked up below.
    deck = Vesko::Data::GameCardDeck::CreateFromIds({suspect->UniqueId}, {weapon->UniqueId}, {room->UniqueId});
    ASSERT_NE(deck, nullptr);
    match.gameData->ACTION_SetCardDeck(deck);
    suspectCard = deck->GetGameCardIdForCardId(suspect->UniqueId);
    weaponCard = deck->GetGameCardIdForCardId(weapon->UniqueId);
    roomCard = deck->GetGameCardIdForCardId(room->UniqueId);

    using Engine::Localization::Localizer;
    // Drops languages and terms an earlier test may have loaded, before this test's own are added.
    Localizer::Reset();
    Localizer::SetSystemLanguageCode(std::string("en-GB"));
    Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English (UK)", "code": "en-GB"}])j"));
    // The card names are filed under the LocKey of the cards drawn above, so the keys are spliced
    // into the JSON. With them a reply of the weapon card reads "Shown: Rope", the {0} replaced by
    // the card's name.
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"GeneralInGame/Text/AnswerPositive": "Shown: {0}",
                      "GeneralInGame/Text/AnswerPositiveVariant": "A card was shown",
                      "GeneralInGame/Text/AnswerNegative": "No card",
                      "GeneralInGame/Text/AnswerNegativeSeat": "{0} passes",
                      "GeneralInGame/Text/PassiveKeyQAnswer": "Asked about a card", ")j" +
                                                     weapon->LocKey + R"j(": "Rope", ")j" + room->LocKey +
                                                     R"j(": "Hall"})j"));
    // Comes after the language code, the storage, the language and the terms have been supplied.
    Localizer::Initialize();

    root = Engine::SceneObject::Create("Interaction");
    root->AddComponent<Engine::UI::RectTransform>();
  }
  // Runs after a SetUp that stopped early too, hence the check on root. The views under root go
  // first, while the templates, the texts and the services are still there, and the base fixture
  // goes last.
  void TearDown() override {
    if (root) Engine::DestroyImmediate(root);
    templates.reset();
    Engine::Localization::Localizer::Reset();
    Vesko::Feedback::IPresentationServices::Install(nullptr);
    Base::TearDown();
  }

  // The shared local-play board: no seat of its own, every seat remote.
  void BecomeSharedBoard() {
    // Nothing in the fixture switches back from this, so a test that needs both kinds of device
    // must run its ordinary cases first. Ada becomes remote as well, because with no local player
    // id no seat belongs to this device.
    match.gameData->ACTION_SetGameType(Vesko::Data::EGameType::LocalPlay);
    match.room->localPlayer = match.room->Add("board", 1, "Spectator");
    match.localGameData->SetLocalPlayerId(std::nullopt);
    match.gameLogic.SetPlayerLogicType("ada", Vesko::Logic::EPlayerLogicType::Remote);
  }

  // Add returns the enlarged set instead of changing the one it is called on, so its result has to
  // be assigned. An empty list gives the empty set, which stands for a pass.
  Vesko::Data::GameCardSet Set(std::initializer_list<Vesko::Data::GameCardId> cards) const {
    Vesko::Data::GameCardSet set;
    for (const auto card : cards) set = set.Add(card);
    return set;
  }

  UPlayersTesting::Match match{{{"ada", Vesko::Data::EPlayerType::Human, "", "Ada"},
                                {"bo", Vesko::Data::EPlayerType::Human, "", "Bo"},
                                {"cy", Vesko::Data::EPlayerType::AI, "", "Cy"}},
                               "ada"};
  Vesko::Events::EventDispatcherRegistry registry;
  std::shared_ptr<RecordingServices> services;
  std::unique_ptr<Testing::ViewTemplates> templates;
  std::shared_ptr<Vesko::DataStore::Card> suspect, weapon, room;
  std::shared_ptr<Vesko::Data::GameCardDeck> deck;
  // Ids within the deck, valid only together with the deck made in SetUp.
  Vesko::Data::GameCardId suspectCard, weaponCard, roomCard;
  Engine::SceneObject* root = nullptr;
};

using InteractionMatchTest = InteractionMatchTestOn<StepsTesting::FrameTest>;

}  // namespace InteractionTesting
