/*
 * Serves code-built templates to the ViewFactory through a stub resource handler. Add registers a
 * builder with the TemplateRegistry, parses a one-field description naming it, and stores the
 * resulting asset beside its name. The nested handler answers the factory's bulk and single
 * lookups from those two lists. Constructing a ViewTemplates installs the handler in the
 * ResourceSystem and destroying it resets that system, so the object has to outlive the views a
 * test creates from it.
 */
#include "views/support/ViewTemplateSupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/StubResourceLoadHandler.h"
#include "core/resources/ResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/TemplateRegistry.h"
#include "views/base/ViewFactory.h"
#include "views/match/SuggestionCardViewTemplate.h"

namespace Testing {

class ViewTemplates::Handler final : public Testing::StubResourceLoadHandler {
public:
  AssetList assets;
  // Runs parallel to assets: assets[i] is served under names[i], so the two must grow together.
  std::vector<std::string> names;
  std::shared_ptr<Qzt::ResourceSystem::ResourceLoadHandler> behind;

  // A template by its own path ("Views/Ingame/<name>"), as views load
  // single in-game templates.
  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection, const std::string& tag,
                                           const Engine::AssetType& type) override {
    // The collection alone decides this; with no handler behind, the answer is null.
    if (collection != Vesko::View::ViewFactory::kCollection)
      return behind ? behind->LoadAsset(path, collection, tag, type) : nullptr;
    for (std::size_t i = 0; i < assets.size() && i < names.size(); ++i)
      if (path == std::string(Vesko::View::ViewFactory::kTemplatePath) + "/" + names[i] && type.Matches(*assets[i]))
        return assets[i];
    return nullptr;
  }
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string& path, const std::string& collection,
                                               const std::string&, const Engine::AssetType& type) override {
    AssetList matching;
    // Unlike the single load, this does not ask the handler behind: another path or collection
    // gives an empty list.
    if (path != Vesko::View::ViewFactory::kTemplatePath || collection != Vesko::View::ViewFactory::kCollection)
      return matching;
    for (const auto& asset : assets)
      if (type.Matches(*asset)) matching.push_back(asset);
    return matching;
  }
};

ViewTemplates::ViewTemplates(std::shared_ptr<Qzt::ResourceSystem::ResourceLoadHandler> behind)
    : m_Handler(std::make_shared<Handler>()) {
  m_Handler->behind = std::move(behind);
  Qzt::ResourceSystem::ResourceSystem::Init(m_Handler);
}

ViewTemplates::~ViewTemplates() {
  Vesko::View::ViewFactory::Cleanup();
  m_Handler->assets.clear();
  for (const auto& name : m_Handler->names) Engine::TemplateRegistry::Unregister(name);
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
}

void ViewTemplates::Add(const std::string& name, std::function<Engine::SceneObject*()> builder) {
  Engine::TemplateRegistry::Register(name, std::move(builder));
  std::string error;
  // The name is spliced in unescaped, so it must need no JSON escaping: "RowView" gives
  // {"builder": "RowView"}.
  auto description = Engine::TemplateAsset::Parse(R"({"builder": ")" + name + R"("})", name, error);
  ASSERT_NE(description, nullptr) << error;
  auto asset = Engine::TemplateAsset::Create(description, error);
  ASSERT_NE(asset, nullptr) << error;
  m_Handler->assets.push_back(asset);
  m_Handler->names.push_back(name);
}

void ViewTemplates::AddCardWidget() {
  Add(Vesko::View::SuggestionCardViewTemplate::kTemplateName, &Vesko::View::SuggestionCardViewTemplate::Build);
}

}  // namespace Testing
