#pragma once
// A test of template files' fields: templates made from text, their "$asset"
// references served from a map the test fills (anything else is "not in the
// test's bundle"); the frame loop, the resolver and the registry are reset
// afterwards.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/assets/TemplateAsset.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/TemplateRegistry.h"

namespace Testing {

class TemplateFieldsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::TemplateAsset::SetAssetResolver(
        [this](const std::string& reference, std::string& error) -> std::shared_ptr<Engine::Asset> {
          auto found = served.find(reference);
          if (found != served.end()) return found->second;
          error = "not in the test's bundle";
          return nullptr;
        });
  }
  void TearDown() override {
    Engine::TemplateAsset::SetAssetResolver({});
    Engine::TemplateRegistry::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }

  // The template of the text, or null with the reason in error.
  static std::shared_ptr<Engine::TemplateAsset> MakeTemplate(const std::string& text, const std::string& stem,
                                                             std::string& error) {
    auto description = Engine::TemplateAsset::Parse(text, stem, error);
    return description ? Engine::TemplateAsset::Create(description, error) : nullptr;
  }

  std::map<std::string, std::shared_ptr<Engine::Asset>> served;
};

}  // namespace Testing
