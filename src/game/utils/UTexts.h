#pragma once
// Text helpers of the game's static helper U: variables inside texts, the
// button terms of the game modes, game types and setup pages, the product
// title, the wording of a time-limited case file's end date, and the mail
// link of the support button.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/EnumInfo.h"

namespace Engine {
class DateTime;
}

namespace Vesko::Data {
enum class EGameMode;
enum class EGameType;
}  // namespace Vesko::Data

namespace Vesko::DataStore {
class ExtraCaseFile;
class VeskoDataStore;
}  // namespace Vesko::DataStore

namespace Vesko::U {

// [SECTION] Variables

using VariableResolver = std::function<std::string(const std::string& name)>;

// What a variable resolves to when it nests deeper than kMaxVariableNesting
// (a variable whose value holds itself, directly or through others).
inline constexpr std::string_view kVariableError = "<ERROR>";
inline constexpr int kMaxVariableNesting = 50;
// A text that grows past this while being resolved (values that hold
// themselves more than once double it at every level) also resolves to
// kVariableError, so a bad text cannot exhaust memory before the nesting limit.
inline constexpr std::size_t kMaxResolvedTextLength = 64 * 1024;

// Every name between start and end (the delimiters not part of the name),
// left to right as the scan finds them. Delimiters are shared: between two
// adjacent variables the text from the closing end to the next start is a
// name too.
std::vector<std::string> FindVariableNames(std::string_view input, char start, char end);

// The text with every variable start + name + end replaced by resolve(name),
// and the result resolved again, the i-th name with nestingCount + i + 1.
// kVariableError when nestingCount is above kMaxVariableNesting.
std::string ResolveVariables(std::string_view input, char start, char end, const VariableResolver& resolve,
                             int nestingCount = 0);


// [SECTION] Button terms

std::string ToLocKey(Data::EGameMode gameMode);
std::string ToLocKey(Data::EGameType gameType);

// The terms of the game-setup pages (the setup page enumeration of the
// front end's parameter tabs: Theme, GameMode, NumberOfPlayers, None).
std::string SetupPageLocKey(std::string_view pageName);
template <class E>
  requires std::is_enum_v<E> && requires {
    E::Theme;
    E::GameMode;
    E::NumberOfPlayers;
  }
std::string ToLocKey(E setupPage) {
  return SetupPageLocKey(Engine::Json::EnumToString(setupPage));
}

// [SECTION] Product title

inline constexpr std::string_view kRegularAppTitle = "Vesko";
inline constexpr std::string_view kInternationalAppTitle = "Vesko: Case of the Envelope";

// True when the current language code is "en-US".
bool UseRegularAppTitle();
std::string GetCurrentAppTitle();

// [SECTION] Dates

// The case file's end date as day and month in the current language.
std::string GetExtraCaseDateWithPrefixes(DataStore::ExtraCaseFile& extraCaseFile);
// The same wording for a date and a language code.
std::string GetDateWithPrefixes(const Engine::DateTime& date, std::string_view languageCode);

// [SECTION] Links

// Percent-encoded UTF-8 for a URL: everything but letters, digits and "-_.~".
std::string EscapeURL(std::string_view text);
// "mailto:" + address, with "subject=" and "body=" query parameters for a
// non-empty subject and body.
std::string BuildMailLink(std::string_view address, std::string_view subject, std::string_view body);
// Opens the device's mail program with that link; false when the platform
// refused to open it.
bool SendMailIntent(std::string_view address, std::string_view subject = "", std::string_view body = "");

}  // namespace Vesko::U
