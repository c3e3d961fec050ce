#pragma once
// The question a restarted program asks once it reaches the main menu when
// its data folder says it was in a room (the program ended without leaving
// it): a two-button popup naming the match's theme and mode. Yes rejoins the
// device's own seat (the game controller's RejoinGame); No forgets the room
// for good. Asked at most once per run, and never while a match runs. The
// popup says so on the log as "[VQA: PROMPT ReturnToMatch] <text> | <no> | <yes>".

#include <memory>
#include <string>

#include "net/rejoin/RoomReturnRecord.h"

namespace Vesko::UI::MenuSystem {
class Menu;
}

namespace Vesko::Frontend {

class RoomReturnOffer {
public:
  static constexpr const char* kLogChannel = "RoomReturn";
  static constexpr const char* kPromptName = "ReturnToMatch";
  static constexpr const char* kTitleTerm = "Popups/Popup/ReturnToMatchTitle";
  // {0} the theme's name, {1} the mode's.
  static constexpr const char* kTextTerm = "Popups/Popup/ReturnToMatch";
  static constexpr const char* kYesTerm = "Buttons/Button/Yes";
  static constexpr const char* kNoTerm = "Buttons/Button/No";

  // Shows the offer over the main menu when the record names a room and
  // this run has not asked yet; false when nothing is offered.
  static bool OfferOnMainMenu(const std::shared_ptr<UI::MenuSystem::Menu>& mainMenu);
  // The popup's text for a record's room (the theme and mode by their
  // terms; an unknown mode reads as the classic one).
  static std::string OfferText(const Network::RoomReturnRecord::Room& room);
  // This run may ask again (tests).
  static void ResetAsked();

private:
  static bool s_Asked;
};

}  // namespace Vesko::Frontend
