// The game's small layout and input widgets: the two-arrow selector, the
// equal-space divider, the size limiter, the picture loaded by path, the
// dimension tracker, the scroll speed and the text measurement.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/AxisEventData.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/StubResourceLoadHandler.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/AxisEqualSpaceDividerLayout.h"
#include "ui/widgets/ContentSizeFitterLimiter.h"
#include "ui/widgets/LoadableAssetImage.h"
#include "ui/widgets/RectTransformTracker.h"
#include "ui/widgets/ScrollViewSensitivityManager.h"
#include "ui/widgets/VeskoHorizontalSelector.h"
#include "ui/widgets/VeskoTyprex.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::AxisEventData;
using Engine::UI::MoveDirection;
using Engine::UI::RectTransform;
using namespace Vesko::UI;

class GameLayoutWidgetsTest : public WidgetTesting::WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    canvas = MakeCanvas();
  }

  // Makes a 20 x 20 button that counts its own clicks. The counter is captured by reference, so it
  // must live for as long as the button can be clicked.
  VeskoButton* Arrow(const std::string& name, int& presses) {
    Engine::UI::Image* image = MakeImage(name, canvas->sceneObject(), Rect(0, 0, 20, 20));
    auto* button = image->sceneObject()->AddComponent<VeskoButton>();
    button->onClick().Add([&presses] { ++presses; });
    return button;
  }

  RectTransform* Box(const std::string& name, SceneObject* parent, Vector2 size) {
    auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }

  Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(GameLayoutWidgetsTest, TheSelectorsArrowsAnswerLeftRightAndSubmit) {
  int previous = 0, next = 0;
  VeskoButton* left = Arrow("Previous", previous);
  VeskoButton* right = Arrow("Next", next);
  Engine::UI::Image* row = MakeImage("Row", canvas->sceneObject(), Rect(100, 100, 200, 40));
  auto* selector = row->sceneObject()->AddComponent<VeskoHorizontalSelector>();
  selector->SetPreviousButton(left);
  selector->SetNextButton(right);
  // Lets the new components start before any input reaches them.
  Frame();

  AxisEventData move(eventSystem);
  // Two lefts and one right press the arrows twice and once. None is in the list to show that a
  // move without a direction presses neither.
  for (MoveDirection dir : {MoveDirection::Left, MoveDirection::Left, MoveDirection::Right, MoveDirection::None}) {
    move.moveDir = dir;
    selector->OnMove(move);
  }
  EXPECT_EQ(previous, 2);
  EXPECT_EQ(next, 1);
  // Submit acts as the next arrow, taking its count from 1 to 2.
  selector->OnSubmit(move);
  EXPECT_EQ(next, 2);

  // Without arrows presses go nowhere.
  selector->SetPreviousButton(nullptr);
  // With both arrows cleared, the move and the submit must cope with null buttons, and the counts
  // stay at 2 and 2.
  selector->SetNextButton(nullptr);
  move.moveDir = MoveDirection::Left;
  selector->OnMove(move);
  selector->OnSubmit(move);
  EXPECT_EQ(previous, 2);
  EXPECT_EQ(next, 2);
  // It prepares the settings' hover sound but plays nothing itself.
  EXPECT_EQ(selector->HoverSfx(), settings->HoverSfx);
  EXPECT_FALSE(selector->HoverAudioName().empty());
}

TEST_F(GameLayoutWidgetsTest, TheDividerGivesEachChildAnEqualSliceOnEitherAxis) {
  RectTransform* area = Box("Area", canvas->sceneObject(), {400, 200});
  for (int i = 0; i < 4; ++i) {
    // The odd size and the offset set below it are there to be overwritten; the zeros checked
    // later could not otherwise be told from untouched values.
    RectTransform* child = Box("Slice" + std::to_string(i), area->sceneObject(), {37, 11});
    child->SetAnchoredPosition({5, 9});
  }
  auto* divider = area->sceneObject()->AddComponent<AxisEqualSpaceDividerLayout>();
  // The divider works on the children of the rectangle given here, which need not be its own:
  // further down it is pointed at another one.
  divider->SetToChange(area);
  divider->CalculateLayout();
  for (int i = 0; i < 4; ++i) {
    auto* child = dynamic_cast<RectTransform*>(area->GetChild(i));
    // Child i of 4 covers the share from i / 4 to (i + 1) / 4 of the width, so child 1 runs from
    // 0.25 to 0.5, or 100 to 200 of the 400 units.
    EXPECT_FLOAT_EQ(child->anchorMin().x, 0.25f * i);
    EXPECT_FLOAT_EQ(child->anchorMax().x, 0.25f * (i + 1));
    EXPECT_FLOAT_EQ(child->anchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(child->anchorMax().y, 1.0f);
    // On stretched anchors the size delta is the difference from the anchored area, so zero size
    // and zero offset make the child fill its slice exactly.
    EXPECT_EQ(child->sizeDelta(), Vector2(0, 0));
    EXPECT_EQ(child->anchoredPosition(), Vector2(0, 0));
  }

  // Stacked, the first child on top; borders shift the row (left 40, right
  // 0 of 400: a tenth to the right).
  divider->SetDirection(AxisEqualSpaceDividerLayout::AxisDirection::Vertical);
  // Both edges move by the same (40 - 0) / 400 = 0.1, so the slice keeps its full width and runs
  // from 0.1 to 1.1.
  divider->SetBorders({40, 0, 0, 0});
  divider->CalculateLayout();
  auto* first = dynamic_cast<RectTransform*>(area->GetChild(0));
  auto* last = dynamic_cast<RectTransform*>(area->GetChild(3));
  // Anchors count from the bottom while children count from the top, so child 0 of 4 gets 0.75 to
  // 1 and child 3 gets 0 to 0.25.
  EXPECT_FLOAT_EQ(first->anchorMin().y, 0.75f);
  EXPECT_FLOAT_EQ(first->anchorMax().y, 1.0f);
  EXPECT_FLOAT_EQ(last->anchorMin().y, 0.0f);
  EXPECT_FLOAT_EQ(first->anchorMin().x, 0.1f);
  EXPECT_FLOAT_EQ(first->anchorMax().x, 1.1f);

  // No children: nothing to do.
  RectTransform* empty = Box("Empty", canvas->sceneObject(), {100, 100});
  // With no children the share 1 / n has no value, so the call must return before working it out.
  // There is nothing to assert beyond that.
  divider->SetToChange(empty);
  divider->CalculateLayout();
}

TEST_F(GameLayoutWidgetsTest, TheLimiterCutsAGrowingRectangleOnceAtItsMaximum) {
  RectTransform* short_ = Box("Short", canvas->sceneObject(), {10, 40});
  RectTransform* long_ = Box("Long", canvas->sceneObject(), {10, 40});
  // The content asks for its width as a text would.
  short_->sceneObject()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(250);
  // With a maximum of 300, the 250 asked for above fits and these 320 do not, giving one case on
  // each side of the limit.
  long_->sceneObject()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(320);
  // Both rectangles add to the same counters, so a final count of 1 means that the long one alone
  // was cut.
  int cuts = 0, tallCuts = 0;
  std::vector<ContentSizeFitterLimiter*> limiters;
  for (RectTransform* rect : {short_, long_}) {
    auto* fitter = rect->sceneObject()->AddComponent<Engine::UI::ContentSizeFitter>();
    // Only the width is fitted; the height stays at 40 and the vertical event must never fire.
    fitter->SetHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    auto* limiter = rect->sceneObject()->AddComponent<ContentSizeFitterLimiter>();
    limiter->SetMaxWidth(300);
    limiter->OnContentHorizontallyLimited.Add([&] { ++cuts; });
    limiter->OnContentVerticallyLimited.Add([&] { ++tallCuts; });
    limiters.push_back(limiter);
  }
  // The fitter has to grow the rectangle before the limiter can cut it. Running on for several
  // frames also shows that the event is not repeated while the width stays at its limit.
  Frame();
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(short_->sizeDelta().x, 250);
  EXPECT_FLOAT_EQ(long_->sizeDelta().x, 300);
  EXPECT_FLOAT_EQ(long_->sizeDelta().y, 40);
  EXPECT_EQ(cuts, 1);
  EXPECT_EQ(tallCuts, 0);
  // The limiter switches the fitter's horizontal fit off when it cuts; left on, the next layout
  // would set the width back to 320.
  EXPECT_EQ(long_->sceneObject()->GetComponent<Engine::UI::ContentSizeFitter>()->horizontalFit(),
            Engine::UI::ContentSizeFitter::FitMode::Unconstrained);
  // Below the maximum the fit stays on, so this rectangle can still follow its content.
  EXPECT_EQ(short_->sceneObject()->GetComponent<Engine::UI::ContentSizeFitter>()->horizontalFit(),
            Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
}

// Stands in for the resource loader: it knows a single path, answers null for others, and keeps a
// list of what was asked.
class PictureByPath : public Testing::StubResourceLoadHandler {
public:
  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection,
                                           const std::string& context, const Engine::AssetType&) override {
    // Noted before the path is compared, so requests that fail are listed too.
    asked.push_back(path + "|" + collection + "|" + context);
    return path == "UI/Crest" ? sprite : nullptr;
  }
  std::shared_ptr<Engine::Sprite> sprite = std::make_shared<Engine::Sprite>();
  std::vector<std::string> asked;
};

TEST_F(GameLayoutWidgetsTest, TheImageLoadsItsPictureByPathAndKeepsItsOwnWithoutOne) {
  auto handler = std::make_shared<PictureByPath>();
  // The handler is global to the resource system and must be in place before the frame in which
  // the image asks for its picture.
  Qzt::ResourceSystem::ResourceSystem::Init(handler);
  const auto authored = std::make_shared<Engine::Sprite>();

  Engine::UI::Image* loaded = MakeImage("Loaded", canvas->sceneObject(), Rect(0, 0, 10, 10));
  loaded->SetSprite(authored);
  loaded->sceneObject()->AddComponent<LoadableAssetImage>()->SetAsset("UI/Crest", "frontend_ui", "frontend");
  Engine::UI::Image* kept = MakeImage("Kept", canvas->sceneObject(), Rect(0, 0, 10, 10));
  kept->SetSprite(authored);
  // Without SetAsset there is no path, so this one must send no request and leave the authored
  // sprite alone.
  kept->sceneObject()->AddComponent<LoadableAssetImage>();
  Frame();
  EXPECT_EQ(loaded->sprite(), handler->sprite);
  EXPECT_EQ(kept->sprite(), authored);
  // Comparing the whole list proves three things: one request in total, its arguments in the right
  // order, and none from the image without a path.
  EXPECT_EQ(handler->asked, std::vector<std::string>{"UI/Crest|frontend_ui|frontend"});

  // Gone with its object, it lets go of the picture.
  SceneObject::DestroyImmediate(loaded->sceneObject()->GetComponent<LoadableAssetImage>());
  // The sprite becomes null; the authored one that the loaded picture replaced does not come back.
  EXPECT_EQ(loaded->sprite(), nullptr);
  // Detaches the global handler so that later tests do not load through this one.
  Qzt::ResourceSystem::ResourceSystem::Init(nullptr);
}

TEST_F(GameLayoutWidgetsTest, TheTrackerTellsItsListenersOfEveryResize) {
  RectTransform* rect = Box("Tracked", canvas->sceneObject(), {100, 50});
  auto* tracker = rect->sceneObject()->AddComponent<RectTransformTracker>();
  EXPECT_EQ(tracker->GetObserverCount(), 0u);
  rect->SetSizeDelta({120, 50});  // nobody listening yet
  int changes = 0;
  // The id is needed to remove this same listener again at the end.
  const auto id = tracker->OnDimensionsChanged.Add([&] { ++changes; });
  EXPECT_EQ(tracker->GetObserverCount(), 1u);
  // One call changes the width and the next the height. Each notifies at once, with no frame in
  // between, which makes two changes; the resize before the listener was added is not counted.
  rect->SetSizeDelta({140, 50});
  rect->SetSizeDelta({140, 70});
  EXPECT_EQ(changes, 2);
  tracker->OnDimensionsChanged.Remove(id);
  EXPECT_EQ(tracker->GetObserverCount(), 0u);
}

TEST_F(GameLayoutWidgetsTest, TheScrollViewScrollsAtAMultipleOfTheSettingsSpeed) {
  // Must be set before the manager is added, because no frame runs here and the scroll speed is
  // already expected right after AddComponent.
  settings->ScrollSensitivity = 15.0f;
  SceneObject* view = Box("List", canvas->sceneObject(), {200, 300})->sceneObject();
  auto* scroll = view->AddComponent<Engine::UI::ScrollRect>();
  view->AddComponent<ScrollViewSensitivityManager>();
  // Four times the setting: 15 * 4 = 60.
  EXPECT_FLOAT_EQ(scroll->scrollSensitivity(), 60.0f);
}

class TextMeasureTest : public Testing::TextTest {};

// The width and height the text needs on one line at the label's own font
// size, whatever its auto-sizing and wrapping, margins included.
TEST_F(TextMeasureTest, TheTextMeasuresItsOneLineSizeAtItsFontSize) {
  SceneObject* o = SceneObject::Create("Name");
  // Much narrower than the text, so wrapping or shrinking to the box would show up in the measured
  // width.
  o->AddComponent<RectTransform>()->SetSizeDelta({60, 30});
  auto* label = o->AddComponent<VeskoTyprex>();
  label->SetFont(m_Sans);
  label->SetFontSize(20.0f);
  label->SetText("Inspector <b>Calloway</b> of the Yard");
  label->SetMargins({4, 3, 6, 2});
  // The reference is taken before auto-sizing and wrapping are switched on; the measurements below
  // must match it in spite of both.
  const Vector2 oneLine = label->GetPreferredValues(label->text(), Engine::UI::TextGenerationSettings::kUnbounded);
  label->SetEnableAutoSizing(true);
  // Far above the font size of 20: measuring at this maximum instead would make the text about 3.6
  // times as wide.
  label->SetFontSizeMax(72.0f);
  label->SetWordWrapping(true);
  EXPECT_NEAR(label->CalculateWidthWithAutoSize(), oneLine.x, 0.01f);
  EXPECT_NEAR(label->CalculateHeightWithAutoSize(), oneLine.y, 0.01f);
  // The result exceeds the 60-wide box plus the 4 + 6 of side margins, so the box did not limit
  // it.
  EXPECT_GT(label->CalculateWidthWithAutoSize(), 60.0f + 10.0f);
  label->SetFontSize(40.0f);
  // Doubling the font size doubles the text but not the margins, so their 10 units are taken off
  // both sides before comparing.
  EXPECT_NEAR(label->CalculateWidthWithAutoSize() - 10.0f, (oneLine.x - 10.0f) * 2.0f, 0.5f);
  SceneObject::DestroyImmediate(o);
}

}  // namespace
