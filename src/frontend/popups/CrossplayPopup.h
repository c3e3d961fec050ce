#pragma once
// Asks once whether the player agrees to play across platforms and stores
// the answer in the cross-play setting: Yes asks the platform to enable
// cross-play and stores 1 only when it does, else 0 (a refusal counts as
// No); No stores 0. Either answer marks the question answered
// ("crossplay_popup_shown" = 1) and closes the popup. Gaining focus logs
// "[VQA: CROSSPLAY POPUP REACHED]". No flow shows it yet: the one that asks
// before a first online game reads CrossPlayPopupShown().

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Vesko {

class CrossplayPopup : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "CrossplayPopup";
  static constexpr const char* kChannel = "CrossplayPopup";
  static constexpr const char* KEY_CROSSPLAY_POPUP_SHOWN = "crossplay_popup_shown";
  static constexpr const char* kMarker = "[VQA: CROSSPLAY POPUP REACHED]";
  static constexpr const char* kTitleTerm = "Popups/Crossplay/Title";
  static constexpr const char* kTextTerm = "Popups/Crossplay/Text";
  static constexpr const char* kYesTerm = "Buttons/Button/Yes";
  static constexpr const char* kNoTerm = "Buttons/Button/No";

  // The platform's request to enable cross-play: a routine that answers
  // once (the running platform's by default).
  using TryEnableCrossPlay = std::function<Engine::Routine(std::function<void(bool)> onResult)>;

  CrossplayPopup();

  // Whether the question has been answered ("crossplay_popup_shown" is 1).
  static bool CrossPlayPopupShown();

  void SetTryEnableCrossPlay(TryEnableCrossPlay tryEnableCrossPlay) { m_TryEnableCrossPlay = std::move(tryEnableCrossPlay); }

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  void YesPressed();
  void NoPressed();
  void SetAsShown();

  UI::VeskoButton* YesButton() const { return m_YesButton.get(); }
  UI::VeskoButton* NoButton() const { return m_NoButton.get(); }

private:
  void _Answer(bool enabled);

  TryEnableCrossPlay m_TryEnableCrossPlay;
  Engine::Ref<UI::VeskoButton> m_YesButton;
  Engine::Ref<UI::VeskoButton> m_NoButton;
  std::uint64_t m_YesListener = 0;
  std::uint64_t m_NoListener = 0;
  bool m_AskingPlatform = false;
};

}  // namespace Vesko
