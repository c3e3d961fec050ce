#pragma once
// In-game view templates for tests: serves code-built templates as the
// assets "Views/Ingame" of the collection "ingame", as the ViewFactory looks
// them up, with the card widget's own template among them:
//
//   ViewTemplates templates;               // installs itself as the resource handler
//   templates.AddCardWidget();             // SuggestionCardView from its product builder
//   templates.Add("RowView", [] { ... });  // any other tree
//   auto* card = ViewFactory::CreateView<SuggestionCardView>(context, parent);
//
// Each template is also served alone at "Views/Ingame/<name>" of "ingame".
// Assets of other collections come from the handler behind, when given
// (the built content's, for views that load the drawn kit).
//
// The destructor forgets the factories' templates and resets the resource
// system.

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class SceneObject;
}
namespace Qzt::ResourceSystem {
class ResourceLoadHandler;
}

namespace Testing {

class ViewTemplates {
public:
  explicit ViewTemplates(std::shared_ptr<Qzt::ResourceSystem::ResourceLoadHandler> behind = nullptr);
  ~ViewTemplates();
  ViewTemplates(const ViewTemplates&) = delete;
  ViewTemplates& operator=(const ViewTemplates&) = delete;

  // Registers the builder under the name and serves a template naming it.
  void Add(const std::string& name, std::function<Engine::SceneObject*()> builder);
  void AddCardWidget();

private:
  class Handler;
  std::shared_ptr<Handler> m_Handler;
};

}  // namespace Testing
