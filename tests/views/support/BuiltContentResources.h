#pragma once
// The built content as a match loads it, for golden pictures of the HUD:
// while one of these lives, the resource system reads the content build's
// bundles (the drawn kit of ui_hud among them) and the content's fonts are
// registered, its UI face the default. Make it after the render fixture's
// set-up (which registers the test face) and before building the views;
// with test templates, hand its handler to ViewTemplates.

#include <gtest/gtest.h>

#include <memory>

#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/core/Application.h"
#include "engine/ui/text/FontRegistry.h"

namespace Testing {

class BuiltContentResources {
public:
  BuiltContentResources() {
    using namespace Qzt::ResourceSystem;
    ResourceSystem::ResetForTests();
    m_Handler = std::make_shared<AssetBundleResourceLoadHandler>(
        "pc", std::make_shared<DefaultAssetBundleLoader>(Engine::Application::StreamingAssetsPath()));
    ResourceSystem::Init(m_Handler);
    m_Fonts = Engine::UI::FontRegistry::LoadContentFonts();
    if (auto ui = Engine::UI::FontRegistry::Get("NotoSans-Regular")) Engine::UI::FontRegistry::SetDefaultFont(ui);
  }
  ~BuiltContentResources() { Qzt::ResourceSystem::ResourceSystem::ResetForTests(); }
  BuiltContentResources(const BuiltContentResources&) = delete;
  BuiltContentResources& operator=(const BuiltContentResources&) = delete;

  // How many of the content's fonts were registered.
  int Fonts() const { return m_Fonts; }
  // The bundles' handler, to serve behind test templates (ViewTemplates).
  const std::shared_ptr<Qzt::ResourceSystem::ResourceLoadHandler>& Handler() const { return m_Handler; }

private:
  std::shared_ptr<Qzt::ResourceSystem::ResourceLoadHandler> m_Handler;
  int m_Fonts = 0;
};

}  // namespace Testing
