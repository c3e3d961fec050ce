/*
 * Turns page types, objectives, chat messages and cosmetic item types into what the screens
 * display or look up. The functions keep no state between calls; the colour table and the prefix
 * pattern are built once and then only read. Values outside the handled cases are logged or
 * thrown, depending on the function.
 */
#include "progression/screens/CaseFileTexts.h"

#include <cmath>
#include <map>
#include <regex>
#include <stdexcept>

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "game/utils/ULocalization.h"

namespace Vesko::CaseFileScreens {

using DataStore::ECaseFilePage;

std::string PageCompleteLocKey(ECaseFilePage page, const std::string& extraCaseFileId) {
  switch (page) {
    case ECaseFilePage::Case: return "GeneralFrontend/Text/CaseFiles/CaseTasksComplete";
    case ECaseFilePage::Weapons: return "GeneralFrontend/Text/CaseFiles/WeaponTasksComplete";
    case ECaseFilePage::Rooms: return "GeneralFrontend/Text/CaseFiles/RoomTasksComplete";
    case ECaseFilePage::Suspects: return "GeneralFrontend/Text/CaseFiles/SuspectTasksComplete";
    case ECaseFilePage::PreEvent: return extraCaseFileId + "/Text/TabName/PreEvent";
    case ECaseFilePage::PostEvent: return extraCaseFileId + "/Text/TabName/PostEvent";
  }
  QztLogger::M::LogError("CaseFileProgressTask", "Unhandled page type " + std::to_string(static_cast<int>(page)));
  return {};
}

std::string PageNameLocKey(ECaseFilePage page, const std::string& caseFileId, const std::string& suspectNameKey) {
  switch (page) {
    case ECaseFilePage::Case: return "GeneralFrontend/Text/Case";
    case ECaseFilePage::Weapons: return "GeneralFrontend/Text/Weapons";
    case ECaseFilePage::Rooms: return "GeneralFrontend/Text/Rooms";
    case ECaseFilePage::Suspects: return suspectNameKey;
    case ECaseFilePage::PreEvent: return caseFileId + "/Text/TabName/PreEvent";
    case ECaseFilePage::PostEvent: return caseFileId + "/Text/TabName/PostEvent";
  }
  throw std::invalid_argument("no page name for page type " + std::to_string(static_cast<int>(page)));
}

std::string ObjectiveText(const std::string& objective, const std::optional<std::string>& cardName) {
  if (!cardName) return objective;
  std::string text = objective;
  // The search resumes after the inserted name, so a name that itself contains "{0}" cannot loop
  // for ever. With "Find {0} and {0}" and "Rope", the first hit is at 5 and the next search starts
  // at 9.
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + cardName->size()))
    text.replace(at, 3, *cardName);
  return text;
}

// nearbyint follows the current rounding mode, which is to nearest even by default: 2.5 gives 2
// and 3.5 gives 4.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

namespace {

Engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// The sender badge's and the message box's colours by name.
const std::map<std::string, std::pair<Engine::Color, Engine::Color>>& Colours() {
  // The first colour of a pair is the badge's, the second the box's; they differ only for "black".
  static const std::map<std::string, std::pair<Engine::Color, Engine::Color>> table = {
      {"yellow", {Rgb(246, 201, 101), Rgb(246, 201, 101)}},
      {"black", {Rgb(31, 31, 31), Rgb(119, 123, 129)}},
      {"white", {Rgb(206, 206, 206), Rgb(206, 206, 206)}},
      {"purple", {Rgb(140, 24, 131), Rgb(140, 24, 131)}},
  };
  return table;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of blanks alone must return here, since substr throws when it starts at npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// "[r:purple:AB] Hello" gives the text "Hello" on the receiver's side, both colours purple and the
// initials "AB". Each part needs at least one character, so "[s:white:] Hi" does not match.
PhoneMessage PhoneMessage::Parse(const std::string& message) {
  // Groups: 1 origin, 2 colour name, 3 initials (std::regex has no named groups).
  static const std::regex prefix(R"(^\[([rs]):([^:]+):([^\]]+)\])");
  PhoneMessage result;
  std::smatch match;
  // Without a prefix the whole message is kept as it is, untrimmed, with the default side, colours
  // and initials.
  if (!std::regex_search(message, match, prefix)) {
    result.Text = message;
    return result;
  }
  result.Text = Trimmed(match.suffix().str());
  result.Align = match[1].str() == "r" ? EMessageAlign::ReceiverSide : EMessageAlign::SenderSide;
  // Names are matched exactly, case included; an unknown one leaves both colours at the default
  // white.
  if (const auto it = Colours().find(match[2].str()); it != Colours().end()) {
    result.SenderColour = it->second.first;
    result.MessageColour = it->second.second;
  }
  result.Initials = match[3].str();
  return result;
}

std::optional<ECaseFilePage> PageForItemType(DataStore::EVanityItemType type, bool extraCaseFile) {
  using DataStore::EVanityItemType;
  switch (type) {
    case EVanityItemType::Avatar: return extraCaseFile ? ECaseFilePage::PreEvent : ECaseFilePage::Case;
    case EVanityItemType::CardBack: return extraCaseFile ? ECaseFilePage::PostEvent : ECaseFilePage::Weapons;
    case EVanityItemType::ViriSheetStyle:
      // The explicit optional gives both branches of the conditional a common type.
      return extraCaseFile ? std::nullopt : std::optional<ECaseFilePage>(ECaseFilePage::Rooms);
    // Dice are a known type without a page, so they return before the error below.
    case EVanityItemType::Dice: return std::nullopt;
    default: break;
  }
  QztLogger::M::LogError("CaseFileMenu",
                         "Page to unlock item not found! Item {" + std::to_string(static_cast<int>(type)) + "}");
  return std::nullopt;
}

// The index counts from zero and the label from one: index 0 shows page 1.
std::string PageNumberText(int index) {
  return U::GetLocalizationWithParams("GeneralFrontend/Text/Page", {std::to_string(index + 1)});
}

}  // namespace Vesko::CaseFileScreens
