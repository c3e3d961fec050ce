/*
 * Turns the words of the command line into an Options record in one pass from left to right.
 * ParseOptions compares each word with the known flags; its two lambdas fetch and check the value
 * behind a flag, and ParseInt and ParseMode convert the text. A field is written only when its
 * flag is met, so the defaults of Options stand for what is not given, and a repeated flag leaves
 * its last value. The first bad word ends the pass with a message, and fields set before it stay
 * changed.
 */
#include "AnalysisToolOptions.h"

#include <charconv>

namespace Vesko::AnalysisTool {

namespace {

// std::from_chars skips no space and takes no plus sign, and end must reach the end of the text,
// so "12x", " 12" and "" all fail. On failure value keeps what it held.
bool ParseInt(const std::string& text, int low, int high, int& value) {
  int parsed = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (status != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

// The match is exact, case included: "classic" is refused and leaves mode as it was.
bool ParseMode(const std::string& text, Data::EGameMode& mode) {
  const struct {
    const char* name;
    Data::EGameMode mode;
  } modes[] = {{"Classic", Data::EGameMode::Classic},
               {"Variant", Data::EGameMode::Variant},
               {"ViriCards", Data::EGameMode::ViriCards}};
  for (const auto& m : modes) {
    if (text == m.name) {
      mode = m.mode;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string Usage() {
  return "usage: vesko-analysis [--headless] [options]\n"
         "  Plays an all-computer match of suggestions and answers, one step at a time, and shows\n"
         "  every seat's knowledge sheet after each step (or, with --headless, prints the log).\n"
         "options:\n"
         "  --headless             no window: play the steps and print the suggestion log\n"
         "  --steps N              suggestion steps to play (default 12; with a window, at the start)\n"
         "  --players N            seats (default 6)\n"
         "  --first-player N       play-order index of the first suggester (default 0)\n"
         "  --mode M               Classic, Variant or ViriCards (default Classic)\n"
         "  --seed N               seed of the players' decisions (default 1)\n"
         "  --dealer-seed N        seed of the envelope and the deal (default 1)\n"
         "  --screenshot FILE.png  with a window: write a picture of it after the first frames and end\n"
         "  --verbose              show the log channels on the console\n"
         "  --help                 this text\n";
}

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
  constexpr int kMaxSteps = 1000000;
  // The largest 32-bit int. A text such as 2147483648 already fails in from_chars as out of range.
  constexpr int kMaxSeed = 2147483647;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Bound to the element before the lambdas move i, so an error message still names the flag and
    // not its value.
    const std::string& arg = args[i];
    const auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      // Moves the loop's own index, so the value is not read again as an option on the next turn.
      out = args[++i];
      return true;
    };
    const auto number = [&](int low, int high, int& out) {
      std::string text;
      if (!value(text)) return false;
      if (!ParseInt(text, low, high, out)) {
        error = arg + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not '" +
                text + "'";
        return false;
      }
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      // Only noted here. The pass goes on, so a bad word after --help still ends in an error.
      options.Help = true;
    } else if (arg == "--headless") {
      options.Headless = true;
    } else if (arg == "--verbose") {
      options.Verbose = true;
    } else if (arg == "--steps") {
      if (!number(0, kMaxSteps, options.Steps)) return false;
    } else if (arg == "--players") {
      // The game itself says which seat counts the content allows.
      if (!number(1, 64, options.NumPlayers)) return false;
    } else if (arg == "--first-player") {
      // The index counts from 0, so 63 is the last of the 64 seats that --players can ask for.
      if (!number(0, 63, options.FirstPlayer)) return false;
    } else if (arg == "--seed") {
      if (!number(0, kMaxSeed, options.RandomSeed)) return false;
    } else if (arg == "--dealer-seed") {
      if (!number(0, kMaxSeed, options.CardDealerSeed)) return false;
    } else if (arg == "--mode") {
      std::string text;
      if (!value(text)) return false;
      if (!ParseMode(text, options.GameMode)) {
        error = "--mode takes Classic, Variant or ViriCards, not '" + text + "'";
        return false;
      }
    } else if (arg == "--screenshot") {
      if (!value(options.ScreenshotPath)) return false;
    } else {
      error = "unknown option '" + arg + "'";
      return false;
    }
  }
  return true;
}

}  // namespace Vesko::AnalysisTool
