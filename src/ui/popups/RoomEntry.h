#pragma once
// One listed room as a row: the theme's button picture and name, the game
// mode, "players/seats", the row button and a join button that shows only
// while the row is selected. The room list keeps its rows in a pool, and the
// join-an-existing-game popup shows its offered room in one, so both look
// alike. A row remembers what it draws and redraws only what changed; the
// theme picture (an asset-bundle load) only when the theme changes. Clear
// forgets it all, so that a pooled row taken again draws everything anew.

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/state/EGameMode.h"

#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::UI {

class RoomEntry : public Engine::Component {
public:
  static constexpr const char* kChannel = "RoomEntry";
  static constexpr const char* kFrontendContext = "frontend";
  static constexpr const char* kJoinTerm = "Buttons/Button/Join";
  static constexpr float kWidth = 1500.0f;
  static constexpr float kHeight = 130.0f;

  // A row of the list's look under parent, with its join button hidden.
  static RoomEntry* Create(Engine::SceneObject* parent, std::shared_ptr<const DataStore::VeskoDataStore> content);

  // Where the theme's name and picture come from (none: the key only).
  void SetContent(std::shared_ptr<const DataStore::VeskoDataStore> content) { m_Content = std::move(content); }
  void Init(const std::string& roomName, const std::string& themeId, Data::EGameMode gameMode, int numPlayers,
            int maxPlayers);
  void UpdateData(const std::string& themeId, Data::EGameMode gameMode, int numPlayers, int maxPlayers);
  void SetSelected(bool selected);
  void Clear();
  void SetFilteredOut(bool filteredOut);

  const std::string& RoomId() const { return m_RoomId; }
  Engine::UI::RectTransform* RectTransform() const { return m_RectTransform.get(); }
  VeskoButton* Button() const { return m_Button.get(); }
  VeskoButton* JoinButton() const { return m_JoinButton.get(); }
  bool IsSelected() const { return m_Selected; }
  std::string ThemeText() const;
  std::string GameModeText() const;
  std::string PlayersText() const;
  Engine::UI::Image* ThemeImage() const { return m_ThemeImage.get(); }
  // How often each part was drawn since the row was made.
  struct Redraws {
    int theme = 0;
    int mode = 0;
    int players = 0;
  };
  const Redraws& RedrawCounts() const { return m_Redraws; }

  Engine::Event<RoomEntry&> OnRoomEntryPressed;
  Engine::Event<RoomEntry&> OnJoinRoomButtonPressed;

  void OnEnable() override;
  void OnDisable() override;

private:
  void _OnButtonPressed() { OnRoomEntryPressed.Invoke(*this); }
  void _OnJoinButtonPressed() { OnJoinRoomButtonPressed.Invoke(*this); }
  void _DrawTheme(const std::string& themeId);

  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
  Engine::Ref<VeskoButton> m_Button;
  Engine::Ref<VeskoButton> m_JoinButton;
  Engine::Ref<Engine::UI::Image> m_ThemeImage;
  Engine::Ref<Engine::UI::TextLabel> m_ThemeLabel;
  Engine::Ref<Engine::UI::TextLabel> m_GameModeLabel;
  Engine::Ref<Engine::UI::TextLabel> m_PlayersLabel;
  std::shared_ptr<const DataStore::VeskoDataStore> m_Content;

  std::string m_RoomId;
  std::optional<std::string> m_ThemeId;
  Data::EGameMode m_GameMode = Data::EGameMode::None;
  int m_NumberOfPlayers = -1;
  int m_MaxNumberOfPlayers = -1;
  bool m_Selected = false;
  Redraws m_Redraws;
  std::uint64_t m_ButtonListener = 0;
  std::uint64_t m_JoinListener = 0;
};

}  // namespace Vesko::UI
