#pragma once
// What the widget tests share: an event system with scripted input (the
// engine's UI event fixture), a menu factory of a chosen variant, the
// published control settings, and the sounds the widgets asked to play.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Time.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/controls/ColorBlock.h"
#include "game/host/IPresentationServices.h"
#include "tests/engine/ui/events/EventTestSupport.h"
#include "ui/menus/MenuFactory.h"
#include "ui/utils/UIControlSettings.h"

namespace WidgetTesting {

// Audio requests, by name; the other services are not used by widgets.
class RecordingSounds final : public Vesko::Feedback::IPresentationServices {
public:
  void PlayAudio(const std::string& soundId, bool loop, bool interruptPrevious, Callback, bool) override {
    played.push_back(soundId);
    EXPECT_FALSE(loop) << soundId;
    EXPECT_FALSE(interruptPrevious) << soundId;
  }
  void StopAudio(const std::vector<std::string>&) override {}
  void GainAchievement(const std::string&) override {}
  void IncrementAchievementStatProgress(const std::string&, int) override {}
  void Rumble(Vesko::Feedback::ERumbleMode) override {}
  void OpenLobby(Vesko::Logic::GameContext&) override {}

  std::vector<std::string> played;
};

// A factory with no registry: only its variant matters here.
using VariantFactory = Vesko::UI::MenuSystem::MenuFactory;

using EMenuType = Vesko::UI::MenuSystem::MenuFactory::EMenuType;
constexpr EMenuType kPointerVariant = EMenuType::Steam;
constexpr EMenuType kMobileVariant = EMenuType::Mobile;

class WidgetTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    Engine::Tween::Glidex::ResetForTests();
    settings = std::make_shared<Vesko::UIControlSettings>();
    settings->HighlightScale = 1.1f;  // distinct from 1, to see it applied
    Vesko::UIControlSettings::Published() = settings;
    sounds = std::make_shared<RecordingSounds>();
    Vesko::Feedback::IPresentationServices::Install(sounds);
    UseVariant(kPointerVariant);
  }
  void TearDown() override {
    Vesko::UI::MenuSystem::MenuFactory::SetInstance(nullptr);
    Vesko::Feedback::IPresentationServices::Install(nullptr);
    Vesko::UIControlSettings::Published().reset();
    Engine::Time::SetTimeScale(1.0f);
    Engine::Tween::Glidex::ResetForTests();
    EventTest::TearDown();
  }

  void UseVariant(EMenuType type) {
    factory.SetMenuType(type);
    Vesko::UI::MenuSystem::MenuFactory::SetInstance(&factory);
  }
  static void NoFactory() { Vesko::UI::MenuSystem::MenuFactory::SetInstance(nullptr); }

  // A colour block whose states differ in alpha, to read the state back
  // from a canvas group.
  static Engine::UI::ColorBlock AlphaColors() {
    Engine::UI::ColorBlock colors;
    colors.normalColor = Engine::Color(1, 1, 1, 1.0f);
    colors.highlightedColor = Engine::Color(1, 1, 0, 0.9f);
    colors.pressedColor = Engine::Color(1, 0, 0, 0.7f);
    colors.selectedColor = Engine::Color(0, 1, 0, 0.8f);
    colors.disabledColor = Engine::Color(0.5f, 0.5f, 0.5f, 0.4f);
    colors.fadeDuration = 0.2f;
    return colors;
  }

  std::vector<std::string> TakeSounds() { return std::exchange(sounds->played, {}); }

  VariantFactory factory;
  std::shared_ptr<Vesko::UIControlSettings> settings;
  std::shared_ptr<RecordingSounds> sounds;
};

}  // namespace WidgetTesting
