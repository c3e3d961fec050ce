#pragma once
// Scenes for the navigation tests: navigable elements placed in world space,
// as points (a plain transform) or as rectangles, and a current event system.

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/navigation/BaseNavigable.h"

namespace NavigationTesting {

using Vesko::UI::Input::BaseNavigable;
using Vesko::UI::Input::INavigable;

class NavigationTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    m_EventSystem = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    Engine::UI::EventSystem::SetCurrent(m_EventSystem);
  }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }

  // An element that is a point at (x, y).
  static BaseNavigable* Point(float x, float y, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Point", parent);
    o->transform()->SetLocalPosition({x, y, 0});
    return o->AddComponent<BaseNavigable>();
  }
  // An element with a rectangle of that size centred at (x, y) (pivot in the middle).
  static BaseNavigable* Box(float x, float y, float width, float height, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Box", parent);
    auto* rect = o->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({width, height});
    rect->SetLocalPosition({x, y, 0});
    return o->AddComponent<BaseNavigable>();
  }

  Engine::SceneObject* Selected() const { return m_EventSystem->currentSelectedGameObject(); }

  Engine::UI::EventSystem* m_EventSystem = nullptr;
};

}  // namespace NavigationTesting
