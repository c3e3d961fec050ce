#pragma once
// The analysis panel: one selected player's knowledge sheet as a grid, the
// suggestion log or the score list beside it, and the step buttons of the
// analysis game. It slides in from below and out again. The views only
// read the game, except the evaluate button, which re-evaluates the
// selected player's sheet.

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ai/analysis/IVeskoAnalysisView.h"

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::View::Analysis {

class SuggestionLogView;
class SuggestionScoreView;
class VeskoAnalysisGameControls;
class VeskoAnalysisViewFloatingInfoBox;
class VeskoAnalysisViewTitleBar;
class ViriSheetAnalysisView;

class VeskoAnalysisView : public Engine::Cloneable<VeskoAnalysisView>, public IVeskoAnalysisView {
public:
  static constexpr const char* kLogTitle = "Suggestion Log";
  static constexpr const char* kScoreTitle = "Suggestion Score";

  // Scene setup.
  struct Parts {
    Engine::UI::RectTransform* RectTransform = nullptr;
    VeskoAnalysisViewTitleBar* TitleBar = nullptr;
    SuggestionLogView* LogView = nullptr;
    SuggestionScoreView* ScoreView = nullptr;
    ViriSheetAnalysisView* Grid = nullptr;
    VeskoAnalysisGameControls* GameControls = nullptr;
    Engine::UI::RectTransform* OnTopContainer = nullptr;
    VeskoAnalysisViewFloatingInfoBox* FloatingInfoBox = nullptr;
    Engine::UI::Button* OpenButton = nullptr;
    Engine::UI::Button* CloseButton = nullptr;
    Engine::UI::Button* EvaluateButton = nullptr;
  };
  void SetParts(const Parts& parts);

  // IVeskoAnalysisView
  void Init(const DataStore::VeskoDataStore& dataStore, const Data::GameData& game) override;
  void SetAnalysisGame(VeskoAnalysisGame& analysisGame) override;
  void Refresh(const Data::GameData* game) override;
  void AddSuggestionLogEntry(const SuggestionLogEntry& entry) override;

  // The same with or without content: the tests' games have none.
  void Init(const DataStore::VeskoDataStore* dataStore, const Data::GameData& game);

  void NotifyPlayerChanged(const std::string& playerId);
  void NotifySuggestionLogToggleChanged(bool showLog);
  VeskoAnalysisViewFloatingInfoBox* CreateFloatingBox(const std::string& text);
  void DestroyInfoBox(VeskoAnalysisViewFloatingInfoBox* box);
  // The content card id at a deck position of the shown game.
  std::string GetCardName(int cardIndex) const;

  const std::string& PlayerId() const { return m_PlayerId; }
  const Data::GameData* CachedGame() const { return m_CachedGame; }
  VeskoAnalysisViewTitleBar* TitleBar() const;
  SuggestionLogView* LogView() const;
  SuggestionScoreView* ScoreView() const;
  ViriSheetAnalysisView* Grid() const;
  VeskoAnalysisGameControls* GameControls() const;
  Engine::UI::RectTransform* OnTopContainer() const;
  Engine::UI::RectTransform* PanelRect() const;
  Engine::UI::Button* OpenButton() const;
  Engine::UI::Button* CloseButton() const;
  Engine::UI::Button* EvaluateButton() const;

private:
  void _ShowAnalysisView();
  void _HideAnalysisView();
  void _Reevaluate();
  void _Connect(Engine::UI::Button* button, Engine::ListenerId& listener, void (VeskoAnalysisView::*method)());

  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
  Engine::Ref<VeskoAnalysisViewTitleBar> m_TitleBar;
  Engine::Ref<SuggestionLogView> m_SuggestionLogView;
  Engine::Ref<SuggestionScoreView> m_SuggestionScoreView;
  Engine::Ref<ViriSheetAnalysisView> m_ViriSheetAnalysisView;
  Engine::Ref<VeskoAnalysisGameControls> m_GameControls;
  Engine::Ref<Engine::UI::RectTransform> m_OnTopContainer;
  Engine::Ref<VeskoAnalysisViewFloatingInfoBox> m_FloatingInfoBox;
  Engine::Ref<Engine::UI::Button> m_OpenButton;
  Engine::Ref<Engine::UI::Button> m_CloseButton;
  Engine::Ref<Engine::UI::Button> m_EvaluateButton;
  Engine::Ref<VeskoAnalysisGame> m_AnalysisGame;
  const DataStore::VeskoDataStore* m_DataStore = nullptr;
  const Data::GameData* m_CachedGame = nullptr;
  std::string m_PlayerId;
  Engine::ListenerId m_OpenListener = 0;
  Engine::ListenerId m_CloseListener = 0;
  Engine::ListenerId m_EvaluateListener = 0;
  Engine::ListenerId m_NextStepListener = 0;
};

}  // namespace Vesko::View::Analysis
