#pragma once
// The case-file screens' text rules: which key names a page, how an
// objective takes its card's name, how a chat message's prefix reads, and
// which page a kind of cosmetic item is won on.

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "game/content/ECaseFilePage.h"
#include "game/content/EVanityItemType.h"

namespace Vesko::CaseFileScreens {

// The finished-page label of a page; the event pages are named by the extra
// case file they belong to ("<id>/Text/TabName/PreEvent"). Empty (logged) for
// another value.
std::string PageCompleteLocKey(DataStore::ECaseFilePage page, const std::string& extraCaseFileId);

// The key naming the page in "uncover all viris of ..."; suspectNameKey for
// the suspects page. Throws std::invalid_argument for another value.
std::string PageNameLocKey(DataStore::ECaseFilePage page, const std::string& caseFileId,
                           const std::string& suspectNameKey);

// Every "{0}" of the objective becomes the card's name.
std::string ObjectiveText(const std::string& objective, const std::optional<std::string>& cardName);

// A number of a tween shown whole: halves to even.
int RoundHalfToEven(float value);

// One message of a chat conversation.
struct PhoneMessage {
  enum class EMessageAlign { SenderSide = 0, ReceiverSide = 1 };
  static inline const Engine::Color kDefaultColour{1.0f, 1.0f, 1.0f, 1.0f};

  std::string Text;
  EMessageAlign Align = EMessageAlign::SenderSide;
  Engine::Color MessageColour = kDefaultColour;
  Engine::Color SenderColour = kDefaultColour;
  std::string Initials;
  float PaddingLeft() const { return Align == EMessageAlign::ReceiverSide ? 50.0f : 0.0f; }
  float PaddingRight() const { return Align == EMessageAlign::ReceiverSide ? 0.0f : 50.0f; }
  // The horizontal scale of the badge, box and both texts (mirrored on the receiver's side).
  float MirrorScale() const { return Align == EMessageAlign::ReceiverSide ? -1.0f : 1.0f; }

  // "[r:purple:AB] text": origin r (receiver) or s, a colour name, initials.
  static PhoneMessage Parse(const std::string& message);
};

// The page whose reward is of that item type; nullopt where none is (logged
// for a value outside the four types).
std::optional<DataStore::ECaseFilePage> PageForItemType(DataStore::EVanityItemType type, bool extraCaseFile);

// "GeneralFrontend/Text/Page" with the page number, shown on the page labels and suspect tabs.
std::string PageNumberText(int index);

}  // namespace Vesko::CaseFileScreens
