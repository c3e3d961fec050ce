// The local-play notices as a player sees them, in English: on a phone's
// portrait canvas the call to look at the main screen across the middle and
// the notice of a phone that left below the top; on the main screen's wide
// canvas the call to look at the phones at the foot. Golden pictures in
// golden/ beside this file (VESKO_UPDATE_GOLDEN=1 rewrites them).

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/localization/Localizer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/text/TextLabel.h"
#include "support/GoldenImage.h"
#include "views/match/companion/CompanionGameViewTemplate.h"
#include "views/match/localplay/InGameCompanionAppCallToAction.h"
#include "views/match/localplay/LocalPlayCADisconnectedView.h"
#include "views/match/localplay/LocalPlayCallToCompanionAppView.h"
#include "views/support/ShippedTexts.h"
#include "views/support/UIRenderTest.h"

namespace {

using Engine::SceneObject;

class CompanionNoticesGoldenTest : public Testing::UIRenderTest {
protected:
  void TearDown() override {
    Engine::Localization::Localizer::Reset();
    UIRenderTest::TearDown();
  }
  // A canvas scaled from the in-game canvas's reference by its height.
  SceneObject* Canvas() {
    SceneObject* canvas = Testing::ScreenCanvas();
    auto* scaler = canvas->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Engine::Vector2(3840.0f, 2160.0f));
    scaler->SetScreenMatchMode(Engine::UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(1.0f);
    return canvas;
  }
  template <class T>
  static SceneObject* Shown(SceneObject* canvas) {
    SceneObject* object = canvas->GetComponentInChildren<T>(true)->sceneObject();
    object->SetActive(true);
    return object;
  }
  void ExpectPicture(const std::string& golden) {
    Frame();
    Frame();
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, golden));
    EXPECT_TRUE(result.ok) << result.message;
  }
};

TEST_F(CompanionNoticesGoldenTest, ThePhonesCallAndDisconnectNotice) {
  StartGraphics(Engine::RendererBackend::Auto, 270, 480);
  ASSERT_TRUE(Testing::UseShippedEnglish({"CompanionApp"}));
  Testing::MainCamera(Engine::Color(0.1f, 0.12f, 0.1f, 1.0f));
  SceneObject* canvas = Canvas();
  Vesko::View::CompanionGameViewTemplate::BuildPhoneNotices(canvas);
  Shown<Vesko::View::InGameCompanionAppCallToAction>(canvas);
  SceneObject* notice = Shown<Vesko::View::LocalPlayCADisconnectedView>(canvas);
  notice->GetComponentInChildren<Engine::UI::TextLabel>(true)->SetText("Bo has left the game.");
  ExpectPicture("phone_notices.png");
}

TEST_F(CompanionNoticesGoldenTest, TheMainScreensCallToThePhones) {
  StartGraphics(Engine::RendererBackend::Auto, 640, 360);
  ASSERT_TRUE(Testing::UseShippedEnglish({"CompanionApp"}));
  Testing::MainCamera(Engine::Color(0.1f, 0.12f, 0.1f, 1.0f));
  SceneObject* canvas = Canvas();
  Vesko::View::CompanionGameViewTemplate::BuildMainScreenNotices(canvas);
  Shown<Vesko::View::LocalPlayCallToCompanionAppView>(canvas);
  ExpectPicture("main_screen_call.png");
}

}  // namespace
