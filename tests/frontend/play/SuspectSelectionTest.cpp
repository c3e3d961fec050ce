// The suspect selection of a lobby seat over the build's content, on the
// real menu manager: the used marks and the shared-colour warning, the
// token list (live previews, the locked token refused, the new marks
// cleared with a save per token), what a pick raises and stores, the
// computer seat's label, and the sections' heights.

#include <gtest/gtest.h>

#include <cmath>

#include "core/storage/PersistentStorage.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/suspects/SuspectSelectionScreen.h"
#include "frontend/suspects/TokenRules.h"
#include "game/content/Token.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "support/TestSupport.h"
#include "tests/frontend/play/PlayTestSupport.h"

namespace {

using namespace PlayTesting;
using Vesko::Data::EPlayerType;
using Vesko::Suspects::SuspectSelectionScreen;
using Vesko::Suspects::SuspectSelectionSection;
using Vesko::Suspects::TokenRules;

// Adds a lobby to the play fixture: a human seat "vm" and a computer seat "player_1", with
// different suspects. Picks arrive through the event registry, while token notifications and saves
// arrive through the replaced TokenRules callbacks.
class SuspectSelection : public PlayFixture {
protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // Starts from the application's rules and replaces only the three callbacks that read or
    // change the player's progress, so the remaining token rules are the real ones. The new ids
    // are read at each call, so a test may set them after SetUp.
    auto rules = std::make_unique<TokenRules>(TokenRules::Application());
    rules->newTokenIds = [this] { return newTokens; };
    rules->removeNotification = [this](const std::string& id) { removed.push_back(id); };
    rules->save = [this] { ++saves; };
    TokenRules::Install(std::move(rules));
    gameData = std::make_shared<Vesko::Data::GameData>();
    Seat("vm", EPlayerType::Human, "Harrowmere_Quell");
    Seat("player_1", EPlayerType::AI, "Harrowmere_Vantreece");
    // Needs the content store that the base SetUp loads, so the base has to run first. The context
    // shares gameData, which lets a test seat more players later.
    context = std::make_unique<Vesko::Logic::GameContext>(gameData, store);
    context->SetEventDispatcher(&registry);
    registry.InputDispachers.LobbyPlayerSuspectPicked.Subscribe<&SuspectSelection::OnPicked>(this);
  }
  // The rules capture this fixture, so they are removed before the base tears down the menus.
  void TearDown() override {
    TokenRules::Install(nullptr);
    PlayFixture::TearDown();
  }
  // Adds to a copy of the player list and sets the whole list again, so earlier seats stay and
  // keep their order. The id is also passed as the player's names, which lets a test notice when a
  // raw id is shown in place of a localized name.
  void Seat(const std::string& id, EPlayerType type, const std::string& suspect) {
    auto player = std::make_shared<Vesko::Data::PlayerData>(id, type, id, id, std::nullopt, std::nullopt);
    player->ACTION_SetSuspectId(suspect, Vesko::DataStore::Token::GetDefaultTokenForSuspect(suspect));
    std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players = gameData->Players();
    players.push_back(player);
    gameData->ACTION_SetPlayers(players);
  }
  // Does the work of Open with one more step: Init must give the screen its context and seat
  // before Show, so the general helper does not fit here.
  std::shared_ptr<SuspectSelectionScreen> OpenFor(const std::string& playerId) {
    auto menu = std::dynamic_pointer_cast<SuspectSelectionScreen>(
        MenuFactory::CreateInstanceByName("SuspectSelectionMenu", "frontend"));
    EXPECT_NE(menu, nullptr);
    if (!menu) return nullptr;
    menu->Init(context.get(), playerId);
    menus->manager.Show(menu);
    menus->Settle();
    return menu;
  }
  // Joins the three ids with spaces, so one comparison checks the seat, the suspect and the token
  // together.
  void OnPicked(std::string player, std::string suspect, std::string token) { picks.push_back(player + " " + suspect + " " + token); }

  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::unique_ptr<Vesko::Logic::GameContext> context;
  Vesko::Events::EventDispatcherRegistry registry;
  std::vector<std::string> picks;
  std::vector<std::string> newTokens;
  std::vector<std::string> removed;
  int saves = 0;
};

// The used mark has two causes, and the second mark tells them apart: the stroke for the very
// suspect another seat plays, the overlay for a different suspect of the same colour. The screen's
// own seat plays Harrowmere_Quell, which appears as toggled.
TEST_F(SuspectSelection, AnotherSeatsSuspectShowsTheStrokeAndItsColourTheOverlay) {
  auto menu = OpenFor("vm");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->Sections().size(), store->GetAllThemes().size());
  auto* played = menu->Item("Harrowmere_Vantreece");
  auto* sameColour = menu->Item("Saltmarsh_Vantreece");
  auto* free = menu->Item("Saltmarsh_Quell");
  ASSERT_TRUE(played && sameColour && free);
  EXPECT_TRUE(played->UsedShown());
  EXPECT_TRUE(played->StrokeShown());
  EXPECT_FALSE(played->OverlayShown());
  EXPECT_TRUE(sameColour->UsedShown());
  EXPECT_FALSE(sameColour->StrokeShown());
  EXPECT_TRUE(sameColour->OverlayShown());
  EXPECT_FALSE(free->UsedShown());
  EXPECT_TRUE(menu->Item("Harrowmere_Quell")->Toggled()) << "the seat's own suspect";
  EXPECT_FALSE(menu->WarningShown());
}

// The warning depends on the seat being viewed: player_1 and player_2 share a colour and each sees
// it, while "vm" in the same lobby does not. It belongs to the screen, so the items stay without
// one even on the warned screens.
TEST_F(SuspectSelection, TwoSeatsOfOneColourWarnOnEitherScreenButNeverOnItems) {
  Seat("player_2", EPlayerType::AI, "Saltmarsh_Vantreece");
  for (const char* seat : {"player_1", "player_2"}) {
    auto menu = OpenFor(seat);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->WarningShown()) << seat;
    for (const auto& section : menu->Sections())
      for (const auto& item : section->Items()) EXPECT_FALSE(item->WarningShown()) << item->SuspectId();
  }
  EXPECT_FALSE(OpenFor("vm")->WarningShown());
}

TEST_F(SuspectSelection, AComputerSeatsLabelIsItsSuspectsNameAfterInitAndAfterTheShowStep) {
  auto menu = OpenFor("player_1");
  ASSERT_NE(menu, nullptr);
  const std::string name = gameData->GetPlayerById("player_1")->GetLocalizedPlayerName(*context);
  EXPECT_NE(name, "player_1");
  EXPECT_EQ(menu->PlayerLabel(), name);
  menu->OnSuspectPreviewRefreshRequired();
  EXPECT_EQ(menu->PlayerLabel(), name);
}

// Only one token is new, yet both are reported as seen and each is followed by a save, so two
// tokens give two saves. The callback here only writes the ids down and leaves newTokens
// unchanged.
TEST_F(SuspectSelection, TheTokenListIsLiveClearsItsNewMarksWithASaveEachAndRefusesALockedToken) {
  newTokens = {"Harrowmere_TokenAlt_Quell"};
  auto menu = OpenFor("vm");
  ASSERT_NE(menu, nullptr);
  // Opening the screen may already have set up the token list, so the records are emptied to count
  // only the explicit call below.
  removed.clear();
  saves = 0;
  menu->SetupTokenPreviews(*context, "Harrowmere_Quell", "Harrowmere_Token_Quell");
  const auto& tokens = menu->TokenItems();
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(removed, (std::vector<std::string>{"Harrowmere_Token_Quell", "Harrowmere_TokenAlt_Quell"}));
  EXPECT_EQ(saves, 2);
  Vesko::Suspects::SuspectSelectionTokenItem* locked = nullptr;
  for (const auto& item : tokens) {
    EXPECT_FALSE(item->UsingTokenSprite()) << "two tokens are shown live";
    EXPECT_EQ(item->Selected(), item->Token()->UniqueId == "Harrowmere_Token_Quell");
    EXPECT_EQ(item->NewShown(), item->Token()->UniqueId == "Harrowmere_TokenAlt_Quell");
    if (item->Token()->UniqueId == "Harrowmere_TokenAlt_Quell") locked = item.get();
  }
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->Locked());
  EXPECT_FALSE(locked->Button()->IsInteractable());
  Testing::LogCapture log;
  picks.clear();
  // Calls the handler directly, past the disabled button, to show that it refuses a locked token
  // by itself: it logs the reason and raises no pick.
  menu->_OnTokenSelected(*locked);
  EXPECT_TRUE(log.Contains("Suspect case file is still incomplete."));
  EXPECT_TRUE(picks.empty());
}

// First the row fits and must not move for either token; then the view is narrowed to half the
// row, so only one of the two tokens fits and the row has to scroll.
TEST_F(SuspectSelection, TheTokenRowScrollsToTheSelectedTokenOnlyWhenItDoesNotFit) {
  auto menu = OpenFor("vm");
  ASSERT_NE(menu, nullptr);
  Engine::UI::ScrollRect* scroll = menu->TokenScrollView();
  ASSERT_NE(scroll, nullptr);
  auto* view = scroll->sceneObject()->GetComponent<Engine::UI::RectTransform>();
  Engine::UI::RectTransform* row = scroll->content();
  ASSERT_TRUE(view && row);
  // Where a token stands in the row's view, along the row.
  const auto shownAt = [&](const std::string& tokenId) {
    // Adds the row's offset to the token's place within the row; a sum of zero means the middle of
    // the view. A missing token records a failure before zero is returned, so it cannot pass as
    // centred.
    for (const auto& item : menu->TokenItems())
      if (item->Token() && item->Token()->UniqueId == tokenId)
        return row->anchoredPosition().x + item->sceneObject()->GetComponent<Engine::UI::RectTransform>()->anchoredPosition().x;
    ADD_FAILURE() << "no token item " << tokenId;
    return 0.0f;
  };
  const std::string first = "Harrowmere_Token_Quell", second = "Harrowmere_TokenAlt_Quell";
  // Both fit: the row stays put.
  menu->SetupTokenPreviews(*context, "Harrowmere_Quell", second);
  EXPECT_FLOAT_EQ(row->anchoredPosition().x, 0.0f);
  // A view one token wide: whichever is selected is the one in the middle.
  const float width = row->sizeDelta().x / 2.0f;
  view->SetSizeDelta({width, view->sizeDelta().y});
  // Going to the second token, back to the first and on again checks that the row scrolls both
  // ways and does not depend on where it stood before.
  for (const std::string& selected : {second, first, second}) {
    SCOPED_TRACE(selected);
    menu->SetupTokenPreviews(*context, "Harrowmere_Quell", selected);
    EXPECT_NEAR(shownAt(selected), 0.0f, 0.5f);
    // The row is twice as wide as the view, so it can move (2w - w) / 2 = w / 2 to either side
    // before empty space shows. A row of 400 in a view of 200 may shift by 100.
    EXPECT_LE(std::abs(row->anchoredPosition().x), width / 2.0f + 0.5f) << "past the row's end";
  }
}

struct PickCase {
  const char* name;
  const char* seat;
  bool stored;
};

class SuspectPicks : public SuspectSelection, public ::testing::WithParamInterface<PickCase> {};

// Every case raises the pick for the lobby, even for player_9, which has no seat. Only storing
// differs: "vm" is seated and human, so its suspect and token are remembered, while a pick made
// for the computer must not replace the player's own last choice.
TEST_P(SuspectPicks, APickAsksTheLobbyAndOnlyAnExistingHumanSeatIsRemembered) {
  const PickCase c = GetParam();
  auto menu = OpenFor("vm");
  ASSERT_NE(menu, nullptr);
  // A second Init points the open screen at the seat under test, so the click below acts for that
  // seat and no longer for "vm".
  menu->Init(context.get(), c.seat);
  auto* item = menu->Item("Saltmarsh_Quell");
  ASSERT_NE(item, nullptr);
  item->Button()->InvokeClick();
  EXPECT_EQ(picks, std::vector<std::string>{std::string(c.seat) + " Saltmarsh_Quell Saltmarsh_Token_Quell"});
  using Qzt::Storage::PersistentStorage;
  EXPECT_EQ(PersistentStorage::GetString("last_selected_suspect", ""), c.stored ? "Saltmarsh_Quell" : "");
  EXPECT_EQ(PersistentStorage::GetString("last_selected_token", ""), c.stored ? "Saltmarsh_Token_Quell" : "");
}

INSTANTIATE_TEST_SUITE_P(Seats, SuspectPicks,
                         ::testing::Values(PickCase{"Human", "vm", true}, PickCase{"Computer", "player_1", false},
                                           PickCase{"Missing", "player_9", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A section holds six suspects to a row and its height is the number of rows, rounded up, times
// one row's height: 1 and 6 give one row, 7 and 12 give two, 0 gives none. Since seven is exactly
// twice six, nothing fixed, such as a heading, is included in the height.
TEST(SuspectSections, SevenSuspectsAreTwiceAsTallAsSixAndNoneHaveNoHeight) {
  const float item = 340.0f;
  EXPECT_FLOAT_EQ(SuspectSelectionSection::SectionHeight(7, item), 2.0f * SuspectSelectionSection::SectionHeight(6, item));
  EXPECT_FLOAT_EQ(SuspectSelectionSection::SectionHeight(1, item), SuspectSelectionSection::SectionHeight(6, item));
  EXPECT_FLOAT_EQ(SuspectSelectionSection::SectionHeight(12, item), SuspectSelectionSection::SectionHeight(7, item));
  EXPECT_FLOAT_EQ(SuspectSelectionSection::SectionHeight(0, item), 0.0f);
}

}  // namespace
