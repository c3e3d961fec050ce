#pragma once
// A clean scene and UI state per test, and builders for UI objects.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/SpriteAtlas.h"

namespace UITesting {

class UITest : public ::testing::Test {
protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() {
    Engine::FrameLoop::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    Engine::UI::SpriteAtlasManager::ResetForTests();
  }
  static void Step(float dt = 0.1f) { Engine::FrameLoop::Step(dt); }
};

// An object with a RectTransform under parent (or a root).
inline Engine::UI::RectTransform* MakeRect(const std::string& name, Engine::SceneObject* parent = nullptr) {
  Engine::SceneObject* o = Engine::SceneObject::Create(name, parent);
  return o->AddComponent<Engine::UI::RectTransform>();
}

inline Engine::UI::RectTransform* MakeRect(const std::string& name, Engine::UI::RectTransform* parent) {
  return MakeRect(name, parent != nullptr ? parent->sceneObject() : nullptr);
}

// A root overlay canvas on its own object.
inline Engine::UI::Canvas* MakeCanvas(const std::string& name = "Canvas") {
  Engine::UI::RectTransform* rt = MakeRect(name);
  return rt->sceneObject()->AddComponent<Engine::UI::Canvas>();
}

// A child stretched over its parent.
inline Engine::UI::RectTransform* MakeStretched(const std::string& name, Engine::SceneObject* parent) {
  Engine::UI::RectTransform* rt = MakeRect(name, parent);
  rt->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
  rt->SetSizeDelta(Engine::Vector2(0.0f));
  rt->SetAnchoredPosition(Engine::Vector2(0.0f));
  return rt;
}

// A w x h readable texture filled by fill(x, y), and a sprite of all of it.
template <class F>
std::shared_ptr<Engine::Texture2D> MakeTexture(int w, int h, F&& fill) {
  auto tex = std::make_shared<Engine::Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tex->SetPixel(x, y, fill(x, y));
  tex->Apply();
  return tex;
}

inline std::shared_ptr<Engine::Sprite> MakeSprite(std::shared_ptr<Engine::Texture2D> tex, float ppu = 100.0f,
                                                  const Engine::Vector4& border = Engine::Vector4(0.0f)) {
  const Engine::Rect r(0.0f, 0.0f, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
  return Engine::Sprite::Create(std::move(tex), r, Engine::Vector2(0.5f), ppu, border);
}

}  // namespace UITesting
