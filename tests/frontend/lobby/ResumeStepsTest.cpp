// What the replay of a saved match asks of the application: the theme's
// intro music from the content, the main screen, and no loading screen to
// hide without a front end.

#include <gtest/gtest.h>

#include <memory>

#include "app/AppController.h"
#include "frontend/lobby/ResumeSteps.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "tests/game/utils/UPlayersTestSupport.h"

namespace {

// Installs one resume-steps object built on the application, asks it about audio, feedback and the
// loading screen, then uninstalls it. The loader finds it through a process-wide slot, which must
// be null before Install and again after Uninstall.
TEST(ResumeSteps, AnswersTheLoaderFromTheApplicationsContentWhileInstalled) {
  Vesko::AppController app;
  // The cast shares the store without copying it, so a write through app would change the very
  // content BuiltContent returned.
  app.m_DataStore = std::const_pointer_cast<Vesko::DataStore::VeskoDataStore>(UPlayersTesting::BuiltContent());
  Vesko::ResumeSteps steps(app);
  ASSERT_EQ(Vesko::Logic::LoadGameResumeSteps::Instance(), nullptr);
  steps.Install();
  EXPECT_EQ(Vesko::Logic::LoadGameResumeSteps::Instance(), &steps);

  EXPECT_TRUE(steps.IsMainScreen());
  EXPECT_TRUE(steps.HasAudio("Music_Harrowmere_Intro"));
  // value_or turns a missing follow-up into an ordinary mismatch instead of an exception.
  EXPECT_EQ(steps.FollowUpAudio("Music_Harrowmere_Intro").value_or(""), "Music_Harrowmere_Loop");
  EXPECT_FALSE(steps.HasAudio("Music_Nowhere_Intro"));
  EXPECT_FALSE(steps.FollowUpAudio("Music_Nowhere_Intro"));
  EXPECT_FALSE(steps.IsAudioPlaying("Music_Harrowmere_Intro")) << "no audio system plays here";
  EXPECT_NE(steps.AudioWithFollowUpFeedback("Music_Harrowmere_Intro"), nullptr);
  EXPECT_NE(steps.SetAmbientLevelFeedback(1.0f), nullptr);
  EXPECT_NE(steps.FadeInSfxFeedback(1.0f, 0.5f), nullptr);

  auto data = std::make_shared<Vesko::Data::GameData>();
  Vesko::Logic::GameContext context(data, UPlayersTesting::BuiltContent());
  EXPECT_EQ(steps.ToggleLoadingScreenFeedback(context, false), nullptr) << "no front end, no loading screen";

  // The slot holds the address of a local object, so it has to be emptied before steps goes out of
  // scope.
  steps.Uninstall();
  EXPECT_EQ(Vesko::Logic::LoadGameResumeSteps::Instance(), nullptr);
}

}  // namespace
