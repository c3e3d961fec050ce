#pragma once
// The lobby's seat editor: which suspect a seat plays and with which token.
// A preview of the chosen suspect, the suspects of every theme in a section
// per theme (marked when another seat uses them or their colour), the
// chosen suspect's tokens (live with fewer than three, photographed
// otherwise) and a warning when the seat shares its colour with another.
// A pick only asks the lobby (LobbyPlayerSuspectPicked); the screen follows
// when the lobby's action is presented. A human seat's pick is remembered
// as "last_selected_suspect" and "last_selected_token".

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/play/PlayScreen.h"
#include "frontend/suspects/SuspectSelectionSection.h"
#include "frontend/suspects/SuspectSelectionTokenItem.h"
#include "ui/menus/LobbyMenus.h"
#include "ui/widgets/UISuspectModelView.h"

namespace Vesko::Action {
class ActionSetLobbyPlayerSuspect;
}

namespace Vesko::Suspects {

class SuspectSelectionScreen : public UI::MenuSystem::SuspectSelectionMenu {
public:
  static constexpr const char* kChannel = "SuspectSelection";
  static constexpr const char* kLockedLine = "Suspect case file is still incomplete.";
  static constexpr const char* kLastSuspectKey = "last_selected_suspect";
  static constexpr const char* kLastTokenKey = "last_selected_token";
  static constexpr int kLiveTokenLimit = 3;

  // The render studios the previews are made from (the program's own; the
  // headless ones when none are given).
  struct Studios {
    std::function<UI::RenderStudioSuspectView*()> suspect;
    std::function<UI::RenderStudioTokenView*()> token;
  };
  static void SetStudios(Studios studios);

  SuspectSelectionScreen();
  ~SuspectSelectionScreen() override;

  void BuildView(Engine::SceneObject* root) override;
  void Init(Logic::GameContext* gameContext, const std::string& playerId) override;
  void SetupTokenPreviews(const Logic::GameContext& gameContext, const std::string& suspectId, const std::string& tokenId);
  void CleanUpTokenPreviews();
  void CleanUp();
  Feedback::FeedbackPtr CreateShowMenuFeedback() override;

  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void OnUnload() override;
  void Update() override;

  // [SECTION] Handlers
  void _OnItemSelected(SuspectSelectionItem& item);
  void _OnTokenSelected(SuspectSelectionTokenItem& tokenItem);
  Feedback::FeedbackPtr _OnPlayerSuspectChanged(Action::ActionSetLobbyPlayerSuspect* action);
  Feedback::FeedbackPtr OnSuspectPreviewRefreshRequired();

  // [SECTION] What the screen shows (tests read them)
  const std::vector<Engine::Ref<SuspectSelectionSection>>& Sections() const { return m_Sections; }
  SuspectSelectionItem* Item(const std::string& suspectId) const;
  const std::vector<Engine::Ref<SuspectSelectionTokenItem>>& TokenItems() const { return m_TokenItems; }
  bool WarningShown() const { return m_SuspectWarningIcon.get() && m_SuspectWarningIcon->activeSelf(); }
  std::string PlayerLabel() const { return m_PlayerLabel.get() ? m_PlayerLabel->text() : std::string(); }
  std::string SuspectLabel() const { return m_SuspectNameLabel.get() ? m_SuspectNameLabel->text() : std::string(); }
  const std::string& SelectedSuspectId() const { return m_SelectedSuspectId; }
  const std::string& SelectedTokenId() const { return m_SelectedTokenId; }
  Engine::UI::ScrollRect* TokenScrollView() const { return m_TokenScrollView.get(); }

private:
  void _RefreshConflicts();
  void _ShowSuspect(const std::string& suspectId);
  void _SetPlayerLabel();
  void _Toggle(const std::string& suspectId, bool toggled);
  bool _IsHumanSeat() const;
  void _Subscribe(bool on);
  void _LayOutSections();
  // Scrolls the token row so that the selected token is in view.
  void _ScrollToSelectedToken();

  Play::PlayScreen m_Screen;
  Engine::Ref<Engine::UI::TextLabel> m_SuspectNameLabel;
  Engine::Ref<Engine::SceneObject> m_SuspectWarningIcon;
  Engine::Ref<UI::UISuspectModelView> m_SuspectModelView;
  Engine::Ref<Engine::UI::Image> m_SuspectPicture;
  Engine::Ref<Engine::UI::TextLabel> m_PlayerLabel;
  Engine::Ref<Engine::SceneObject> m_SectionContainer;
  Engine::Ref<Engine::SceneObject> m_tokenContainer;
  Engine::Ref<Engine::UI::ScrollRect> m_SuspectOptionsScrollView;
  Engine::Ref<Engine::UI::ScrollRect> m_TokenScrollView;
  Logic::GameContext* m_GameContext = nullptr;
  std::string m_PlayerId;
  std::string m_SelectedSuspectId;
  std::string m_SelectedTokenId;
  std::vector<Engine::Ref<SuspectSelectionSection>> m_Sections;
  std::map<std::string, Engine::Ref<SuspectSelectionItem>> m_Items;
  std::vector<Engine::Ref<SuspectSelectionTokenItem>> m_TokenItems;
  bool m_Subscribed = false;
};

}  // namespace Vesko::Suspects
