#pragma once
// The presence overlay: the current presence status as the services would
// show it, its short text on the first line and the text its full key
// names on the second, both in the presence language whatever language the
// game is in. Without a current status the label keeps what it showed.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class TextLabel;
}
namespace Vesko::DataStore {
class Status;
class VeskoDataStore;
}  // namespace Vesko::DataStore

namespace Qzt::Profiling {

class RichPresenceDebug : public Engine::Cloneable<RichPresenceDebug> {
public:
  void SetLabel(Engine::UI::TextLabel* label);

  // The content database taken from the application controller; null
  // until one was there.
  const std::shared_ptr<Vesko::DataStore::VeskoDataStore>& dataStore() const { return m_DataStore; }

protected:
  void Update() override;

private:
  Engine::Ref<Engine::UI::TextLabel> m_Label;
  std::shared_ptr<Vesko::DataStore::VeskoDataStore> m_DataStore;
  std::vector<std::shared_ptr<Vesko::DataStore::Status>> m_StatusesForDebugUI;
};

}  // namespace Qzt::Profiling
