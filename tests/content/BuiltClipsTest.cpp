// The boot screens' clips and pictures as the screens load them: through
// the resource system, from the bundles the content build wrote; every
// clip a VP9 WebM the player can open, one logo clip and picture a product
// title.

#include <gtest/gtest.h>

#include <string>

#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "core/resources/ResourceSystemSettings.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/VideoClip.h"
#include "engine/core/Application.h"
#include "engine/video/VideoDecoder.h"
#include "game/utils/UTexts.h"
#include "support/TestSupport.h"

namespace {

using Qzt::ResourceSystem::ResourceSystem;

// Points the resource system at the built content folder, then loads boot clips and pictures
// through it by path and bundle. The fixture changes process-wide state, the streaming assets path
// and the resource system, so it sets both up before the test body and undoes both afterwards. The
// test opens each clip's bytes in a video decoder, checks the pictures load, and last requires
// that nothing but Info lines was logged.
class BuiltClips : public ::testing::Test {
protected:
  void SetUp() override {
    m_Before = Engine::Application::StreamingAssetsPath();
    Engine::Application::SetStreamingAssetsPath(VESKO_CONTENT_BUILD_DIR);
    auto settings = Qzt::ResourceSystem::ResourceSystemSettings::LoadFromResources();
    // A failure here leaves SetUp before the null settings are used; gtest then skips the test
    // body but still runs TearDown, which restores the path.
    ASSERT_NE(settings, nullptr);
    ResourceSystem::Init(settings->GetDefaultAssetBundleResourceLoadHandler());
  }
  void TearDown() override {
    ResourceSystem::ResetForTests();
    Engine::Application::SetStreamingAssetsPath(m_Before);
  }
  std::string m_Before;
};

TEST_F(BuiltClips, TheTitleAndEveryTitlesLogoAreClipsThePlayerOpens) {
  // Capturing starts before the first load, so a warning from any load below reaches the final
  // check; lines logged during SetUp are not seen.
  Testing::LogCapture log;
  struct Expected {
    std::string path;
    int width, height;
    double seconds;
  };
  std::vector<Expected> clips = {{"Video/Title.webm", 640, 360, 4.0}};
  for (std::string_view title : {Vesko::U::kRegularAppTitle, Vesko::U::kInternationalAppTitle})
    clips.push_back({"Video/Logo" + std::string(title) + ".webm", 384, 192, 2.5});
  for (const Expected& e : clips) {
    SCOPED_TRACE(e.path);
    auto clip = ResourceSystem::Load<Engine::VideoClip>(e.path, "splash", "splash");
    ASSERT_NE(clip, nullptr);
    Engine::VideoDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(clip->bytes(), "", error)) << error;
    EXPECT_STREQ(decoder.codecName(), "vp9");
    EXPECT_EQ(decoder.width(), e.width);
    EXPECT_EQ(decoder.height(), e.height);
    // The length may be off by 0.05 s either way: a 2.5 s logo passes from 2.45 to 2.55.
    EXPECT_NEAR(decoder.length(), e.seconds, 0.05);
  }
  // The pictures standing in for them, and the splash pictures.
  for (std::string_view title : {Vesko::U::kRegularAppTitle, Vesko::U::kInternationalAppTitle})
    EXPECT_NE(ResourceSystem::Load<Engine::Sprite>("UI/Logo/Logo" + std::string(title), "menus", "splash"), nullptr)
        << title;
  for (const char* picture : {"UI/Title/TitleVantreece", "UI/Splash/SplashLicensor", "UI/Splash/SplashMaker"}) {
    auto sprite = ResourceSystem::Load<Engine::Sprite>(picture, "splash", "splash");
    ASSERT_NE(sprite, nullptr) << picture;
    // This measures the whole texture, not the sprite's own rectangle within it.
    EXPECT_GE(sprite->texture()->width(), 1280) << picture;
  }
  std::string problems;
  for (const auto& line : log.Lines())
    if (line.level != Engine::LogLevel::Info) problems += line.text + "\n";
  EXPECT_EQ(problems, "");
}

}  // namespace
