// The registry of task rules: lookup by name, one evaluator per distinct
// method and parameters, and the parameter conversion.

#include "progression/CaseFileTaskEvaluators.h"

#include <gtest/gtest.h>

#include "core/logging/M.h"
#include "game/content/CaseFileTask.h"
#include "progression/CaseFileTaskEvaluator.h"
#include "support/TestSupport.h"

namespace {

using Vesko::CaseFileTaskEvaluators;
using Vesko::DataStore::CaseFileTask;
using Vesko::DataStore::ECardCategory;
using P = CaseFileTaskEvaluators::EParameterType;

// Only the id, the method and the parameters are set; every other field keeps its default.
std::shared_ptr<CaseFileTask> Task(const std::string& id, const std::string& method, std::vector<std::string> params) {
  auto task = std::make_shared<CaseFileTask>();
  task->UniqueId = id;
  task->Method = method;
  task->MethodParameters = std::move(params);
  return task;
}

TEST(CaseFileTaskEvaluators, EqualMethodsShareAnEvaluatorAndOtherParametersGetTheirOwn) {
  // Each map key is the method with its parameters in brackets. Records a and c both give
  // EnterRooms(3), so four records end as three entries.
  const auto map = CaseFileTaskEvaluators::FindEvaluatorsWithParameters(
      {Task("a", "EnterRooms", {"3"}), Task("b", "EnterRooms", {"5"}), Task("c", "EnterRooms", {"3"}),
       Task("d", "CrimeSceneGamePlayed", {})});
  EXPECT_EQ(map.size(), 3u);
  EXPECT_TRUE(map.count("EnterRooms(3)"));
  EXPECT_TRUE(map.count("EnterRooms(5)"));
  EXPECT_TRUE(map.count("CrimeSceneGamePlayed()"));
}

TEST(CaseFileTaskEvaluators, EveryRuleOfTheGameIsInTheTable) {
  EXPECT_EQ(CaseFileTaskEvaluators::Types().size(), 24u);
  for (const auto& type : CaseFileTaskEvaluators::Types()) {
    // Cuts the common suffix off by its length, so "EnterRoomsCaseFileTaskEvaluator" becomes
    // "EnterRooms", the form a record's Method has.
    const std::string method = type.ClassName.substr(0, type.ClassName.size() - std::string("CaseFileTaskEvaluator").size());
    std::vector<std::string> params;
    // One accepted sample per kind. Both category kinds fall through to "Weapon", so a new kind
    // that refuses that word needs a branch of its own here.
    for (P p : type.Parameters) params.push_back(p == P::Int ? "2" : p == P::Text ? "x" : "Weapon");
    EXPECT_EQ(CaseFileTaskEvaluators::CheckMethod(method, params), "") << method;
  }
}

TEST(CaseFileTaskEvaluators, RecordsThatDoNotBuildAreRefusedWithTheirId) {
  QztLogger::M::Init();
  struct Row {
    const char* method;
    std::vector<std::string> params;
    // A fragment of the text CheckMethod returns, which is empty for a valid record; log is the
    // fragment expected in the error log when the same record is built.
    const char* check;
    const char* log;
  };
  const Row rows[] = {
      {"Teleport", {}, "Couldn't find TeleportCaseFileTaskEvaluator. Found: CrimeSceneGamePlayedCaseFileTaskEvaluator, ",
       "Couldn't find TeleportCaseFileTaskEvaluator"},
      {"EnterRooms", {}, "Parameter count mismatch for Vesko::EnterRoomsCaseFileTaskEvaluator. Constructor has 1, but "
                         "metadata supplies 0",
       "Parameter count mismatch for Vesko::EnterRoomsCaseFileTaskEvaluator"},
      {"EnterRooms", {"three"}, "parameter 1 of EnterRooms: 'three' is no whole number", "'three'"},
      {"SuggestedAll", {"weapon"}, "'weapon' is no ECardCategory member", "'weapon'"},
      {"ThemeAndVanityItemViriCardRevealed", {"T", "I", "every"}, "neither \"any\"", "'every'"},
  };
  for (const Row& r : rows) {
    EXPECT_NE(CaseFileTaskEvaluators::CheckMethod(r.method, r.params).find(r.check), std::string::npos)
        << CaseFileTaskEvaluators::CheckMethod(r.method, r.params);
    Testing::LogCapture log;
    try {
      // The valid record comes first, so the exception has to name the second one. A single bad
      // record makes the whole call throw instead of giving a partial map.
      CaseFileTaskEvaluators::FindEvaluatorsWithParameters({Task("good", "CrimeSceneGamesWon", {}),
                                                            Task("broken", r.method, r.params)});
      ADD_FAILURE() << r.method << " built";
    } catch (const std::runtime_error& e) {
      // The exception carries the record's id, while the reason for the refusal is looked for in
      // the log.
      EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, r.log)) << r.method;
  }
}

TEST(CaseFileTaskEvaluators, ParametersConvertByTheirKind) {
  using V = CaseFileTaskEvaluators::Value;
  EXPECT_EQ(CaseFileTaskEvaluators::_ConvertObjectToType("12", P::Int), V(12));
  EXPECT_EQ(CaseFileTaskEvaluators::_ConvertObjectToType("-3", P::Int), V(-3));
  EXPECT_EQ(CaseFileTaskEvaluators::_ConvertObjectToType("Room", P::Category), V(ECardCategory::Room));
  // A category may be given by member name or by number: "1" becomes Weapon, but "7" is refused
  // below, and so is "room", because names are case-sensitive.
  EXPECT_EQ(CaseFileTaskEvaluators::_ConvertObjectToType("1", P::Category), V(ECardCategory::Weapon));
  // CategoryText is checked but stays a string: "ANY" comes back as written, while "Rooms" throws.
  // Plain Text is not even trimmed.
  EXPECT_EQ(CaseFileTaskEvaluators::_ConvertObjectToType("ANY", P::CategoryText), V(std::string("ANY")));
  EXPECT_EQ(CaseFileTaskEvaluators::_ConvertObjectToType(" x ", P::Text), V(std::string(" x ")));
  for (auto [text, kind] : {std::pair{"1.5", P::Int}, std::pair{"", P::Int}, std::pair{"room", P::Category}, std::pair{"7", P::Category},
                            std::pair{"Rooms", P::CategoryText}})
    EXPECT_THROW(CaseFileTaskEvaluators::_ConvertObjectToType(text, kind), std::invalid_argument) << text;
}

}  // namespace
