#pragma once
// The row of theme cards, one per theme of the content in collection order,
// scrolled sideways: the theme screen's row (mode None: a press picks that
// theme and leaves no card marked), the room filter's theme page (Multiple)
// and the local-play set-up, where a phone sends its scroll position and
// the main screen follows it while the row is shown.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/play/ThemeEntry.h"
#include "game/events/payloads/ThemeScrollEvent.h"
#include "ui/menus/SelectionGroup.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::Play {

class ThemeCardRow : public UI::MenuSystem::SelectionGroup<ThemeEntry, std::string> {
public:
  using RemoteEvent = ThemeScrollEvent;
  static constexpr float kCardWidth = 440.0f;
  static constexpr float kCardHeight = 560.0f;
  static constexpr float kCardGap = 40.0f;

  // Builds the scroll view under this object (once).
  void Build(Engine::SceneObject* root);
  void Init(UI::MenuSystem::ESelectionMode selectionMode, std::vector<std::string> selectedThemes);
  void InitForLocalPlay(Events::EventDispatcherRegistry* dispatcher, UI::MenuSystem::ESelectionMode selectionMode,
                        std::function<void(ThemeEntry&)> callback, std::vector<std::string> selectedThemes);
  // Applies a scroll position received from the phone, while the row is shown.
  void HandleScrollViewChangedRemotely(const ThemeScrollEvent& receivedEvent);
  // The phone's message of a scroll position (the bytes of code 3).
  static RemoteEvent CreateEvent(float normalized) { return RemoteEvent{normalized}; }
  static std::string SerializeEvent(const RemoteEvent& remoteEvent);
  void Cleanup(Events::EventDispatcherRegistry* dispatcher);

  ThemeEntry* EntryFor(const std::string& themeId) const { return _ConvertDataToEntry(themeId); }
  Engine::UI::RectTransform* ScrollContent() const { return m_ScrollRectContent.get(); }
  Engine::UI::ScrollRect* Scroll() const { return m_ScrollRect.get(); }

protected:
  std::string _ConvertEntryToData(const ThemeEntry& entry) const override { return entry.ThemeId(); }
  ThemeEntry* _ConvertDataToEntry(const std::string& themeId) const override;

private:
  void _Init(UI::MenuSystem::ESelectionMode selectionMode, std::vector<std::string> selectedThemes, bool plainInit);
  ThemeEntry* _MakeCard();
  void _SendRemoteEvent();

  Engine::Ref<Engine::SceneObject> m_ThemeContainer;
  Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
  Engine::Ref<Engine::UI::RectTransform> m_ScrollRectContent;
  Events::EventDispatcherRegistry* m_Dispatcher = nullptr;
  Engine::ListenerId m_ScrollListener = 0;
};

}  // namespace Vesko::Play
