#include "game/utils/UTexts.h"

#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "engine/localization/Culture.h"
#include "engine/localization/LanguageMatching.h"
#include "engine/localization/Localizer.h"
#include "engine/time/DateTime.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameType.h"
#include "game/utils/ULocalization.h"
#include "vocabulary/LocKeys.h"

namespace Vesko::U {

namespace {

constexpr std::string_view kChannel = "Utils";

using Engine::Localization::CodesEqual;
using Engine::Localization::Localizer;

void ReplaceAll(std::string& text, std::string_view needle, std::string_view value) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, from)) {
    out.append(text, from, at - from);
    out.append(value);
    from = at + needle.size();
  }
  out.append(text, from, std::string::npos);
  text = std::move(out);
}

std::string OrdinalSuffix(int day) {
  // 11th, 12th and 13th, but 1st, 21st, 2nd, 22nd, 3rd, 23rd.
  if (day % 100 >= 11 && day % 100 <= 13) return "th";
  switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

}  // namespace

// [SECTION] Variables

std::vector<std::string> FindVariableNames(std::string_view input, char start, char end) {
  // A scan as a regular-expression engine makes it: a name begins right
  // after a start character and runs up to the next end character, which
  // must exist. Neither delimiter is consumed, so the scan goes on from the
  // closing end (an empty name there is possible), and after an empty name
  // one character further.
  std::vector<std::string> names;
  const std::size_t n = input.size();
  std::size_t p = 0;
  while (p <= n) {
    if (p > 0 && input[p - 1] == start) {
      std::size_t q = p;
      while (q < n && input[q] != end) ++q;
      if (q < n) {
        names.emplace_back(input.substr(p, q - p));
        p = q == p ? p + 1 : q;
        continue;
      }
    }
    ++p;
  }
  return names;
}

std::string ResolveVariables(std::string_view input, char start, char end, const VariableResolver& resolve,
                             int nestingCount) {
  if (nestingCount > kMaxVariableNesting) return std::string(kVariableError);
  const std::vector<std::string> names = FindVariableNames(input, start, end);
  std::string text(input);
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string needle;
    needle.reserve(names[i].size() + 2);
    needle.push_back(start);
    needle.append(names[i]);
    needle.push_back(end);
    // The lookup runs only for a variable that is still there: an earlier
    // name's resolution may have replaced it already.
    if (text.find(needle) != std::string::npos) ReplaceAll(text, needle, resolve ? resolve(names[i]) : std::string());
    if (text.size() > kMaxResolvedTextLength) {
      QztLogger::M::LogErrorF(kChannel, "Resolving the variables of \"{0}\" grew the text beyond {1} characters",
                              input.substr(0, 200), kMaxResolvedTextLength);
      return std::string(kVariableError);
    }
    text = ResolveVariables(text, start, end, resolve, nestingCount + static_cast<int>(i) + 1);
  }
  return text;
}

// [SECTION] Button terms

std::string ToLocKey(Data::EGameMode gameMode) {
  switch (gameMode) {
    case Data::EGameMode::Classic: return LocKeys::Buttons::BUTTON_CLASSIC;
    case Data::EGameMode::Variant: return LocKeys::Buttons::BUTTON_VARIANT;
    case Data::EGameMode::ViriCards: return LocKeys::Buttons::BUTTON_VIRI_CARDS;
    default: return Engine::Json::EnumToString(gameMode);
  }
}

std::string ToLocKey(Data::EGameType gameType) {
  switch (gameType) {
    case Data::EGameType::SinglePlayer: return LocKeys::Buttons::BUTTON_SINGLE_PLAYER;
    case Data::EGameType::PlayWithFriends: return LocKeys::Buttons::BUTTON_ONLINE_WITH_FRIENDS;
    case Data::EGameType::Online: return LocKeys::Buttons::BUTTON_ONLINE_MULTIPLAYER;
    case Data::EGameType::LocalPlay: return LocKeys::Buttons::BUTTON_LOCAL_PLAY;
    default: return Engine::Json::EnumToString(gameType);
  }
}

std::string SetupPageLocKey(std::string_view pageName) {
  if (pageName == "Theme") return LocKeys::Buttons::BUTTON_CRIME_SCENE;
  if (pageName == "GameMode") return LocKeys::Buttons::BUTTON_GAME_TYPES;
  if (pageName == "NumberOfPlayers") return LocKeys::Buttons::BUTTON_NUMBER_OF_PLAYERS;
  return std::string(pageName);
}

// [SECTION] Product title

bool UseRegularAppTitle() { return Localizer::CurrentLanguageCode() == "en-US"; }

std::string GetCurrentAppTitle() {
  return std::string(UseRegularAppTitle() ? kRegularAppTitle : kInternationalAppTitle);
}

// [SECTION] Dates

std::string GetDateWithPrefixes(const Engine::DateTime& date, std::string_view languageCode) {
  const std::string formatted = Localizer::FormatDate(date, "d MMMM", languageCode);
  const std::size_t space = formatted.find(' ');
  std::string day = formatted.substr(0, space);
  const std::string month = space == std::string::npos ? std::string() : formatted.substr(space + 1);

  if (CodesEqual(languageCode, "en-GB") || CodesEqual(languageCode, "en-US"))
    return "the " + day + OrdinalSuffix(date.Day()) + " of" + " " + month;
  if (CodesEqual(languageCode, "pt-BR") || CodesEqual(languageCode, "es"))
    day += " de";
  else if (CodesEqual(languageCode, "de"))
    day += ".";
  return day + " " + month;
}

std::string GetExtraCaseDateWithPrefixes(DataStore::ExtraCaseFile& extraCaseFile) {
  // The culture's code names the region the chosen code may lack ("en-GB" when "en" was chosen).
  return GetDateWithPrefixes(extraCaseFile.EndDateTime(), Localizer::CurrentCulture().code);
}

// [SECTION] Links

// A "+" comes out as "%2B" and a space as "%20", so no reader can take a
// "+" for a space.
std::string EscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string BuildMailLink(std::string_view address, std::string_view subject, std::string_view body) {
  std::string link = "mailto:" + std::string(address);
  char separator = '?';
  if (!subject.empty()) {
    link += separator + std::string("subject=") + EscapeURL(subject);
    separator = '&';
  }
  if (!body.empty()) link += separator + std::string("body=") + EscapeURL(body);
  return link;
}

bool SendMailIntent(std::string_view address, std::string_view subject, std::string_view body) {
  const std::string link = BuildMailLink(address, subject, body);
  if (Engine::Application::OpenURL(link)) return true;
  QztLogger::M::LogErrorF(kChannel, "Could not open the mail link {0}", link);
  return false;
}

}  // namespace Vesko::U
