// The small widgets: the sprite animator's modes as tables of shown frames
// (ping-pong, loop, once past the end, long gaps, a frame time of 0), the
// count badge, the row that fills its parent while short, the market-title
// image, the avatar and the pointer-down event.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/localization/Localizer.h"
#include "tests/engine/localization/LocalizationTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/widgets/ContentSizeFitterOverride.h"
#include "ui/widgets/ImageSpriteAnimator.h"
#include "ui/widgets/LocalizedVeskoImage.h"
#include "ui/widgets/NotificationIcon.h"
#include "ui/widgets/PlayerAvatar.h"
#include "ui/widgets/PointerDownListener.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Vesko::UI::ImageSpriteAnimator;
using EPlayMode = ImageSpriteAnimator::EPlayMode;

// Runs small UI widgets on a test canvas and compares what they show with expected values. The
// fixture gives each test a new canvas and four distinct sprites. The animator tests go through
// MakeAnimator, which stores the sheet's image in the fixture so that ShownFrame can turn its
// sprite back into a frame number. The other tests build their own objects under the canvas and
// step them with Frame(), or read the result straight after a setter where the effect is
// immediate.
std::shared_ptr<Engine::Sprite> TinySprite() {
  // Every call makes a new sprite over its own texture. Sprites are compared by pointer, so two
  // that look the same still count as different; ShownFrame and the market image test depend on
  // that.
  return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2), Rect(0, 0, 2, 2), Vector2(0.5f), 100.0f);
}

class SmallWidgetsTest : public WidgetTesting::WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    canvas = MakeCanvas();
    // The expected tables below are worked out for exactly four frames: loop repeats every 4
    // steps, ping-pong every 6 (0 1 2 3 2 1). Changing the count means reworking them.
    for (int i = 0; i < 4; ++i) frames.push_back(TinySprite());
  }

  // An animator over the four frames, driven by hand.
  ImageSpriteAnimator* MakeAnimator(EPlayMode mode) {
    // Overwrites the fixture's image, so ShownFrame only sees the sheet of the animator made last.
    image = MakeImage("Sheet", canvas->sceneObject(), Rect(0, 0, 10, 10));
    auto* animator = image->sceneObject()->AddComponent<ImageSpriteAnimator>();
    animator->SetImage(image);
    animator->SetFrames(frames);
    animator->SetPlayMode(mode);
    // From here Frame() does not advance the animator; only direct OnUpdate calls do. That keeps
    // the time it has counted equal to what the test passed in.
    animator->SetManualUpdate(true);
    animator->ResetAnimation();
    return animator;
  }

  int ShownFrame() const {
    for (std::size_t i = 0; i < frames.size(); ++i)
      if (image->sprite() == frames[i]) return static_cast<int>(i);
    // The image shows none of the fixture's sprites, or none at all. As -1 is no valid frame, the
    // caller's comparison fails instead of passing by accident.
    return -1;
  }

  Engine::UI::Canvas* canvas = nullptr;
  Image* image = nullptr;
  std::vector<std::shared_ptr<Engine::Sprite>> frames;
};

TEST_F(SmallWidgetsTest, TheSpriteAnimatorShowsItsModesFrames) {
  struct Case {
    const char* name;
    EPlayMode mode;
    // Frame times per update, after half a frame time to start from.
    float framesPerUpdate;
    std::vector<int> shown;  // after each update
    // CurrentFrame() after each update. It differs from the shown frame only in Once mode, where
    // the counter may run past the last index while the picture stays on frame 3.
    std::vector<int> current;
  };
  // Once stops counting as soon as it is past the end: single steps reach 4 and stay there, and a
  // gap of 6 reaches 6 and stays. Ping-pong over gaps of 5 lands on step 5 (frame 1), then on step
  // 10 mod 6 = 4 (frame 2).
  const std::vector<Case> cases = {
      {"ping-pong", EPlayMode::PingPong, 1, {1, 2, 3, 2, 1, 0, 1, 2}, {1, 2, 3, 2, 1, 0, 1, 2}},
      {"loop", EPlayMode::Loop, 1, {1, 2, 3, 0, 1}, {1, 2, 3, 0, 1}},
      {"once, stopping on the last sprite", EPlayMode::Once, 1, {1, 2, 3, 3, 3}, {1, 2, 3, 4, 4}},
      {"a long gap advances several frames", EPlayMode::Loop, 3, {3, 2, 1}, {3, 2, 1}},
      {"once past the end in one gap", EPlayMode::Once, 6, {3, 3}, {6, 6}},
      {"ping-pong over a long gap", EPlayMode::PingPong, 5, {1, 2}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageSpriteAnimator* animator = MakeAnimator(c.mode);
    EXPECT_FLOAT_EQ(animator->FrameTime(), 1.0f / 12.0f);
    const float ft = animator->FrameTime();
    animator->OnUpdate(ft * 0.5f);
    EXPECT_EQ(ShownFrame(), 0);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      animator->OnUpdate(ft * c.framesPerUpdate);
      EXPECT_EQ(ShownFrame(), c.shown[i]) << "update " << i;
      EXPECT_EQ(animator->CurrentFrame(), c.current[i]) << "update " << i;
    }
    // The next case builds another sheet on the same canvas, so the finished one is switched off.
    image->sceneObject()->SetActive(false);
  }
}

TEST_F(SmallWidgetsTest, TheSpriteAnimatorsTimeRules) {
  ImageSpriteAnimator* animator = MakeAnimator(EPlayMode::Loop);
  animator->SetFrameTime(0.0f);
  animator->OnUpdate(10.0f);
  EXPECT_EQ(animator->CurrentFrame(), 0) << "a frame time of 0 never advances";

  // Spread over one second: a quarter each; the frame and the timer stay.
  animator->PlayOverTime(1.0f, EPlayMode::PingPong);
  EXPECT_FLOAT_EQ(animator->FrameTime(), 0.25f);
  EXPECT_EQ(animator->PlayMode(), EPlayMode::PingPong);
  // 0.3 s holds one frame of 0.25 s and leaves 0.05 s. The remainder also shows that the 10 s
  // passed at a frame time of 0 were not saved up.
  animator->OnUpdate(0.3f);
  EXPECT_EQ(animator->CurrentFrame(), 1);
  EXPECT_NEAR(animator->CurrentTimer(), 0.05f, 1e-5f);

  // A frame time tiny beside the gap is counted at once, not frame by frame.
  animator->SetFrameTime(1e-9f);
  // The gap holds about 1e12 frames, far more than an int can count. Rounding makes the exact
  // frame unpredictable, so only the range 0 to 3 and a remainder of at most one frame time are
  // required.
  animator->OnUpdate(1000.0f);
  EXPECT_GE(animator->CurrentFrame(), 0);
  EXPECT_LT(animator->CurrentFrame(), 4);
  EXPECT_LE(animator->CurrentTimer(), 1e-9f);

  // Advancing by itself, unless driven by hand.
  animator->SetFrameTime(0.05f);
  animator->ResetAnimation();
  Frame(0.07f);
  EXPECT_EQ(animator->CurrentFrame(), 0);
  animator->SetManualUpdate(false);
  // 0.07 s covers one frame of 0.05 s. Had the 0.07 s under manual update been counted too, the
  // 0.14 s would have reached frame 2.
  Frame(0.07f);
  EXPECT_EQ(animator->CurrentFrame(), 1);

  // Without frames there is nothing to play or show.
  animator->SetFrames({});
  animator->PlayOverTime(1.0f, EPlayMode::Loop);
  EXPECT_FLOAT_EQ(animator->FrameTime(), 0.05f);
  animator->OnUpdate(1.0f);
}

TEST_F(SmallWidgetsTest, TheBadgeHidesBelowOneAndShowsAtMost99) {
  SceneObject* badge = SceneObject::Create("Badge", canvas->sceneObject());
  badge->AddComponent<Engine::UI::RectTransform>();
  SceneObject* labelObject = SceneObject::Create("Count", badge);
  labelObject->AddComponent<Engine::UI::RectTransform>();
  auto* label = labelObject->AddComponent<Engine::UI::TextLabel>();
  auto* icon = badge->AddComponent<Vesko::UI::NotificationIcon>();
  icon->SetCountLabel(label);
  struct Case {
    int count;
    bool shown;
    const char* text;
  };
  // The rows run in order on one badge. Hiding leaves the label untouched, so 0 and -3 still read
  // "7" from the first row, and the 1 after them proves that a hidden badge can come back.
  for (const Case& c : std::vector<Case>{{7, true, "7"}, {0, false, "7"}, {-3, false, "7"}, {1, true, "1"},
                                         {99, true, "99"}, {100, true, "99"}, {12345, true, "99"}}) {
    icon->SetCount(c.count);
    EXPECT_EQ(badge->activeSelf(), c.shown) << c.count;
    EXPECT_EQ(label->text(), c.text) << c.count;
  }
}

TEST_F(SmallWidgetsTest, AShortRowFillsItsParentAndALongOneFitsItsContent) {
  Engine::UI::RectTransform* parent = MakeImage("Parent", canvas->sceneObject(), Rect(0, 0, 300, 50))->rectTransform();
  SceneObject* row = SceneObject::Create("Row", parent->sceneObject());
  auto* rowRect = row->AddComponent<Engine::UI::RectTransform>();
  rowRect->SetSizeDelta(Vector2(50, 50));
  auto* group = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
  group->SetChildControlWidth(true);
  auto* fitter = row->AddComponent<Engine::UI::ContentSizeFitter>();
  fitter->SetHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
  auto addCell = [&] {
    SceneObject* cell = SceneObject::Create("Cell", row);
    cell->AddComponent<Engine::UI::RectTransform>();
    cell->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(100);
  };
  // Two cells prefer 200 in a parent 300 wide, so the row is short and gets stretched. Two more
  // make 400, which no longer fits.
  addCell();
  addCell();
  SceneObject* owner = SceneObject::Create("Override", canvas->sceneObject());
  auto* overrider = owner->AddComponent<Vesko::UI::ContentSizeFitterOverride>();
  overrider->SetContent(row);
  overrider->SetExpandContentToFitParent(true);
  Frame();
  Frame();
  EXPECT_EQ(fitter->horizontalFit(), Engine::UI::ContentSizeFitter::FitMode::Unconstrained);
  EXPECT_FLOAT_EQ(rowRect->rect().width, 300.0f);
  // Past the parent's width: back to its preferred width in the same update.
  addCell();
  addCell();
  Frame();
  EXPECT_EQ(fitter->horizontalFit(), Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
  Frame();
  EXPECT_FLOAT_EQ(rowRect->rect().width, 400.0f);
  // Switched off, it leaves the fitter alone.
  overrider->SetExpandContentToFitParent(false);
  // MinSize is a mode the override did not set in the steps above, so finding it unchanged after a
  // frame shows that the fitter was not written to.
  fitter->SetHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::MinSize);
  Frame();
  EXPECT_EQ(fitter->horizontalFit(), Engine::UI::ContentSizeFitter::FitMode::MinSize);
}

TEST_F(SmallWidgetsTest, TheMarketImageFollowsTheProductTitle) {
  using Engine::Localization::Localizer;
  // The localizer's state is static and outlives a test, so it is cleared here and again at the
  // end to keep these languages out of other tests.
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
  ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English (US)", "code": "en-US"},
                                               {"name": "German", "code": "de"}])j"));
  Localizer::Initialize();
  const auto northAmerica = TinySprite();
  const auto elsewhere = TinySprite();
  for (const char* code : {"en-US", "de"}) {
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode(code));
    Image* picture = MakeImage("Logo", canvas->sceneObject(), Rect(0, 0, 10, 10));
    // A new holder and picture for each language, because the sprite is checked right after the
    // holder is first activated under that language.
    SceneObject* holder = SceneObject::Create("Holder", nullptr);
    holder->SetActive(false);  // set up first, created (awake) when shown
    auto* localized = holder->AddComponent<Vesko::UI::LocalizedVeskoImage>();
    localized->SetSprites(northAmerica, elsewhere);
    localized->SetImage(picture);
    holder->SetActive(true);
    EXPECT_EQ(picture->sprite(), std::string(code) == "en-US" ? northAmerica : elsewhere) << code;
  }
  Localizer::Reset();
}

TEST_F(SmallWidgetsTest, TheAvatarAndThePointerDownEvent) {
  Image* picture = MakeImage("Avatar", canvas->sceneObject(), Rect(100, 100, 50, 50));
  auto* avatar = picture->sceneObject()->AddComponent<Vesko::UI::PlayerAvatar>();
  avatar->SetAvatarImage(picture);
  const auto sprite = TinySprite();
  avatar->SetAvatarSprite(sprite);
  avatar->SetAvatarColor(Engine::Color::red());
  EXPECT_EQ(picture->sprite(), sprite);
  EXPECT_EQ(picture->color(), Engine::Color::red());
  avatar->ChangeAvatarVisibility(false);
  EXPECT_FALSE(picture->sceneObject()->activeSelf());
  // Shown again because the pointer test below needs the picture active to be hit.
  avatar->ChangeAvatarVisibility(true);

  auto* listener = picture->sceneObject()->AddComponent<Vesko::UI::PointerDownListener>();
  int began = 0;
  listener->onButtonBeganClick.Add([&] { ++began; });
  // Inside the picture, which covers 100 to 150 on both axes. The pointer rests there for a frame
  // before the press.
  input->mouse = Vector2(120, 120);
  Frame();
  input->Press();
  Frame();
  EXPECT_EQ(began, 1) << "at the start of the press";
  input->Release();
  Frame();
  // A handler tied to the release or the full click would have made this 2.
  EXPECT_EQ(began, 1);
  avatar->SetActive(false);
  EXPECT_FALSE(picture->sceneObject()->activeSelf());
}

}  // namespace
