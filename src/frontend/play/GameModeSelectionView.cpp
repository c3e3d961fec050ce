/*
 * Creates one button entry per offered game mode and runs them as a selection group. Init builds
 * the entries on its first call and afterwards only resets the selection mode and the default
 * choice. Presses on the information buttons are listened to between BecomeActive and
 * BecomeInactive, which have to be called in pairs.
 */
#include "frontend/play/GameModeSelectionView.h"

#include <string>

#include "engine/json/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "frontend/play/PlayScreen.h"

namespace Vesko::Play {

// Call this once per entry: each call adds a click listener and none is removed when the button is
// replaced.
void GameModeEntry::SetInfoButton(UI::VeskoButton* button) {
  m_InfoButton = button;
  if (button)
    button->onClick().Add(this, [this] { OnGameModeInfoPressed.Invoke(*this); });
}

void GameModeEntry::SetInfoEnabled(bool enabled) {
  if (UI::VeskoButton* info = m_InfoButton.get()) info->sceneObject()->SetActive(enabled);
}

const std::vector<Data::EGameMode>& GameModeSelectionView::Modes() {
  static const std::vector<Data::EGameMode> modes = {Data::EGameMode::Classic, Data::EGameMode::Variant,
                                                     Data::EGameMode::ViriCards};
  return modes;
}

void GameModeSelectionView::_Build() {
  // GameModesMenu calls Init both when building and when loading; without this check the second
  // call would create a second set of buttons.
  if (!m_Entries.empty()) return;
  std::vector<GameModeEntry*> entries;
  const std::vector<Data::EGameMode>& modes = Modes();
  for (std::size_t i = 0; i < modes.size(); ++i) {
    const std::string mode = Engine::Json::EnumToString(modes[i]);
    const std::string name = mode + "ModeButton";
    // Spreads the entries evenly around the centre, the first on top: with three modes the heights
    // are 190, 0 and -190.
    const float y = (static_cast<float>(modes.size() - 1) / 2.0f - static_cast<float>(i)) * 190.0f;
    PlayScreen::EntryLook look =
        PlayScreen::EntryButton(sceneObject(), (mode + "Mode").c_str(), {0.0f, y}, {640.0f, 150.0f},
                                "Buttons/Button/" + mode, 56.0f);
    // The QA commands press the mode by the button's name.
    look.button->sceneObject()->SetName(name);
    // The entry component goes on the button's parent, so the information button added below is a
    // sibling of the mode button.
    auto* entry = look.button->sceneObject()->parent()->AddComponent<GameModeEntry>();
    entry->SetButton(look.button);
    entry->SetFrames(look.normal, look.selected);
    entry->SetGameMode(modes[i]);
    UI::VeskoButton* info = MainMenuLayout::Button(look.button->sceneObject()->parent(), "InfoButton",
                                                   {{390.0f, 0.0f}, {100.0f, 100.0f}}, "", 56.0f);
    info->SetText("?");
    entry->SetInfoButton(info);
    entries.push_back(entry);
  }
  _SetEntries(std::move(entries));
}

void GameModeSelectionView::Init(UI::MenuSystem::ESelectionMode selectionMode,
                                 std::vector<Data::EGameMode> selectedGameModes) {
  // The entries have to exist before a default is set, because _ConvertDataToEntry searches them
  // and finds nothing in an empty list.
  _Build();
  _SetSelectionMode(selectionMode);
  _SetDefaultSelection(std::move(selectedGameModes));
}

void GameModeSelectionView::InitForLocalPlay(UI::MenuSystem::ESelectionMode selectionMode,
                                             std::function<void(GameModeEntry&)> callback,
                                             std::vector<Data::EGameMode> selectedGameModes) {
  Init(selectionMode, std::move(selectedGameModes));
  // The callback hangs on the entry's press, not on a change of selection. Each call adds another
  // listener that nothing here removes, so call this once per list.
  if (!callback) return;
  for (const Engine::Ref<GameModeEntry>& ref : m_Entries)
    if (GameModeEntry* entry = ref.get()) entry->OnEntryPressed().Add(callback);
}

void GameModeSelectionView::OnPreShow() {
  for (const Engine::Ref<GameModeEntry>& ref : m_Entries)
    if (GameModeEntry* entry = ref.get()) entry->SetInfoEnabled(false);
}

void GameModeSelectionView::BecomeActive() {
  SelectionGroup::BecomeActive();
  for (const Engine::Ref<GameModeEntry>& ref : m_Entries)
    if (GameModeEntry* entry = ref.get())
      m_InfoListeners.push_back(entry->OnGameModeInfoPressed.Add(this, &GameModeSelectionView::_OnGameModeInfoButtonPressed));
}

void GameModeSelectionView::BecomeInactive() {
  SelectionGroup::BecomeInactive();
  // Listeners are dropped by receiver rather than by id, so the stored ids are simply cleared
  // afterwards.
  for (const Engine::Ref<GameModeEntry>& ref : m_Entries)
    if (GameModeEntry* entry = ref.get()) entry->OnGameModeInfoPressed.RemoveReceiver(this);
  m_InfoListeners.clear();
}

GameModeEntry* GameModeSelectionView::_ConvertDataToEntry(const Data::EGameMode& mode) const {
  for (const Engine::Ref<GameModeEntry>& ref : m_Entries)
    if (GameModeEntry* entry = ref.get(); entry && entry->GameMode() == mode) return entry;
  // A mode outside Modes(), such as the EGameMode::None that GameModesMenu passes as its default,
  // has no entry and gives null.
  return nullptr;
}

}  // namespace Vesko::Play
