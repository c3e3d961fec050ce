// The registry's calls: each text is converted to its parameter's type or the
// call runs nothing; the count must match; "%name" stands for a script
// variable; an unknown name or a throwing command is reported, never fatal.

#include "diagnostics/qa/QACommandRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/state/EGameMode.h"
#include "support/TestSupport.h"

namespace {

using Vesko::Data::EGameMode;
using Vesko::Diagnostics::QACommandRegistry;
using Status = QACommandRegistry::ECallStatus;

// Registers plain functions by name, calls them with text parameters and compares both the
// returned status and what really ran. Each function that gets through appends one line with its
// converted value to this list, so an empty list shows that nothing ran. The functions belong to
// no object, which is why the list is shared by the whole file; it has to be cleared in SetUp and
// again before a further call is compared with it.
std::vector<std::string> s_Calls;

void TakesText(std::string text) { s_Calls.push_back("text " + text); }
void TakesInt(int value) { s_Calls.push_back("int " + std::to_string(value)); }
void TakesBool(bool value) { s_Calls.push_back(value ? "bool true" : "bool false"); }
// to_string writes six decimals, so 0.25 is recorded as "0.250000".
void TakesFloat(float value) { s_Calls.push_back("float " + std::to_string(value)); }
// Turns the converted value back into its member name, so the record shows which member the text
// became.
void TakesMode(EGameMode mode) { s_Calls.push_back("mode " + Engine::Json::EnumToString(mode)); }
void TakesTwo(const std::string& text, int value) { s_Calls.push_back(text + "/" + std::to_string(value)); }
void TakesNothing() { s_Calls.push_back("nothing"); }
// Records nothing. The exception has to be caught inside Call and come back as the status Failed.
void Throws() { throw std::runtime_error("the screen is gone"); }

class QACommandRegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    s_Calls.clear();
    // A name and a function pointer are all the registry gets; the count and the types of the
    // parameters follow from the function's own signature.
    registry.Register("TakesText", &TakesText);
    registry.Register("TakesInt", &TakesInt);
    registry.Register("TakesBool", &TakesBool);
    registry.Register("TakesFloat", &TakesFloat);
    registry.Register("TakesMode", &TakesMode);
    registry.Register("TakesTwo", &TakesTwo);
    registry.Register("TakesNothing", &TakesNothing);
    registry.Register("Throws", &Throws);
  }
  QACommandRegistry registry;
};

struct Case {
  std::string name;
  std::vector<std::string> parameters;
  Status status;
  std::string call;  // what ran; empty: nothing
};

TEST_F(QACommandRegistryTest, EachTextIsConvertedToItsParameterTypeOrNothingRuns) {
  // The whole text must fit the type: "3.5" and "12abc" begin with a number and are still refused,
  // and 99999999999 is beyond a 32-bit int, whose largest value is 2147483647. Bools are taken as
  // "True" or "false" but not as "1". Enum members and command names are case-sensitive, and an
  // enum's number is not accepted in place of its name.
  const Case cases[] = {
      {"TakesText", {"4821"}, Status::Ran, "text 4821"},
      {"TakesText", {""}, Status::Ran, "text "},
      {"TakesInt", {"-12"}, Status::Ran, "int -12"},
      {"TakesInt", {"+3"}, Status::Ran, "int 3"},
      {"TakesInt", {"3.5"}, Status::BadParameter, ""},
      {"TakesInt", {"12abc"}, Status::BadParameter, ""},
      {"TakesInt", {""}, Status::BadParameter, ""},
      {"TakesInt", {"99999999999"}, Status::BadParameter, ""},
      {"TakesBool", {"True"}, Status::Ran, "bool true"},
      {"TakesBool", {"false"}, Status::Ran, "bool false"},
      {"TakesBool", {"1"}, Status::BadParameter, ""},
      {"TakesFloat", {"0.25"}, Status::Ran, "float 0.250000"},
      {"TakesFloat", {"nan"}, Status::BadParameter, ""},
      {"TakesFloat", {"1e999"}, Status::BadParameter, ""},
      {"TakesMode", {"Variant"}, Status::Ran, "mode Variant"},
      {"TakesMode", {"ViriCards"}, Status::Ran, "mode ViriCards"},
      {"TakesMode", {"variant"}, Status::BadParameter, ""},
      {"TakesMode", {"1"}, Status::BadParameter, ""},
      {"TakesTwo", {"room", "7"}, Status::Ran, "room/7"},
      {"TakesTwo", {"room", "seven"}, Status::BadParameter, ""},
      {"TakesTwo", {"room"}, Status::WrongParameterCount, ""},
      {"TakesNothing", {}, Status::Ran, "nothing"},
      {"TakesNothing", {"extra"}, Status::WrongParameterCount, ""},
      {"NoSuchCommand", {}, Status::UnknownName, ""},
      {"takesnothing", {}, Status::UnknownName, ""},
      {"Throws", {}, Status::Failed, ""},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message. The first parameter is read only when there is one, as
    // some rows have none.
    SCOPED_TRACE(c.name + " with " + std::to_string(c.parameters.size()) + " parameter(s)" +
                 (c.parameters.empty() ? "" : ", first '" + c.parameters[0] + "'"));
    s_Calls.clear();
    // A new capture for each row, so an error logged for an earlier row cannot satisfy this one.
    Testing::LogCapture log;
    const auto result = registry.Call(c.name, c.parameters);
    EXPECT_EQ(result.Status, c.status);
    EXPECT_EQ(s_Calls, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
    if (c.status == Status::Ran) {
      EXPECT_TRUE(result.Error.empty());
    } else {
      // Checked before the log is searched, because an empty error text would be found in any log
      // line.
      EXPECT_FALSE(result.Error.empty());
      EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, result.Error)) << "a call that did not run is logged";
    }
  }
}

TEST_F(QACommandRegistryTest, APercentTextStandsForTheScriptVariableOfThatName) {
  registry.SetVariable("RoomCode", "4821");
  registry.SetVariable("Seat", "2");
  // Variables are stored as text and converted after the replacement: "2" becomes the int 2, which
  // gives "4821/2".
  EXPECT_TRUE(registry.Call("TakesTwo", {"%RoomCode", "%Seat"}).Ran());
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"4821/2"}));

  s_Calls.clear();
  // "%Nobody" would pass as plain text for this parameter, yet the unknown variable makes the call
  // fail.
  const auto unknown = registry.Call("TakesText", {"%Nobody"});
  EXPECT_EQ(unknown.Status, Status::BadParameter);
  EXPECT_TRUE(s_Calls.empty());

  // Setting a name again replaces its value, so "%Seat" now gives "two", which is no int.
  registry.SetVariable("Seat", "two");
  EXPECT_EQ(registry.Call("TakesInt", {"%Seat"}).Status, Status::BadParameter) << "the value converts as a text would";
  EXPECT_TRUE(registry.Call("TakesText", {"50%"}).Ran()) << "only a leading % names a variable";
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"text 50%"}));
}

TEST_F(QACommandRegistryTest, NamesAndCountsAreThoseRegisteredAndALaterRegistrationReplaces) {
  EXPECT_EQ(registry.Count(), 8u);
  EXPECT_EQ(registry.ParameterCount("TakesTwo"), 2u);
  // An unknown name gives no value, which keeps it apart from a command that takes 0 parameters.
  EXPECT_FALSE(registry.ParameterCount("Nobody").has_value());
  registry.Register("TakesText", &TakesInt);
  EXPECT_EQ(registry.Count(), 8u);
  // "x" is a fine text, so TakesText would have run. The refusal shows that TakesInt now answers
  // to this name.
  EXPECT_EQ(registry.Call("TakesText", {"x"}).Status, Status::BadParameter);
}

}  // namespace
