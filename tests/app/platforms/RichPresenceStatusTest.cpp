/*
 * Checks how status keys and short texts become presence text, and what then reaches a platform
 * handler. The first test resolves hand-made records against two small languages; the other two
 * send a status kind through SetRichPresenceStatus with the built content and look at what a
 * recording handler received. Presence data, the current status and the languages are static state
 * shared by the whole process, so the fixture resets them before and after a test. Languages and
 * terms are added before Localizer::Initialize, and handlers are installed before presence data is
 * set.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/platforms/RichPresence.h"
#include "app/platforms/RichPresenceStatus.h"
#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "engine/localization/Localizer.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/FolderContentSource.h"
#include "game/content/Status.h"
#include "game/content/VeskoDataStore.h"
#include "support/TestSupport.h"

namespace Vesko {
namespace {

using DataStore::EStatus;
using DataStore::Status;
using Engine::LogLevel;
using Engine::Localization::Localizer;
using Qzt::Presence::RichPresence;

// The content the build made, loaded once.
std::shared_ptr<const DataStore::VeskoDataStore> BuiltContent() {
  // A function-local static, so the tests of this process share one store. It is assigned before
  // TryLoad, so a failed load is reported by the first caller and later callers get the same store
  // without another attempt.
  static std::shared_ptr<DataStore::VeskoDataStore> store;
  if (!store) {
    // Reset on both sides of the load: strategies registered by an earlier test do not meet it,
    // and those it may leave behind do not reach a later one.
    AI::AIStrategyManager::ResetForTests();
    store = std::make_shared<DataStore::VeskoDataStore>(std::make_shared<DataStore::FolderContentSource>(
        Engine::Application::StreamingAssetsPath() + "/pc/datastore"));
    if (!store->TryLoad()) ADD_FAILURE() << "the built content does not load";
    AI::AIStrategyManager::ResetForTests();
  }
  return store;
}

// The key fills both UniqueId and SteamKey, so a lookup by either finds the record. SimpleStatus
// stays empty unless a test gives one.
std::shared_ptr<Status> MakeStatus(const std::string& key, const std::string& term, const std::string& simple = "") {
  auto status = std::make_shared<Status>();
  status->UniqueId = key;
  status->SteamKey = key;
  status->SteamContentLocKey = term;
  status->SimpleStatus = simple;
  return status;
}

// Keeps a copy of each status in the order of arrival. The other hooks do nothing, so the clear
// that Init sends to a handler leaves no entry here.
class RecordingPresence : public RichPresence {
public:
  std::vector<RichPresence::RichPresenceStatus> statuses;

protected:
  void _Init() override {}
  void _SetStatus(const RichPresence::RichPresenceStatus& status) override { statuses.push_back(status); }
  void _SetData(const std::string&, const std::string&) override {}
  void _SetConnectData(const std::string&) override {}
  void _SetGroup(const std::string&, int) override {}
  void _Clear() override {}
};

class RichPresenceStatusTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    RichPresence::Reset();
    Localizer::Reset();
    // Fixes the system language before a test calls Initialize, so the result does not depend on
    // the machine's own language.
    Localizer::SetSystemLanguageCode(std::string("en-GB"));
  }
  void TearDown() override {
    RichPresence::Reset();
    Localizer::Reset();
  }
  void UseTwoLanguages() {
    // The j delimiter is needed: the name "English (UK)" contains a bracket followed by a quote,
    // which would end a plain raw string early.
    ASSERT_TRUE(Localizer::AddLanguagesText(
        R"j([{"name": "English (UK)", "code": "en-GB"}, {"name": "French", "code": "fr"}])j"));
    // S/Self names itself, while S/A and S/B name each other, to give the resolver one direct and
    // one indirect cycle. French has neither, as the cycles are resolved in English alone.
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"S/Game": "Playing %MODE%", "S/Dice": "{#Game}: rolling",
                                                      "S/Self": "again {#Self}", "S/A": "a {#B}", "S/B": "b {#A}"})j"));
    ASSERT_TRUE(Localizer::AddTermsText("fr", R"j({"S/Game": "Partie %MODE%", "S/Dice": "{#Game} : lancer"})j"));
    Localizer::Initialize();
  }
};

TEST_F(RichPresenceStatusTest, StatusKeysResolveWithPresenceDataAndNestedStatuses) {
  UseTwoLanguages();
  const std::vector<std::shared_ptr<Status>> statuses = {MakeStatus("#Game", "S/Game"), MakeStatus("#Dice", "S/Dice"),
                                                         MakeStatus("#Self", "S/Self"), MakeStatus("#A", "S/A"),
                                                         MakeStatus("#B", "S/B")};
  // #Dice gives "{#Game}: rolling", #Game gives "Playing %MODE%", and MODE has no value yet, so
  // the placeholder becomes "<unknown>" inside the nested text.
  EXPECT_EQ(Presence::ResolveSteamKey("#Dice", statuses, "English (UK)"), "Playing <unknown>: rolling");
  RichPresence::SetData("MODE", "Classic");
  EXPECT_EQ(Presence::ResolveSteamKey("#Dice", statuses, "English (UK)"), "Playing Classic: rolling");
  // The nested status in the asked language too.
  EXPECT_EQ(Presence::ResolveSteamKey("#Dice", statuses, "French"), "Partie Classic : lancer");
  // A language is accepted by its code as well as by its name.
  EXPECT_EQ(Presence::ResolveSteamKey("#Dice", statuses, "fr"), "Partie Classic : lancer");
  // No status with that key (keys compare exactly).
  EXPECT_EQ(Presence::ResolveSteamKey("#dice", statuses, "English (UK)"), "");
  // A status that holds itself, directly or through another.
  EXPECT_EQ(Presence::ResolveSteamKey("#Self", statuses, "English (UK)"), "<ERROR>");
  // #A leads to #B and back to #A. The error replaces the whole text; the "a " and "b " already
  // gathered are not kept.
  EXPECT_EQ(Presence::ResolveSteamKey("#A", statuses, "English (UK)"), "<ERROR>");

  // A short text: its own values, then its nested statuses in the language.
  EXPECT_EQ(Presence::ResolveSimpleStatus("%MODE% / {#Game}", statuses, "English (UK)"), "Classic / Playing Classic");
  // MODE is plain data and reads the same in both languages; just the nested status changes.
  EXPECT_EQ(Presence::ResolveSimpleStatus("%MODE% / {#Game}", statuses, "French"), "Classic / Partie Classic");
  // The two kinds of gap differ: a nested key without a record vanishes, a value never set shows
  // "<unknown>".
  EXPECT_EQ(Presence::ResolveSimpleStatus("{#None}%NONE%", statuses, "English (UK)"), "<unknown>");
}

TEST_F(RichPresenceStatusTest, TheStatusOfAKindGoesToThePlatformsPresence) {
  Localizer::Initialize();  // the built texts
  auto handler = std::make_shared<RecordingPresence>();
  // Must come before the SetData calls, because Init ends with a clear that would drop their
  // values.
  RichPresence::Init({handler});
  RichPresence::SetData("ROOM_CODE", "4821");
  RichPresence::SetData("GAME_MODE", "Classic");
  RichPresence::SetData("CRIME_SCENE", "Harrowmere");
  // Fetched before the log capture starts, so messages from loading the content cannot disturb the
  // error count checked at the end.
  const auto content = BuiltContent();

  Testing::LogCapture log;
  Presence::SetRichPresenceStatus(*content, EStatus::InFriendLobby);
  Presence::SetRichPresenceStatus(*content, EStatus::RollingDice);
  ASSERT_EQ(handler->statuses.size(), 2u);
  EXPECT_EQ(handler->statuses[0].Simple, "Waiting for friends in room 4821");
  EXPECT_EQ(handler->statuses[0].Full, "Waiting for friends in room 4821");
  EXPECT_EQ(handler->statuses[1].Simple, "Playing Classic at Harrowmere: rolling the dice");
  EXPECT_EQ(handler->statuses[1].Full, "Playing Classic at Harrowmere: rolling the dice");
  // One text per language, keyed by language code. Equal sizes together with a hit for each code
  // leave no room for a stray entry.
  const auto& all = handler->statuses[1].FullResolvedAllLanguages;
  ASSERT_EQ(all.size(), Localizer::GetLanguages().size());
  for (const auto& language : Localizer::GetLanguages()) {
    ASSERT_EQ(all.count(language.code), 1u) << language.code;
    EXPECT_FALSE(all.at(language.code).empty()) << language.code;
  }
  ASSERT_NE(RichPresence::GetCurrentStatus(), nullptr);
  EXPECT_EQ(RichPresence::GetCurrentStatus()->Simple, "Playing Classic at Harrowmere: rolling the dice");
  // The log line joins both texts with " - ", which is why the same sentence stands in it twice.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[FeedbackRichPresence] Setting rich presence to Waiting for friends in "
                                           "room 4821 - Waiting for friends in room 4821"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(RichPresenceStatusTest, AKindWithoutARecordLeavesThePresenceAlone) {
  Localizer::Initialize();
  auto handler = std::make_shared<RecordingPresence>();
  RichPresence::Init({handler});
  Testing::LogCapture log;
  // Count stands in for a kind that no record has: the call must log an error and return without
  // touching the handler.
  Presence::SetRichPresenceStatus(*BuiltContent(), EStatus::Count);
  EXPECT_TRUE(handler->statuses.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[FeedbackRichPresence] No rich presence status of the kind"));
}

}  // namespace
}  // namespace Vesko
