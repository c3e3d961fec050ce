// The plain room browser: its first filter, the dropdowns ("Any" and each
// parameter's options), the filter rebuilt from every dropdown, the entries
// an answer makes, and a press that joins by name and closes the browser
// before the join has an outcome.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/rooms/RoomsMenu.h"
#include "game/host/room/RoomParameters.h"
#include "support/TestSupport.h"
#include "tests/frontend/play/PlayTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/VeskoDropdown.h"

namespace {

using namespace PlayTesting;
using Vesko::RoomParameters;
using Vesko::Rooms::RoomsMenu;
using EParameter = RoomParameters::EParameter;
using Names = std::vector<std::string>;

// Opens the real menu once per test; the base SetUp must run first, because AddContent and Open
// use the menu system it prepares.
class RoomsBrowser : public PlayFixture {
protected:
  void SetUp() override {
    PlayFixture::SetUp();
    menus->AddContent(RoomsMenu::kMenuName);
    menu = Open<RoomsMenu>(RoomsMenu::kMenuName);
    ASSERT_NE(menu, nullptr);
  }
  // Null when no dropdown stands for the parameter. The tests use the result unchecked, so pass
  // only a parameter the browser shows.
  Vesko::UI::VeskoDropdown* Dropdown(EParameter parameter) const {
    for (const auto& entry : menu->Dropdowns())
      if (entry.Parameter == parameter) return entry.Dropdown.get();
    return nullptr;
  }
  // First option with exactly this text, or -1. Looking the index up keeps the tests free of
  // option positions, apart from 0, which is "Any".
  static int IndexOf(const Vesko::UI::VeskoDropdown& dropdown, const std::string& text) {
    for (std::size_t i = 0; i < dropdown.options().size(); ++i)
      if (dropdown.options()[i].text == text) return static_cast<int>(i);
    return -1;
  }

  std::shared_ptr<RoomsMenu> menu;
};

TEST_F(RoomsBrowser, StartsWithEveryRoomAndEachDropdownListsAnyThenItsOptions) {
  // Opening the browser has already asked for the list once, with a filter that names C0 alone.
  ASSERT_EQ(rooms.roomListFilters, Names{"C0 >= 0"});
  // The expected options come from the same store as the menu's, so changed data needs no change
  // here.
  const RoomParameters parameters = RoomParameters::CreateDefault(store.get());
  ASSERT_EQ(menu->Dropdowns().size(), 5u);
  for (const auto& entry : menu->Dropdowns()) {
    Names shown;
    for (const auto& option : entry.Dropdown->options()) shown.push_back(option.text);
    Names wanted{"Any"};
    for (const std::string& option : parameters.GetDropdownOptions(entry.Parameter)) wanted.push_back(option);
    EXPECT_EQ(shown, wanted) << RoomParameters::Name(entry.Parameter);
    // With no options at all, both lists would be just "Any" and still compare equal.
    EXPECT_GT(shown.size(), 1u);
  }
}

TEST_F(RoomsBrowser, AChangeRebuildsTheFilterFromEveryDropdownAndTheGameTypeChangesNothing) {
  Testing::LogCapture log;
  auto* seats = Dropdown(EParameter::NumPlayers);
  auto* mode = Dropdown(EParameter::GameMode);
  // The filter carries numbers, not labels: "4" becomes C0 = 2 and "ViriCards" becomes C2 = 1.
  // Untouched parameters keep their open ">= 0" term.
  seats->SetValue(IndexOf(*seats, "4"));
  mode->SetValue(IndexOf(*mode, "ViriCards"));
  const std::string narrowed = menu->ActiveFilter();
  EXPECT_EQ(narrowed, "C1 >= 0 AND (C0 = 2) AND (C2 = 1) AND C3 >= 0");
  EXPECT_EQ(rooms.roomListFilters.back(), narrowed);
  EXPECT_TRUE(log.Contains("Active filter: '" + narrowed + "'"));
  auto* type = Dropdown(EParameter::GameType);
  // There are five dropdowns but four terms: the game type has none, so picking its first real
  // option leaves the filter as it was.
  type->SetValue(1);
  EXPECT_EQ(menu->ActiveFilter(), narrowed);
  seats->SetValue(0);
  mode->SetValue(0);
  type->SetValue(0);
  // "Any" turns "(C0 = 2)" back into "C0 >= 0". The result still differs from the opening filter,
  // which names one key.
  EXPECT_EQ(menu->ActiveFilter(), "C1 >= 0 AND C0 >= 0 AND C2 >= 0 AND C3 >= 0") << "every query key, each >= 0";
}

TEST_F(RoomsBrowser, AnAnswerBecomesOneEntryPerRoomAndAnEmptyOneClearsThem) {
  Qzt::Network::PropertyMap properties{{"C0", std::int32_t{2}}, {"C2", std::int32_t{1}}};
  const Qzt::Network::NetworkRoom room("ROOM5", true, true, 5, 1, properties, 2);
  // The same room twice gives two entries, so names are not merged. The 2 players and the limit of
  // 5 make the "2/5" line.
  rooms.OnRoomListUpdateEvent.Invoke({room, room});
  EXPECT_EQ(menu->EntryTexts(), (Names{"GameMode: ViriCards\nNumPlayers: 4\n2/5", "GameMode: ViriCards\nNumPlayers: 4\n2/5"}));
  rooms.OnRoomListUpdateEvent.Invoke({});
  EXPECT_TRUE(menu->EntryTexts().empty());
}

TEST_F(RoomsBrowser, PressingARoomJoinsItByNameAndClosesTheBrowserAtOnce) {
  Testing::LogCapture log;
  // A room without properties still gets a button.
  const Qzt::Network::NetworkRoom room("ROOM9", true, true, 4, 1, {}, 1);
  rooms.OnRoomListUpdateEvent.Invoke({room});
  ASSERT_EQ(menu->EntryButtons().size(), 1u);
  menu->EntryButtons()[0]->InvokeClick();
  EXPECT_EQ(joined, Names{"ROOM9"});
  EXPECT_FALSE(menu->IsOpen()) << "closed before the join has any outcome";
  EXPECT_TRUE(log.Contains("ROOM9"));
}

}  // namespace
