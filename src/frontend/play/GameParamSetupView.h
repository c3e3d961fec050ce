#pragma once
// The room list's filter: a tab per parameter (theme, game mode, number of
// seats) showing the values chosen, or "Any"; a tab opens its page, a
// multiple-choice list, in place of the room list; Any clears the open
// page's choice, or chooses every value when none is chosen; close closes
// the page. With nothing chosen on a page, its getter gives every value.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "frontend/play/FilterLayout.h"
#include "frontend/play/GameModeSelectionView.h"
#include "frontend/play/GameParamSelectionView.h"
#include "frontend/play/NumberOfPlayersSelectionView.h"
#include "frontend/play/ThemeCardRow.h"
#include "game/state/EGameMode.h"

namespace Vesko::Play {

class GameParamSetupView : public Engine::Component {
public:
  using EPage = GameParamEntry::EGameParamSetupPage;
  static constexpr const char* kAnyTerm = "Buttons/Button/Any";
  static constexpr const char* kContinueTerm = "Popups/Popup/ContinueGame";

  // Builds the tabs, pages and buttons under this object (once).
  void Build();
  void SetButtonsEnabled(bool anyButton, bool closeButton) {
    m_AnyButtonFunctionalityEnabled = anyButton;
    m_CloseButtonFunctionalityEnabled = closeButton;
  }

  void Init();
  void Cleanup();
  void BecomeActive();
  void BecomeInactive();

  EPage GetCurrentPage() const;
  std::vector<std::string> GetSelectedThemeIds() const;
  std::vector<Data::EGameMode> GetSelectedGameModes() const;
  std::vector<int> GetSelectedNumberOfPlayers() const;
  // "3, 4 and 5" with the word of the "continue" term, lower-cased.
  static std::string SortAndFormatNumberOptions(std::vector<int> numbers);

  Engine::Event<GameParamSetupView&> OnParamChanged;
  Engine::Event<GameParamSetupView&> OnPageChanged;

  // [SECTION] Handlers (public for tests).
  void _OnPageSelected(const std::vector<EPage>& pages);
  void _OnCloseButtonPressed();
  void _OnAnyButtonPressed();
  void _OnThemeSelectionChanged(const std::vector<std::string>& ids);
  void _OnGameModeSelectionChanged(const std::vector<Data::EGameMode>& modes);
  void _OnNumberOfPlayersSelectionChanged(const std::vector<int>& numbers);

  template <class T>
  static bool _IsComplete(const std::vector<T>& availableOptions, const std::vector<T>& selectedOptions) {
    for (const T& option : availableOptions)
      if (std::find(selectedOptions.begin(), selectedOptions.end(), option) == selectedOptions.end()) return false;
    return true;
  }

  const FilterParts& Parts() const { return m_Parts; }
  UI::VeskoButton* AnyButton() const { return m_AnyButton.get(); }
  UI::VeskoButton* CloseButton() const { return m_CloseButton.get(); }

private:
  void _RefreshAvailableItems();
  void _ShowPage(EPage page);
  template <class T>
  void _ShowOnTab(EPage page, const std::vector<T>& selection, const std::vector<T>& available,
                  const std::vector<std::string>& texts);

  FilterParts m_Parts;
  Engine::Ref<UI::VeskoButton> m_AnyButton;
  Engine::Ref<UI::VeskoButton> m_CloseButton;
  bool m_AnyButtonFunctionalityEnabled = true;
  bool m_CloseButtonFunctionalityEnabled = true;
  bool m_Built = false;
  std::vector<std::string> m_AvailableThemeIds;
  std::vector<Data::EGameMode> m_AvailableGameModes;
  std::vector<int> m_AvailableNumberOfPlayers;
  Engine::ListenerId m_PageListener = 0;
  Engine::ListenerId m_ThemeListener = 0;
  Engine::ListenerId m_ModeListener = 0;
  Engine::ListenerId m_SeatListener = 0;
  Engine::ListenerId m_AnyListener = 0;
  Engine::ListenerId m_CloseListener = 0;
};

}  // namespace Vesko::Play
