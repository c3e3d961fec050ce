/*
 * Reads the command line, plays batches of seeded matches, and records or checks a corpus of saved
 * games. RunSimulations takes one match after another through Simulation::Play, optionally replays
 * and saves each, and turns the totals into the exit code. RecordGolden writes the saves and then
 * a list of final-state hashes; CheckGolden reads that list, replays each save and compares. The
 * two share nothing but the corpus folder, so the state's text form and the hash must stay the
 * same on both sides.
 */
#include "game/simulation/SimulationRunner.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "core/filesystem/File.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Sha256.h"
#include "engine/json/EnumInfo.h"
#include "engine/math/Quat.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/actions/RollRecordsLayout.h"
#include "game/simulation/SimulationTurnLog.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/StateJson.h"

namespace Vesko::Simulation {

namespace {

// Takes the whole text or nothing: for "12x" stoi stops after 2 of 3 characters, so the text is
// refused. The bounds are inclusive, and value is written only on success, so a caller's default
// survives a bad text.
bool ParseInt(const std::string& text, int low, int high, int& value) {
  try {
    std::size_t used = 0;
    const int parsed = std::stoi(text, &used);
    if (used != text.size() || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
  } catch (const std::exception&) {
    // stoi throws both for a text without a number, the empty one included, and for a number too
    // large for int.
    return false;
  }
}

// The order matters to callers: it decides which mode a match of a batch gets under "--mode all",
// and the order of the lines in corpus.txt.
std::vector<Data::EGameMode> AllModes() {
  return {Data::EGameMode::Classic, Data::EGameMode::Variant, Data::EGameMode::ViriCards};
}

// Empty when written; else why not.
std::string WriteText(const std::filesystem::path& file, const std::string& text) {
  try {
    Qzt::FileSystem::File::WriteAllText(file.string(), text);
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

// Binary mode keeps the bytes as they are on disk, without line-end translation. An empty file
// gives an empty text; nullopt means that the file could not be opened.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ModeName(Data::EGameMode mode) { return Engine::Json::EnumToString(mode); }

// The recording member of a roll: two dice tumbling for 40 steps, turned
// about every axis as a physics step leaves them (angles that a rotation
// read back would not give again to the bit).
std::string RecordedThrow(int roll) {
  View::DiceRollReplayData::Records records(2);
  for (std::size_t die = 0; die < records.size(); ++die)
    for (int step = 0; step < 40; ++step) {
      // The die and the roll shift the curve, so the two dice and successive rolls get different
      // paths. Step 2 of the second die in roll 1 has t = 0.74 + 1 + 0.11 = 1.85. Nothing random
      // goes in, so the same roll number gives the same throw.
      const float t = static_cast<float>(step) * 0.37f + static_cast<float>(die) + static_cast<float>(roll) * 0.11f;
      records[die].push_back({Engine::Vector3(std::sin(t) * 3.1f, 0.5f + t * 0.01f, -t / 7.0f),
                              Engine::Quat::Euler(t * 41.3f, t * 77.7f + 0.123f, t * 113.9f + 0.456f), false});
    }
  // A bare member, name and value without surrounding braces, so that it can take the place of the
  // null member inside the action's object.
  return R"("m_DiceRollReplayData":{"$type":"Vesko.View.DiceRollReplayData, Vesko","m_RollValid":true,)"
         R"("m_RollRecords":")" +
         Engine::Base64::Encode(View::RollRecordsLayout::Write(records)) + "\"}";
}

// The save with a recorded throw in every roll of the match.
std::string WithRecordedThrows(std::string save) {
  // The match is on the exact text, so it relies on the state writer putting no space after the
  // colon. The search resumes at the start of the replacement, which cannot match again because an
  // object follows the name there instead of null.
  constexpr std::string_view none = R"("m_DiceRollReplayData":null)";
  int roll = 0;
  for (std::size_t at = save.find(none); at != std::string::npos; at = save.find(none, at))
    save.replace(at, none.size(), RecordedThrow(++roll));
  return save;
}

}  // namespace

// The names, ranges and defaults here are plain text: a change to ParseRunnerOptions or to the
// defaults in RunnerOptions has to be repeated by hand.
std::string RunnerUsage() {
  return "usage: vesko-sim [options]\n"
         "  --matches N          matches to play (10)\n"
         "  --seats N|A-B        seats per match, a range is cycled (4)\n"
         "  --mode M|all         Classic, Variant, ViriCards or all of them in turn (Classic)\n"
         "  --theme ID           theme (the content's default theme)\n"
         "  --difficulty NAME    difficulty record (Normal); HardVsEasy alternates Hard and Easy seats\n"
         "  --seed N             seed of the first match; match i uses seed + i (1)\n"
         "  --verify-replay      replay each finished match from its actions and compare\n"
         "  --save-dir DIR       write each finished match as DIR/<seed>.vz2\n"
         "  --dump-dir DIR       dump failed matches under DIR/FailedSimulations\n"
         "  --log                a readable line for every action\n"
         "  --verbose            the match code's own log lines too\n"
         "  --record-golden DIR  record the replay corpus into DIR\n"
         "  --check-golden DIR   replay the corpus in DIR and compare its hashes\n";
}

// Goes through the arguments from left to right and writes each option as it is read, so a
// repeated option keeps its last value. On false the options before the bad one have already been
// changed, and the caller should not use them.
bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& options, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the value, whatever it looks like: "--theme --log" asks for a
    // theme named "--log". Moving i on here keeps the loop from reading the value as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--verify-replay") {
      options.VerifyReplay = true;
    } else if (arg == "--log") {
      options.TurnLog = true;
    } else if (arg == "--verbose") {
      options.Verbose = true;
    } else if (arg == "--matches" || arg == "--seed") {
      if (!value(v)) return false;
      int& target = arg == "--matches" ? options.Matches : options.FirstSeed;
      if (!ParseInt(v, arg == "--matches" ? 0 : 0, 2000000000, target)) {
        error = arg + " takes a whole number from 0, not '" + v + "'";
        return false;
      }
    } else if (arg == "--seats") {
      if (!value(v)) return false;
      const auto dash = v.find('-');
      int low = 0;
      int high = 0;
      // The second bound is parsed with the first as its floor, so "3-5" gives 3 and 5 while "5-3"
      // is refused. The && makes sure low is set before it is used as that floor. A single number
      // serves as both ends.
      const bool ok = dash == std::string::npos ? ParseInt(v, 3, 6, low) && (high = low, true)
                                                : ParseInt(v.substr(0, dash), 3, 6, low) &&
                                                      ParseInt(v.substr(dash + 1), low, 6, high);
      if (!ok) {
        error = "--seats takes 3 to 6 or a range such as 3-6, not '" + v + "'";
        return false;
      }
      // Replaces the default seat count instead of adding to it; "3-5" leaves 3, 4 and 5.
      options.Seats.clear();
      for (int s = low; s <= high; ++s) options.Seats.push_back(s);
    } else if (arg == "--mode") {
      if (!value(v)) return false;
      if (v == "all") {
        options.Modes = AllModes();
      } else {
        const auto mode = Engine::Json::EnumParse<Data::EGameMode>(v);
        // None is a value of the enum but no playable mode. A leading digit is refused whatever
        // the parser makes of it, so "1" cannot stand for a mode. For an empty text v[0] is the
        // terminating null, which is valid to read.
        if (!mode || *mode == Data::EGameMode::None || std::isdigit(static_cast<unsigned char>(v[0]))) {
          error = "--mode takes Classic, Variant, ViriCards or all, not '" + v + "'";
          return false;
        }
        options.Modes = {*mode};
      }
    } else if (arg == "--theme") {
      if (!value(v)) return false;
      options.ThemeId = v;
    } else if (arg == "--difficulty") {
      if (!value(options.Difficulty)) return false;
    } else if (arg == "--save-dir") {
      if (!value(options.SaveDir)) return false;
    } else if (arg == "--dump-dir") {
      if (!value(v)) return false;
      options.DumpDir = v;
    } else if (arg == "--record-golden") {
      if (!value(options.RecordGoldenDir)) return false;
    } else if (arg == "--check-golden") {
      if (!value(options.CheckGoldenDir)) return false;
    } else {
      error = "unknown option '" + arg + "'";
      return false;
    }
  }
  return true;
}

// Returns 2 when the content cannot be loaded, before anything is played and with totalsOut
// untouched; otherwise 0 or 1 by the totals. Seats and Modes must not be empty, since their sizes
// are used as divisors.
int RunSimulations(const RunnerOptions& options, std::ostream& out, RunnerTotals* totalsOut) {
  RunnerTotals totals;
  // Sorted by strategy name, so the summary lists the wins in the same order from run to run.
  std::map<std::string, int> wins;
  std::shared_ptr<const DataStore::VeskoDataStore> store;
  try {
    store = Simulation::LoadContent();
  } catch (const std::exception& e) {
    out << "cannot start: " << e.what() << '\n';
    return 2;
  }
  if (!options.SaveDir.empty()) std::filesystem::create_directories(options.SaveDir);
  const auto started = std::chrono::steady_clock::now();
  const std::size_t seatKinds = options.Seats.size();
  for (int i = 0; i < options.Matches; ++i) {
    Simulation::SimulationSettings settings;
    // Seats change fastest. With seats 3 and 4 and all three modes, matches 0 and 1 are Classic at
    // 3 and 4 seats, 2 and 3 Variant, 4 and 5 ViriCards, and match 6 starts over.
    settings.NumPlayers = options.Seats[static_cast<std::size_t>(i) % seatKinds];
    settings.GameMode = options.Modes[(static_cast<std::size_t>(i) / seatKinds) % options.Modes.size()];
    settings.ThemeId = options.ThemeId;
    settings.GameDifficulty = options.Difficulty;
    settings.NumGames = options.Matches;
    Simulation::RunOptions run;
    // Each match has its own seed, so it can be played again alone: with FirstSeed 1, match 3 has
    // seed 4. Its seat count and mode come from the index, so they must be given as well.
    run.Seed = options.FirstSeed + i;
    run.WriteSoftlocksToDisk = options.DumpDir.has_value();
    run.OutputFolder = options.DumpDir.value_or("");
    // Only the replay comparison below reads the final JSON, so other runs save the cost of
    // writing it.
    run.WriteFinalJson = options.VerifyReplay;
    if (options.TurnLog) run.TurnLog = [&out](const std::string& line) { out << "  " << line << '\n'; };
    const std::string head = "seed " + std::to_string(*run.Seed) + " " + ModeName(settings.GameMode) + " " +
                             std::to_string(settings.NumPlayers) + " seats: ";
    ++totals.Played;
    try {
      const auto result = Simulation::Play(settings, store, run);
      totals.Turns += result.Turns;
      totals.Accusations += result.Accusations;
      const std::string strategy = Engine::Json::EnumToString(result.WinnerStrategy);
      if (result.WinnerPlayerId) ++wins[strategy];
      out << head << (result.WinnerPlayerId ? *result.WinnerPlayerId + " (" + strategy + ") wins" : "nobody wins")
          << " after " << result.Turns << " turns, " << result.Accusations << " accusations, " << result.Updates
          << " updates";
      if (result.MalformedAccusations > 0) {
        // Counts the match once, however many such accusations it holds.
        ++totals.Malformed;
        out << "; " << result.MalformedAccusations << " ACCUSATIONS WITHOUT ONE CARD OF EACH CATEGORY";
      }
      if (options.VerifyReplay) {
        std::string error;
        const auto replayed = Simulation::Replay(*result.GameData, store, &error);
        // A replay that could not be made counts as a mismatch too, with its error as the
        // difference. An empty text is the only sign of a match.
        const std::string differs =
            replayed ? Simulation::CompareReplay(*result.GameData, replayed.get(), &result.FinalJson) : error;
        if (!differs.empty()) {
          ++totals.Mismatched;
          out << "; REPLAY MISMATCH: " << differs;
        } else {
          out << "; replay matches";
        }
      }
      out << '\n';
      if (options.AfterMatch) options.AfterMatch(result, store, out);
      if (!options.SaveDir.empty()) {
        const Data::LoadGameData save(result.GameData, result.Local);
        const auto file = std::filesystem::path(options.SaveDir) / (std::to_string(*run.Seed) + ".vz2");
        // A save that cannot be written is only reported; it does not change the totals or the
        // exit code.
        if (const std::string why = WriteText(file, Data::WriteState(save)); !why.empty())
          out << "  could not write " << file.string() << ": " << why << '\n';
      }
    } catch (const std::exception& e) {
      // An overrun limit arrives here as an exception. The match is counted as failed and the
      // batch goes on with the next seed.
      ++totals.Failed;
      out << head << "FAILED: " << e.what() << '\n';
    }
  }
  totals.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  for (const auto& [strategy, count] : wins) totals.WinsByStrategy.emplace_back(strategy, count);

  out << "summary: " << totals.Played << " matches, " << totals.Failed << " failed, " << totals.Mismatched
      << " replay mismatches";
  if (totals.Malformed > 0) out << ", " << totals.Malformed << " with malformed accusations";
  out << "\n  wins:";
  int won = 0;
  for (const auto& [strategy, count] : totals.WinsByStrategy) {
    out << ' ' << strategy << ' ' << count;
    won += count;
  }
  // Every seat out: the match ends without a winner.
  const int unwon = totals.Played - totals.Failed - won;
  // With 10 played, 1 failed and 8 won, this prints "nobody 1". Without any win it is printed even
  // for 0, so that the line is never left blank.
  if (unwon > 0 || totals.WinsByStrategy.empty()) out << " nobody " << unwon;
  // Turns are added only after Play returns, so the average leaves out failed matches. The checks
  // below avoid dividing by zero when no match finished.
  const int finished = totals.Played - totals.Failed;
  out << "\n  turns " << totals.Turns << " (" << (finished ? static_cast<double>(totals.Turns) / finished : 0.0)
      << " a match), accusations " << totals.Accusations << "\n  "
      << (totals.Seconds > 0 ? totals.Played / totals.Seconds : 0.0) << " matches per second\n";
  if (totalsOut) *totalsOut = totals;
  return totals.Failed == 0 && totals.Mismatched == 0 && totals.Malformed == 0 ? 0 : 1;
}

// Plays three modes at two seat counts with one seed, plus one save with recorded throws: seven
// entries in all. Returns 1 at the first file that cannot be written or replayed; an exception
// from Play is left to the caller.
int RecordGolden(const std::string& folder, int seed, std::ostream& out) {
  const auto store = Simulation::LoadContent();
  std::filesystem::create_directories(folder);
  std::string corpus;
  for (const auto mode : AllModes()) {
    for (const int seats : {3, 6}) {
      Simulation::SimulationSettings settings;
      settings.NumPlayers = seats;
      settings.GameMode = mode;
      Simulation::RunOptions run;
      run.Seed = seed;
      // The hash below is taken from FinalJson, which stays empty unless asked for here.
      run.WriteFinalJson = true;
      const auto result = Simulation::Play(settings, store, run);
      const std::string name = ModeName(mode) + "_" + std::to_string(seats) + "_" + std::to_string(seed) + ".vz2";
      if (const std::string why = WriteText(std::filesystem::path(folder) / name,
                                            Data::WriteState(Data::LoadGameData(result.GameData, result.Local)));
          !why.empty()) {
        out << "could not write " << name << ": " << why << '\n';
        return 1;
      }
      corpus += name + " " + Engine::Sha256::Hex(result.FinalJson) + "\n";
      out << "recorded " << name << '\n';
      // Only the Classic match at 3 seats goes on to get a second save with recorded throws.
      if (mode != Data::EGameMode::Classic || seats != 3) continue;
      // The same match as a room's devices keep it, each roll with the throw
      // the others replayed: its hash is of the state it replays to, which
      // writes every recording as it was read.
      const std::string recordedName = "Recorded_" + name;
      const std::string recorded = WithRecordedThrows(Data::WriteState(Data::LoadGameData(result.GameData, result.Local)));
      Data::LoadGameData save;
      std::string error;
      std::shared_ptr<Data::GameData> replayed;
      // Replays what was read back from the text, not the match in memory, so the hash covers the
      // same path that CheckGolden takes. A failed read leaves replayed null and is reported
      // below.
      if (Data::TryReadState(recorded, save, &error, "Simulation") && save.GameData)
        replayed = Simulation::Replay(*save.GameData, store, &error);
      if (!replayed) {
        out << "could not replay " << recordedName << ": " << error << '\n';
        return 1;
      }
      if (const std::string why = WriteText(std::filesystem::path(folder) / recordedName, recorded); !why.empty()) {
        out << "could not write " << recordedName << ": " << why << '\n';
        return 1;
      }
      corpus += recordedName + " " + Engine::Sha256::Hex(Data::WriteState(*replayed)) + "\n";
      out << "recorded " << recordedName << '\n';
    }
  }
  // Written last, after every save it lists, so a recording that stops early does not write a new
  // list.
  if (const std::string why = WriteText(std::filesystem::path(folder) / "corpus.txt", corpus); !why.empty()) {
    out << "could not write corpus.txt: " << why << '\n';
    return 1;
  }
  return 0;
}

int CheckGolden(const std::string& folder, std::ostream& out) {
  const auto list = ReadText(std::filesystem::path(folder) / "corpus.txt");
  if (!list) {
    out << "no corpus.txt in " << folder << '\n';
    return 1;
  }
  const auto store = Simulation::LoadContent();
  std::istringstream lines(*list);
  std::string name;
  std::string hash;
  int checked = 0;
  int bad = 0;
  // Names and hashes are split at white space, so a file name in the corpus must not contain any.
  while (lines >> name >> hash) {
    ++checked;
    const auto text = ReadText(std::filesystem::path(folder) / name);
    Data::LoadGameData save;
    std::string error;
    if (!text || !Data::TryReadState(*text, save, &error, "Simulation") || !save.GameData) {
      ++bad;
      out << name << ": cannot be read" << (error.empty() ? "" : ": " + error) << '\n';
      continue;
    }
    const auto replayed = Simulation::Replay(*save.GameData, store, &error);
    // A failed replay leaves got empty. That can never equal the recorded hash, because a hash
    // read from the list has at least one character.
    const std::string got = replayed ? Engine::Sha256::Hex(Data::WriteState(*replayed)) : "";
    if (got != hash) {
      ++bad;
      out << name << ": replay hash " << (replayed ? got : "none (" + error + ")") << ", recorded " << hash << '\n';
    } else {
      out << name << ": ok\n";
    }
  }
  // An empty list would otherwise pass as a success with nothing checked.
  if (checked == 0) {
    out << "the corpus lists no matches\n";
    return 1;
  }
  return bad == 0 ? 0 : 1;
}

}  // namespace Vesko::Simulation
