#pragma once
// What the glyph indicator tests share: the input tests' manager over the
// shipped action asset, made the application's instance, with an event
// system and a stand-in glyph source; a canvas to put labels and images on;
// and the scripted devices that switch the control scheme.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "tests/ui/input/InputManagerTestSupport.h"
#include "ui/input/glyphs/InputIndicatorUtils.h"

namespace IndicatorTesting {

using InputManagerTesting::VeskoInputManager;

// A glyph source of one layout at a time, with sprites for the south and
// north buttons only; its layout can be changed, which raises the loaded
// event as a newly loaded asset does.
class StandInGlyphs final : public VeskoInputManager::IndicatorProvider {
public:
  StandInGlyphs() { UseLayout("XBoxOne"); }

  void UseLayout(const std::string& layout) {
    m_Layout = layout;
    m_Sprites.clear();
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    auto texture = std::make_shared<Engine::Texture2D>(64, 32);
    int x = 0;
    for (const char* control : {"buttonSouth", "buttonNorth"}) {
      auto sprite = Engine::Sprite::Create(texture, Engine::Rect(static_cast<float>(x), 0, 32, 32));
      sprite->SetName(layout + "_" + control);
      m_Sprites[sprite->name()] = sprite;
      sprites.push_back(sprite);
      x += 32;
    }
    m_Asset = Engine::UI::TextSpriteAsset::FromSprites(layout, sprites);
  }
  void LoadLayout(const std::string& layout) {
    UseLayout(layout);
    InputIndicatorAssetLoadedEvent.Invoke(m_Asset);
  }

  std::shared_ptr<Engine::UI::TextSpriteAsset> GetCurrentAsset() const override { return m_Asset; }
  void LoadDefaultIndicatorAssetCurrentPlatform() override {}
  void UpdateIndicatorAssetForGamepad(const Engine::Gamepad*) override {}
  std::optional<std::vector<std::string>> GetSpriteNamesForInputAction(const Engine::InputAction* action,
                                                                       const Engine::Gamepad* gamepad) const override {
    if (!action || !gamepad) return std::nullopt;
    const auto controls = Vesko::UI::Input::InputIndicatorUtils::GetControlNamesForInputActionOnGamepad(action, gamepad);
    if (!controls) return std::nullopt;
    std::vector<std::string> names;
    for (const std::string& control : *controls) names.push_back(m_Layout + "_" + control);
    return names;
  }
  std::shared_ptr<Engine::Sprite> GetSpriteForInputAction(const Engine::InputAction* action,
                                                         const Engine::Gamepad* gamepad) const override {
    if (const auto names = GetSpriteNamesForInputAction(action, gamepad))
      for (const std::string& name : *names)
        if (auto sprite = GetSpriteByName(name)) return sprite;
    return nullptr;
  }
  std::shared_ptr<Engine::Sprite> GetSpriteByName(const std::string& name) const override {
    auto it = m_Sprites.find(name);
    return it == m_Sprites.end() ? nullptr : it->second;
  }
  bool HasSprite(const std::string& name) const override { return m_Sprites.count(name) != 0; }

private:
  std::string m_Layout;
  std::map<std::string, std::shared_ptr<Engine::Sprite>> m_Sprites;
  std::shared_ptr<Engine::UI::TextSpriteAsset> m_Asset;
};

class InputIndicatorTest : public InputManagerTesting::InputManagerTest {
protected:
  void SetUp() override {
    InputManagerTest::SetUp();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    eventSystem = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    VeskoInputManager::SServices services;
    services.CreateIndicatorProvider = [this] {
      auto source = std::make_unique<StandInGlyphs>();
      glyphs = source.get();
      return source;
    };
    CreateManager(InputManagerTesting::ShippedAsset(), std::move(services));
    VeskoInputManager::Instance() = manager;
    canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
  }
  void TearDown() override {
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    InputManagerTest::TearDown();
  }

  // A UI object under the canvas (or under parent).
  Engine::SceneObject* UIObject(const char* name, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent ? parent : canvas);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
  }

  // One frame, then the canvases rebuild as before drawing.
  static void Frame() {
    Step();
    Engine::UI::Canvas::ForceUpdateCanvases();
  }
  // The player presses the pad's south button: the scheme becomes Gamepad.
  void UsePad() {
    if (!pad) pad = InputManagerTesting::AddGamepad();
    pad->SetButton(Engine::GamepadButton::South, true);
    Frame();
    pad->SetButton(Engine::GamepadButton::South, false);
    Frame();
    ASSERT_TRUE(manager->IsUsingGamePad());
  }
  // The player presses a key: the scheme becomes KeyboardMouse.
  void UseKeyboard() {
    Engine::Input::InjectKey(Engine::KeyCode::A, true);
    Frame();
    Engine::Input::InjectKey(Engine::KeyCode::A, false);
    Frame();
    ASSERT_EQ(manager->CurrentControlSchemeValue(), Vesko::UI::Input::EControlScheme::KeyboardMouse);
  }

  Engine::UI::EventSystem* eventSystem = nullptr;
  StandInGlyphs* glyphs = nullptr;
  Engine::SceneObject* canvas = nullptr;
  Engine::Gamepad* pad = nullptr;
};

// The glyph tag of the stand-in's south button at scale 1.
inline std::string SouthTag(const std::string& layout = "XBoxOne") {
  return "<size=100%><sprite name=\"" + layout + "_buttonSouth\"></size>";
}

}  // namespace IndicatorTesting
