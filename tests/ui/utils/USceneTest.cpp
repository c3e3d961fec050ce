/*
 * Runs the scene helpers of U on small object trees built inside the tests, covering pixel
 * snapping, child search, facing, scaling, colours, scroll snapping, destruction, camera stacks
 * and list instancing. The fixture resets the frame loop around each test. Deferred effects become
 * visible only once FrameLoop::Step has run, so the destruction and instancing tests compare the
 * state before and after a step. Where a helper reports a bad argument, a LogCapture created
 * before the call picks up the message.
 */
#include "ui/utils/UScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RawImage.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "support/TestSupport.h"

using namespace Vesko;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

class USceneTest : public ::testing::Test {
protected:
  // Resetting on both sides keeps out frame-loop state from an earlier test and leaves none
  // behind, even when an ASSERT ends a body early.
  void SetUp() override { Engine::FrameLoop::ResetForTests(); }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }
};

TEST_F(USceneTest, PixelSnappingGoesDownToTheMultiple) {
  struct Case {
    float value, scale, expected;
  };
  // The result is floor(value / scale) * scale: 7.9 / 2 = 3.95 gives 3, hence 6. Negative values
  // go down as well, so -0.5 becomes -1 and not 0 as truncation would have it. A scale of 0
  // returns the value unchanged.
  const Case cases[] = {{7.9f, 2.0f, 6.0f}, {-0.5f, 1.0f, -1.0f}, {6.0f, 2.0f, 6.0f},
                        {0.25f, 0.5f, 0.0f}, {-4.0f, 2.0f, -4.0f}, {3.0f, 0.0f, 3.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(U::AdjustValueToPixelCoordinate(c.value, c.scale), c.expected) << c.value << " / " << c.scale;
  // One scale serves both axes: -0.5 / 2 = -0.25 goes down to -1, hence -2.
  EXPECT_EQ(U::AdjustWorldPointToPixelCoordinate({7.9f, -0.5f}, 2.0f), Engine::Vector2(6.0f, -2.0f));
}

TEST_F(USceneTest, SearchForChildIsDepthFirstAndExact) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* first = SceneObject::Create("First", root);
  // This match lies three levels down, below Middle, while the other Target is a direct child of
  // Root. A breadth-first search would return the shallower one, so the pair tells the two orders
  // apart.
  SceneObject* deep = SceneObject::Create("Target", SceneObject::Create("Middle", first));
  SceneObject::Create("Target", root);  // a direct child, but after First
  EXPECT_EQ(U::SearchForChild(root->transform(), "Target"), deep->transform());
  EXPECT_EQ(U::SearchForChild(root->transform(), "target"), nullptr);  // names compare exactly
  EXPECT_EQ(U::SearchForChild(root->transform(), "Root"), nullptr);    // descendants only
  EXPECT_EQ(U::SearchForChild(nullptr, "Target"), nullptr);
}

TEST_F(USceneTest, FacingScalingColoursAndTransformLists) {
  SceneObject* card = SceneObject::Create("Card");
  // With no canvas the unrotated card counts as facing forward; a half turn about y points its
  // forward axis to -z and reverses the answer.
  EXPECT_TRUE(U::IsTransformFacingForward(*card->transform(), nullptr));
  card->transform()->SetEulerAngles({0, 180, 0});
  EXPECT_FALSE(U::IsTransformFacingForward(*card->transform(), nullptr));

  SceneObject* eye = SceneObject::Create("Eye");
  auto* camera = eye->AddComponent<Engine::Camera>();
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<Engine::UI::RectTransform>();
  auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  // The direction from the eye at z = 10 to the card is -z, the same as the turned card's forward
  // axis, which gives true. From z = -10 it is +z and the same card gives false, so only the
  // camera's position changes the result here.
  eye->transform()->SetPosition({0, 0, 10});  // behind the turned card: it faces the eye's way
  EXPECT_TRUE(U::IsTransformFacingForward(*card->transform(), canvas));
  eye->transform()->SetPosition({0, 0, -10});
  EXPECT_FALSE(U::IsTransformFacingForward(*card->transform(), canvas));

  SceneObject* token = SceneObject::Create("Token");
  token->transform()->SetLocalPosition({3, 1, 0});
  token->transform()->SetLocalScale({1, 2, 1});
  // The offset from the pivot is scaled, then the local scale: x is 1 + (3 - 1) * 2 = 5, and y
  // stays at 1 because the token is level with the pivot. The scale multiplies per axis, (1, 2, 1)
  // by (2, 3, 1).
  U::ScaleAroundRelative(*token->transform(), {1, 1, 0}, {2, 3, 1});
  EXPECT_EQ(token->transform()->localPosition(), Vector3(5, 1, 0));
  EXPECT_EQ(token->transform()->localScale(), Vector3(2, 6, 1));

  SceneObject* picture = SceneObject::Create("Picture");
  picture->AddComponent<Engine::UI::RectTransform>();
  auto* image = picture->AddComponent<Engine::UI::RawImage>();
  image->SetColor(Engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
  U::SetAlpha(*image, 0.9f);
  EXPECT_EQ(image->color(), Engine::Color(0.1f, 0.2f, 0.3f, 0.9f));
  // The alpha of the colour passed in is ignored: it is 0 here, yet the 0.9 set before remains.
  U::SetRGB(*image, Engine::Color(1, 0, 0, 0));
  EXPECT_EQ(image->color(), Engine::Color(1, 0, 0, 0.9f));

  // A null entry stays in the result as null, so indices still match those of the input.
  std::vector<SceneObject*> objects{card, nullptr, token};
  EXPECT_EQ(U::ToTransformArray(objects),
            (std::vector<Engine::Transform*>{card->transform(), nullptr, token->transform()}));
  std::vector<Engine::Camera*> cameras{camera};
  EXPECT_EQ(U::ToTransformArray(cameras), (std::vector<Engine::Transform*>{eye->transform()}));
}

TEST_F(USceneTest, SnapToLaysOutFirstAndPutsTheTargetAtTheContentsAnchor) {
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({800, 600});
  canvasObject->AddComponent<Engine::UI::Canvas>();
  SceneObject* viewObject = SceneObject::Create("List", canvasObject);
  viewObject->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, 100});
  auto* scroll = viewObject->AddComponent<Engine::UI::ScrollRect>();
  SceneObject* contentObject = SceneObject::Create("Content", viewObject);
  auto* content = contentObject->AddComponent<Engine::UI::RectTransform>();
  // With anchors and pivot on the top edge, an anchored y of 0 puts the content's top level with
  // the view's, and a positive y scrolls further down the list.
  content->SetAnchors({0, 1}, {1, 1});  // along the view's top edge
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 500});
  auto* layout = contentObject->AddComponent<Engine::UI::VerticalLayoutGroup>();
  // The layout must leave heights alone, or the rows would lose the 50 units that the expected
  // positions are built on.
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlWidth(true);
  scroll->SetContent(content);
  std::vector<Engine::UI::RectTransform*> rows;
  for (int i = 0; i < 6; ++i) {
    auto* row = SceneObject::Create("Row", contentObject)->AddComponent<Engine::UI::RectTransform>();
    row->SetSizeDelta({0, 50});
    rows.push_back(row);
  }

  // The rows are placed by the pending layout: row 3's centre is 175 below the content's top.
  U::SnapTo(*scroll, *content, *rows[3]);
  // Three rows of 50 plus half of the fourth make 175. The value is negative because the row hangs
  // below the content's top.
  EXPECT_EQ(rows[3]->anchoredPosition().y, -175.0f);
  EXPECT_EQ(content->anchoredPosition(), Engine::Vector2(0, 175));
  // The view is 100 high, so local y = 50 is its top edge. The row's centre, not its upper edge,
  // lands there.
  const Engine::Vector3 viewTop = viewObject->transform()->TransformPoint({0, 50, 0});
  EXPECT_NEAR(rows[3]->position().y, viewTop.y, 1e-3f);
  // A second call must give the same position; adding the distance to the current offset would
  // move the content on to 350.
  U::SnapTo(*scroll, *content, *rows[3]);  // already there
  EXPECT_EQ(content->anchoredPosition(), Engine::Vector2(0, 175));
}

class DestroyRecorder : public Engine::Cloneable<DestroyRecorder> {
public:
  // Borrowed, and written to during destruction, so the vector must outlive the component. Null
  // switches the recording off.
  std::vector<std::string>* log = nullptr;

protected:
  void OnDestroy() override {
    if (log) log->push_back(name());
  }
};

TEST_F(USceneTest, ChildrenAreDestroyedAtTheEndOfTheFrameOrAtOnceLastFirst) {
  std::vector<std::string> log;
  SceneObject* list = SceneObject::Create("List");
  for (const char* n : {"a", "b", "c"}) SceneObject::Create(n, list)->AddComponent<DestroyRecorder>()->log = &log;
  // Going from the last child to the first means that a removal never shifts the index of a child
  // still to be destroyed.
  U::DestroyChildrenImmediately(*list->transform());
  EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(list->childCount(), 0);

  for (const char* n : {"d", "e"}) SceneObject::Create(n, list)->AddComponent<DestroyRecorder>()->log = &log;
  U::DestroyChildren(*list->transform());
  EXPECT_EQ(list->childCount(), 2);  // still there in this frame
  Engine::FrameLoop::Step(0.016f);
  EXPECT_EQ(list->childCount(), 0);
  // Three immediate and two deferred destructions. Only the number is checked, so the order of the
  // deferred ones is left open.
  EXPECT_EQ(log.size(), 5u);
}

struct StackCase {
  // Decides whether the identifier matters: RenderBefore and RenderAfter look for an overlay
  // camera of that name to place the new one beside.
  ERenderOrder order;
  const char* identifier;
  const char* expected;
};

TEST_F(USceneTest, OverlayCamerasGoWhereTheRenderOrderSays) {
  // An unknown name still adds the camera: RenderAfter then puts it at the front and RenderBefore
  // at the end, both with a warning.
  const StackCase cases[] = {
      {ERenderOrder::RenderFirst, "", "X A B C"},
      {ERenderOrder::RenderLast, "", "A B C X"},
      {ERenderOrder::RenderBefore, "B", "A X B C"},
      {ERenderOrder::RenderAfter, "B", "A B X C"},
      {ERenderOrder::RenderAfter, "C", "A B C X"},
      {ERenderOrder::RenderBefore, "A", "X A B C"},
      {ERenderOrder::RenderAfter, "Nobody", "X A B C"},
      {ERenderOrder::RenderBefore, "Nobody", "A B C X"},
  };
  auto camera = [](const char* name) { return SceneObject::Create(name)->AddComponent<Engine::Camera>(); };
  for (const StackCase& c : cases) {
    // SetUp runs once for the whole table, so the loop has to reset between cases itself.
    Engine::FrameLoop::ResetForTests();
    Engine::Camera* base = camera("Base");
    for (const char* n : {"A", "B", "C"}) {
      Engine::Camera* overlay = camera(n);
      overlay->SetRenderType(Engine::CameraRenderType::Overlay);
      base->cameraStack().Add(overlay);
    }
    Engine::Camera* x = camera("X");
    Testing::LogCapture capture;
    U::AddOverlayCameraToBaseCamera(*base, *x, c.order, c.identifier);
    // RenderFirst would bring X to the front if the call inserted or moved it again, so a case
    // such as "A B C X" also proves that a camera already stacked keeps its place.
    U::AddOverlayCameraToBaseCamera(*base, *x, ERenderOrder::RenderFirst);  // already there: unchanged
    std::string order;
    for (Engine::Camera* cam : base->cameraStack().cameras()) order += (order.empty() ? "" : " ") + cam->name();
    EXPECT_EQ(order, c.expected) << static_cast<int>(c.order) << " " << c.identifier;
    // Comparing two booleans checks both ways: the warning must appear for the unknown name and
    // must be absent in the other cases.
    EXPECT_EQ(capture.Contains(Engine::LogLevel::Warning, "No camera named"), std::string(c.identifier) == "Nobody");
  }
  Engine::FrameLoop::ResetForTests();
  Engine::Camera* base = camera("Base");
  Engine::Camera* x = camera("X");
  U::AddOverlayCameraToBaseCamera(*base, *x, ERenderOrder::RenderLast);
  U::RemoveOverlayCameraFromBaseCamera(*base, *x);
  U::RemoveOverlayCameraFromBaseCamera(*base, *x);  // absent: nothing
  EXPECT_EQ(base->cameraStack().Count(), 0);
}

// A list entry that refers to a part of its own tree.
class EntryView : public Engine::Cloneable<EntryView> {
public:
  // Refers to a child of the template, so a copy has to be pointed at its own child instead.
  Engine::Ref<Engine::Transform> label;
  Engine::Ref<Engine::Transform> outside;
};

TEST_F(USceneTest, CreateInstancesRebuildsCopiesWhoseReferencesPointIntoThemselves) {
  SceneObject* shared = SceneObject::Create("Shared");
  SceneObject* templ = SceneObject::Create("Entry");
  SceneObject* label = SceneObject::Create("Label", templ);
  auto* view = templ->AddComponent<EntryView>();
  view->label = label->transform();
  view->outside = shared->transform();
  SceneObject* container = SceneObject::Create("Container");
  // Moves the container off the origin so that the two poses differ: a copy that kept its world
  // position would have a local x of 1 - 100 = -99.
  container->transform()->SetPosition({100, 0, 0});
  templ->transform()->SetLocalPosition({1, 2, 3});

  std::vector<Engine::Ref<EntryView>> entries;
  U::CreateInstances(3, entries, view, container->transform());
  ASSERT_EQ(entries.size(), 3u);
  for (const auto& e : entries) {
    // Fatal on purpose, because the checks below dereference the entry.
    ASSERT_TRUE(e);
    EXPECT_EQ(e->sceneObject()->parent(), container);
    EXPECT_EQ(e->transform()->localPosition(), Vector3(1, 2, 3));  // local pose kept, not world
    EXPECT_NE(e->label.get(), label->transform());
    EXPECT_EQ(e->label->parent(), e->transform());  // into the copy
    EXPECT_EQ(e->outside.get(), shared->transform());  // outside references stay
  }

  // A Ref turns false once its object is destroyed, so it can still be tested after the step
  // below; a raw pointer would dangle.
  Engine::Ref<EntryView> kept = entries[0].get();
  U::CreateInstances(3, entries, view, container->transform());  // same count: nothing changes
  EXPECT_EQ(entries[0].get(), kept.get());
  U::CreateInstances(3, entries, view, container->transform(), true);  // forced: all new
  EXPECT_NE(entries[0].get(), kept.get());
  Engine::FrameLoop::Step(0.016f);
  EXPECT_FALSE(kept);  // the old ones went at the end of the frame
  EXPECT_EQ(container->childCount(), 3);

  // The helper also fills lists of raw pointers, but these are not cleared when their objects are
  // destroyed.
  std::vector<EntryView*> raw;
  U::CreateInstances(2, raw, view, container->transform());
  EXPECT_EQ(raw.size(), 2u);
  Testing::LogCapture capture;
  // A null template logs an error and leaves the list alone, so asking for five keeps the two from
  // before.
  U::CreateInstances(5, raw, static_cast<const EntryView*>(nullptr), container->transform());
  EXPECT_EQ(raw.size(), 2u);  // nothing to copy: left as it was
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "CreateInstances"));
}

}  // namespace
