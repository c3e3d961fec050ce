/*
 * Builds small trees of UI objects for layout tests and reads back where a child landed. MakeRect
 * creates a sized object, MakeItem adds layout sizes to one, and after a rebuild BoxOf turns the
 * child's rect into a Box that Near compares and the stream operator prints. The fixture resets
 * the engine's global frame and canvas state around each test.
 */
#pragma once
// Rect trees for layout tests, and where a child ended up, measured from its
// parent's top-left corner (the way layout groups count).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace UITesting {

struct Box {
  float left = 0, top = 0, width = 0, height = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}

// Each field must differ by less than eps. The default lets tables write thirds as 73.333.
inline bool Near(const Box& a, const Box& b, float eps = 0.01f) {
  return std::abs(a.left - b.left) < eps && std::abs(a.top - b.top) < eps && std::abs(a.width - b.width) < eps &&
         std::abs(a.height - b.height) < eps;
}

// Adds the local position to bring the child's rect into the parent's space, then flips y by
// measuring down from the parent's top edge. With a parent xMin of -150 and a child's left edge at
// -140, left is 10. The child needs a parent, and its scale is not applied.
inline Box BoxOf(Engine::UI::RectTransform* child) {
  Engine::UI::RectTransform* parent = child->parentRectTransform();
  const Engine::Rect pr = parent->rect();
  const Engine::Rect cr = child->rect();
  const Engine::Vector3 p = child->localPosition();
  const float xMin = p.x + cr.xMin();
  const float yMax = p.y + cr.yMax();
  return Box{xMin - pr.xMin(), pr.yMax() - yMax, cr.width, cr.height};
}

// A UI object with a RectTransform of that size.
inline Engine::UI::RectTransform* MakeRect(const std::string& name, Engine::Vector2 size,
                                           Engine::SceneObject* parent = nullptr) {
  Engine::SceneObject* o = Engine::SceneObject::Create(name, parent);
  auto* rect = o->AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// A child whose layout sizes come from a LayoutElement (-1: none).
inline Engine::UI::RectTransform* MakeItem(Engine::SceneObject* parent, float minW, float prefW, float flexW,
                                           float minH = -1, float prefH = -1, float flexH = -1) {
  // The name uses the child count before adding, so the first is Item0.
  auto* rect = MakeRect("Item" + std::to_string(parent->childCount()), Engine::Vector2(10, 10), parent);
  auto* e = rect->sceneObject()->AddComponent<Engine::UI::LayoutElement>();
  e->SetMinWidth(minW);
  e->SetPreferredWidth(prefW);
  e->SetFlexibleWidth(flexW);
  e->SetMinHeight(minH);
  e->SetPreferredHeight(prefH);
  e->SetFlexibleHeight(flexH);
  return rect;
}

class LayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
  }
  // What canvases do before they draw.
  static void RunCanvasUpdate() { Engine::UI::CanvasUpdateRegistry::PerformUpdate(); }
};

}  // namespace UITesting
