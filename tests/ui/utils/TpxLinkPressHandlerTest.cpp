/*
 * Checks that a click is turned into the index of the link under it and raised to the listeners. A
 * fake label stands in for the text: it answers from fixed rectangles and counts how often it is
 * asked, which tells a click that missed from one that was never looked up. The handler needs both
 * a label and, through Init, a live camera before it asks at all.
 */
#include "ui/utils/TpxLinkPressHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Vesko {
namespace {

// A label with two links side by side on one line.
class FakeLinkLabel : public Engine::Cloneable<FakeLinkLabel>, public ILinkRegionText {
public:
  // Tests the point as it comes, without mapping it; the camera is just recorded so a test can see
  // which one was passed.
  int FindIntersectingLink(const Engine::Vector2& p, const Engine::Camera& camera) const override {
    ++queries;
    lastCamera = &camera;
    for (int i = 0; i < static_cast<int>(links.size()); ++i)
      if (links[static_cast<std::size_t>(i)].Contains(p)) return i;
    return -1;
  }
  std::vector<Engine::Rect> links{Engine::Rect(10, 10, 40, 12), Engine::Rect(60, 10, 40, 12)};
  // Mutable because the query that updates them is const.
  mutable int queries = 0;
  mutable const Engine::Camera* lastCamera = nullptr;
};

class TpxLinkPressHandlerTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_Object = Engine::SceneObject::Create("Legal text");
    m_Label = m_Object->AddComponent<FakeLinkLabel>();
    m_Handler = m_Object->AddComponent<TpxLinkPressHandler>();
    m_Handler->SetLabel(m_Label);
    m_Camera = Engine::SceneObject::Create("UI camera")->AddComponent<Engine::Camera>();
    m_Handler->OnLinkPressed.Add([this](int index) { m_Pressed.push_back(index); });
  }
  void TearDown() override {
    Engine::Object::DestroyImmediate(m_Object);
    // Skipped when a test has destroyed the camera itself and cleared the pointer.
    if (m_Camera) Engine::Object::DestroyImmediate(m_Camera->sceneObject());
  }

  Engine::SceneObject* m_Object = nullptr;
  FakeLinkLabel* m_Label = nullptr;
  TpxLinkPressHandler* m_Handler = nullptr;
  Engine::Camera* m_Camera = nullptr;
  std::vector<int> m_Pressed;
};

TEST_F(TpxLinkPressHandlerTest, APressOnALinkRaisesItsIndexWithTheHandlersCamera) {
  m_Handler->Init(m_Camera);
  m_Handler->OnPointerClick({70.0f, 15.0f});
  m_Handler->OnPointerClick({20.0f, 20.0f});
  // The links cover x 10 to 50 and 60 to 100, so 70 hits index 1 and 20 hits index 0, in click
  // order.
  EXPECT_EQ(m_Pressed, (std::vector<int>{1, 0}));
  EXPECT_EQ(m_Label->lastCamera, m_Camera);
}

TEST_F(TpxLinkPressHandlerTest, NothingIsRaisedOffTheLinksOrWithoutACamera) {
  // Before Init there is no camera to map the point with: the label is not even asked.
  m_Handler->OnPointerClick({20.0f, 15.0f});
  EXPECT_EQ(m_Label->queries, 0);

  m_Handler->Init(m_Camera);
  m_Handler->OnPointerClick({55.0f, 15.0f});  // between the two links
  m_Handler->OnPointerClick({20.0f, 40.0f});  // below the line
  // The label was asked both times and answered -1, which must not reach the listeners as an
  // index.
  EXPECT_EQ(m_Label->queries, 2);
  EXPECT_TRUE(m_Pressed.empty());

  // A destroyed camera counts as none.
  Engine::Object::DestroyImmediate(m_Camera->sceneObject());
  // Cleared so that TearDown does not use the destroyed camera.
  m_Camera = nullptr;
  m_Handler->OnPointerClick({20.0f, 15.0f});
  EXPECT_EQ(m_Label->queries, 2);
  EXPECT_TRUE(m_Pressed.empty());
}

TEST_F(TpxLinkPressHandlerTest, ACopyKeepsLabelAndCameraButNotTheListeners) {
  m_Handler->Init(m_Camera);
  TpxLinkPressHandler copy(*m_Handler);
  EXPECT_EQ(copy.label(), m_Label);
  EXPECT_EQ(copy.camera(), m_Camera);
  EXPECT_TRUE(copy.OnLinkPressed.Empty());
  // This point lies on link 0, so a listener carried over from the original would have added to
  // m_Pressed.
  copy.OnPointerClick({20.0f, 15.0f});  // no listeners: quietly nothing
  EXPECT_TRUE(m_Pressed.empty());
}

}  // namespace
}  // namespace Vesko
