#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Prefs.h"
#include "orbix/core/OrbixPrivacyConsent.h"
#include "orbix/core/PersistentDataManager.h"
#include "support/TestSupport.h"

using Orbix::Core::NullProfanityFilter;
using Orbix::Core::OrbixPrivacyConsent;
using Qzt::Hub::Utils::PersistentDataManager;

namespace {

class OrbixPrivacyConsentTest : public ::testing::Test {
protected:
  void SetUp() override { Engine::Prefs::SetFilePath(Testing::NewTempSubdir("orbix-consent") + "/prefs.json"); }
};

TEST_F(OrbixPrivacyConsentTest, SetConsentStoresAndRaisesOnlyAChange) {
  OrbixPrivacyConsent consent;
  // No answer yet reads as not granted, and asking must not write the key.
  EXPECT_FALSE(consent.ConsentGranted());
  EXPECT_FALSE(PersistentDataManager::HasKey("OrbixPrivacyConsent"));
  std::vector<bool> heard;
  consent.OnConsentChanged().Add([&](bool granted) { heard.push_back(granted); });
  Testing::LogCapture log;
  consent.SetConsent(true);
  // Repeats the answer already stored, so the list of heard changes still holds one entry.
  consent.SetConsent(true);
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(PersistentDataManager::GetString("OrbixPrivacyConsent"), "True");
  EXPECT_TRUE(log.Contains("OrbixPrivacyConsent: SetConsent: [True]"));
  consent.SetConsent(false);
  EXPECT_EQ(PersistentDataManager::GetString("OrbixPrivacyConsent"), "False");
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  // No change from the stored answer either: nothing is written.
  PersistentDataManager::DeleteKey("OrbixPrivacyConsent");
  // With the key gone the answer counts as refused, so false is no change and the key must stay
  // absent.
  consent.SetConsent(false);
  EXPECT_FALSE(PersistentDataManager::HasKey("OrbixPrivacyConsent"));
}

TEST_F(OrbixPrivacyConsentTest, OnlyTheExactTextTrueGrants) {
  for (const auto& [stored, granted] : std::vector<std::pair<const char*, bool>>{
           {"True", true}, {"true", false}, {"TRUE", false}, {" True", false}, {"False", false}, {"1", false}}) {
    PersistentDataManager::SetString("OrbixPrivacyConsent", stored);
    // Builds a new consent object for each text, so the result comes from the stored text and not
    // from an answer held by an earlier object.
    EXPECT_EQ(OrbixPrivacyConsent().ConsentGranted(), granted) << stored;
  }
  // Saved at once and read back by a fresh start.
  PersistentDataManager::SetString("OrbixPrivacyConsent", "True");
  ASSERT_TRUE(PersistentDataManager::Save());
  // Sets the same path again to make the preferences load from the file, which is why Save has to
  // succeed first.
  Engine::Prefs::SetFilePath(Engine::Prefs::FilePath());
  EXPECT_TRUE(OrbixPrivacyConsent().ConsentGranted());
}

TEST(NullProfanityFilter, AcceptsEveryWordAndWarnsEachTime) {
  NullProfanityFilter filter;
  Testing::LogCapture log;
  EXPECT_FALSE(filter.IsBadWord(""));
  EXPECT_FALSE(filter.IsBadWord("anything at all"));
  // Two calls give two warnings, so the warning is not limited to the first use.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("NullProfanityFilter: No profanity filtering is happening! Please add one!"));
}

}  // namespace
