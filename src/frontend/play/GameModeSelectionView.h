#pragma once
// The game modes as a list of entries, each with an information button: the
// game-mode screen's list (mode None) and the room filter's mode page
// (Multiple). The information buttons are hidden before the list shows.

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "frontend/play/ButtonEntry.h"
#include "game/state/EGameMode.h"
#include "ui/menus/SelectionGroup.h"

namespace Vesko::Play {

class GameModeEntry : public ButtonEntry<GameModeEntry> {
public:
  void SetGameMode(Data::EGameMode gameMode) { m_GameMode = gameMode; }
  Data::EGameMode GameMode() const { return m_GameMode; }
  void SetInfoButton(UI::VeskoButton* button);
  UI::VeskoButton* InfoButton() const { return m_InfoButton.get(); }
  // Shows the toggled look and hides the normal one, or the reverse.
  void SetSelected(bool toggled) { SetEntrySelected(toggled); }
  void SetInfoEnabled(bool enabled);
  Engine::Event<GameModeEntry&> OnGameModeInfoPressed;

private:
  Data::EGameMode m_GameMode = Data::EGameMode::Classic;
  Engine::Ref<UI::VeskoButton> m_InfoButton;
};

class GameModeSelectionView : public UI::MenuSystem::SelectionGroup<GameModeEntry, Data::EGameMode> {
public:
  // The modes offered, in order.
  static const std::vector<Data::EGameMode>& Modes();

  // Builds the entries (once) under this object, then sets the mode and the
  // default selection.
  void Init(UI::MenuSystem::ESelectionMode selectionMode, std::vector<Data::EGameMode> selectedGameModes);
  void InitForLocalPlay(UI::MenuSystem::ESelectionMode selectionMode, std::function<void(GameModeEntry&)> callback,
                        std::vector<Data::EGameMode> selectedGameModes);
  void OnPreShow();
  void BecomeActive() override;
  void BecomeInactive() override;
  void Cleanup() {}
  GameModeEntry* EntryFor(Data::EGameMode mode) const { return _ConvertDataToEntry(mode); }

protected:
  Data::EGameMode _ConvertEntryToData(const GameModeEntry& entry) const override { return entry.GameMode(); }
  GameModeEntry* _ConvertDataToEntry(const Data::EGameMode& mode) const override;

private:
  void _OnGameModeInfoButtonPressed(GameModeEntry&) {}
  void _Build();
  std::vector<Engine::ListenerId> m_InfoListeners;
};

}  // namespace Vesko::Play
