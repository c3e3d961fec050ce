// The platform's text classes over the built content's translations.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/localization/Localizer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "orbix/TolleranHubGameExtensions.h"
#include "orbix/texts/LocalizationParamsManager.h"
#include "orbix/texts/OrbixLocalisationStrings.h"
#include "orbix/texts/OrbixLocalisationTerms.h"
#include "support/TestSupport.h"

using Engine::Localization::Localizer;
using Game = Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;
using Qzt::Hub::LocalizationParamsManager;
using Qzt::Hub::LocalizationParamsManagerExtensions;
using Qzt::Hub::OrbixLocalisationStrings;
using Qzt::Hub::OrbixLocalisationTerms;
using Qzt::Hub::TolleranHubGameExtensions;

namespace {

class OrbixTextsTest : public ::testing::Test {
protected:
  // The localizer is static, so it is emptied first. The system language and the source folder are
  // set before Initialize, and the current language is chosen after it. A failed ASSERT in here
  // keeps the test body from running, so no test works on missing content.
  void SetUp() override {
    Localizer::Reset();
    Localizer::SetSystemLanguageCode("en-GB");
    ASSERT_TRUE(Localizer::AddSourceFolder(Localizer::DefaultSourceFolder())) << "the built content is needed";
    Localizer::Initialize();
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode("en-GB"));
  }
  void TearDown() override {
    Localizer::Reset();
    // Passes no code, so that the en-GB from SetUp isn't carried into later tests.
    Localizer::SetSystemLanguageCode(std::nullopt);
    // Removes the scene object that the parameters test creates for its label.
    Engine::SceneManager::ResetForTests();
  }
};

TEST_F(OrbixTextsTest, EveryKeyIsTranslatedInEveryLanguage) {
  EXPECT_EQ(OrbixLocalisationTerms::Count, 224);
  // A set drops duplicates, so a key listed twice in All would leave fewer than 224. Adding or
  // removing a term means changing both numbers here.
  std::set<std::string> keys(std::begin(OrbixLocalisationTerms::All), std::end(OrbixLocalisationTerms::All));
  EXPECT_EQ(keys.size(), 224u);
  // Samples that tie the nested names to the key text: each level of nesting becomes one part
  // between slashes.
  EXPECT_STREQ(OrbixLocalisationTerms::Button::Accept, "Orbix/Button/Accept");
  EXPECT_STREQ(OrbixLocalisationTerms::Profile::Notifications::On::Android::Body::Quenby,
               "Orbix/Profile/Notifications/On/Android/Body/Quenby");
  const std::vector<std::string> codes = Localizer::GetAllLanguagesCode();
  EXPECT_EQ(codes.size(), 7u);
  for (const std::string& code : codes) {
    // Must succeed before the lookups, or the loop would test the previous language again under
    // this code's name.
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode(code));
    // Covers every key in each of the 7 languages, 224 * 7 = 1568 lookups. The message names the
    // language and the key, as the same key may be missing in one language only.
    for (const std::string& key : keys) EXPECT_FALSE(OrbixLocalisationStrings::Translate(key).empty()) << code << " " << key;
  }
  // The accessor takes no language, so its text must follow whichever one is current at the time
  // of the call.
  ASSERT_TRUE(Localizer::SetCurrentLanguageCode("fr"));
  EXPECT_EQ(OrbixLocalisationStrings::Button::Accept(), "Accepter");
}

TEST_F(OrbixTextsTest, CallersParametersAreInTheirTexts) {
  // Pairs a key with a parameter name that its text must contain. AddedToGroup appears twice
  // because its text takes two names.
  const std::vector<std::pair<std::string, std::string>> uses = {
      {OrbixLocalisationTerms::Profile::FriendCode, "FriendCode"},
      {OrbixLocalisationTerms::Social::Conversation::StatusMessages::AddedToGroup, "Player1"},
      {OrbixLocalisationTerms::Social::Conversation::StatusMessages::AddedToGroup, "Player2"},
      {OrbixLocalisationTerms::Social::FriendRequest::Received::PN::Body, "Player"},
      {OrbixLocalisationTerms::EmailRemoteLoginCode::EnterYourDigitCode, "EmailAddress"},
      {OrbixLocalisationTerms::HelpAndSupport::BuildInfo, "Version"},
  };
  for (const std::string& code : Localizer::GetAllLanguagesCode()) {
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode(code));
    // Translate leaves placeholders such as {[FriendCode]} unfilled, so they can be searched for.
    // A translation that lost or renamed one would show its text without the caller's value.
    for (const auto& [key, parameter] : uses)
      EXPECT_NE(OrbixLocalisationStrings::Translate(key).find("{[" + parameter + "]}"), std::string::npos)
          << code << " " << key;
  }
  Engine::SceneObject* label = Engine::SceneObject::Create("FriendCodeLabel");
  // Parameters can come from a component on a scene object, as here, or from a plain set passed
  // with the call, as further down.
  auto* parameters = label->AddComponent<LocalizationParamsManager>();
  LocalizationParamsManagerExtensions::SetParamValueSafe(parameters, "FriendCode", "XK42");
  // The loop above leaves the last language of the list current, so English has to be chosen again
  // before English texts are compared.
  ASSERT_TRUE(Localizer::SetCurrentLanguageCode("en-GB"));
  EXPECT_EQ(OrbixLocalisationStrings::GetTranslation(OrbixLocalisationTerms::Profile::FriendCode, parameters),
            "Friend code: XK42");
  // The component holds only FriendCode, so both names in the result must come from this set, even
  // though the component is passed too.
  OrbixLocalisationStrings::Parameters set = {{"Player1", "Ann"}, {"Player2", "Bo"}};
  EXPECT_EQ(OrbixLocalisationStrings::GetTranslation(
                OrbixLocalisationTerms::Social::Conversation::StatusMessages::AddedToGroup, &set, parameters),
            "Ann added Bo to the group.");
  // Parameters without a component: none set, the key's text all the same.
  EXPECT_EQ(OrbixLocalisationStrings::GetTranslation(OrbixLocalisationTerms::Button::Accept, &set, nullptr), "Accept");
  // Starts capturing before the call on a null component, which must log and return instead of
  // using the pointer.
  Testing::LogCapture log;
  LocalizationParamsManagerExtensions::SetParamValueSafe(nullptr, "FriendCode", "XK42");
  EXPECT_TRUE(log.Contains("SetParamValueSafe"));
}

TEST_F(OrbixTextsTest, TryGetTranslation) {
  // Holds an old text before each failing lookup, to show that a failure overwrites the caller's
  // string and doesn't leave the old text to be displayed.
  std::string translation = "stale";
  EXPECT_FALSE(OrbixLocalisationStrings::TryGetTranslation("", translation, nullptr, nullptr));
  EXPECT_EQ(translation, "");
  translation = "stale";
  EXPECT_FALSE(OrbixLocalisationStrings::TryGetTranslation("Orbix/No/Such", translation, nullptr, nullptr));
  EXPECT_EQ(translation, "");
  EXPECT_TRUE(OrbixLocalisationStrings::TryGetTranslation(OrbixLocalisationTerms::Button::OK, translation, nullptr, nullptr));
  EXPECT_FALSE(translation.empty());
}

TEST_F(OrbixTextsTest, ThePerGameInviteKeys) {
  // One game and the keys expected for it. Both keys are null together, and the loop tests only
  // chat to choose between the two sets of checks.
  struct Row {
    Game game;
    const char* chat;      // null: no mapping
    const char* external;
  };
  // Falls into three groups: games with texts of their own, games that share the Generic text, and
  // values without a mapping, among them a number cast to the enum.
  const std::vector<Row> rows = {
      {Game::Quenby, "Orbix/Social/Conversation/GameInvitation/Quenby", "Orbix/Social/ExternalInvite/Message/Quenby"},
      {Game::Ferrow, "Orbix/Social/Conversation/GameInvitation/Ferrow", "Orbix/Social/ExternalInvite/Message/Ferrow"},
      {Game::OrbixApp, "Orbix/Social/Conversation/GameInvitation/Generic", "Orbix/Social/ExternalInvite/Message/Generic"},
      {Game::Yarlo2, "Orbix/Social/Conversation/GameInvitation/Generic", "Orbix/Social/ExternalInvite/Message/Generic"},
      {Game::Snickle, "Orbix/Social/Conversation/GameInvitation/Generic", "Orbix/Social/ExternalInvite/Message/Generic"},
      {Game::Trevane, "Orbix/Social/Conversation/GameInvitation/Generic", "Orbix/Social/ExternalInvite/Message/Generic"},
      {Game::Pindle, nullptr, nullptr},
      {Game::Vesko2, nullptr, nullptr},
      {Game::Brackwen2, nullptr, nullptr},
      {Game::Unknown, nullptr, nullptr},
      {static_cast<Game>(7), nullptr, nullptr},
  };
  for (const Row& row : rows) {
    // Also the fallback result: without a mapping, all three lookups return this name in place of
    // a key or text.
    const std::string name = TolleranHubGameExtensions::GameName(row.game);
    SCOPED_TRACE(name);
    // Made anew for each row, so that lines logged for an earlier game can't satisfy or spoil this
    // row's checks.
    Testing::LogCapture log;
    const std::string chat = TolleranHubGameExtensions::GetGameInvitationLocalisationTerm(row.game);
    const std::string external = OrbixLocalisationTerms::GetOrbixExternalGameInviteTerm(row.game);
    const std::string translated = TolleranHubGameExtensions::GetGameInvitationLocalisationString(row.game);
    if (row.chat) {
      EXPECT_EQ(chat, row.chat);
      EXPECT_EQ(external, row.external);
      // Compared through Translate and not with a fixed text, so rewording the content does not
      // break this test.
      EXPECT_EQ(translated, OrbixLocalisationStrings::Translate(row.chat));
      EXPECT_TRUE(log.Lines().empty());
    } else {
      // The ending shared by the three log lines: for a name N it reads ": No mapping for [N]
      // exists. Returning [N]". The part in front of it tells which lookup found no mapping.
      const std::string tail = ": No mapping for [" + name + "] exists. Returning [" + name + "]";
      EXPECT_EQ(chat, name);
      EXPECT_EQ(external, name);
      EXPECT_EQ(translated, name);
      EXPECT_TRUE(log.Contains("OrbixLocalisationTerms.GetOrbixGameInviteTerm" + tail));
      EXPECT_TRUE(log.Contains("Get localisation tag for External Game invite" + tail));
      EXPECT_TRUE(log.Contains("OrbixLocalisationStrings.GetOrbixGameInviteTranslation" + tail));
    }
  }
}

}  // namespace
