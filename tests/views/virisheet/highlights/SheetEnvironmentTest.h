#pragma once
// The fixture of tests that set up whole viri sheets without drawing: a
// fresh frame loop, tweens and a 1920 x 1080 headless screen, and a
// resource handler that serves no style (the sheets keep their own paper).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/resources/ResourceSystem.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/tween/Glidex.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"

namespace ViriSheetTesting {

class SheetEnvironmentTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Tween::Glidex::ResetForTests();
    Engine::Screen::SetHeadlessSize(1920, 1080);
    handler->servesSingle = [](const std::string&) { return false; };
  }
  void TearDown() override {
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::Tween::Glidex::ResetForTests();
    Engine::Screen::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }

  std::shared_ptr<ServedAssets> handler = ServedAssets::Install();
};

}  // namespace ViriSheetTesting
