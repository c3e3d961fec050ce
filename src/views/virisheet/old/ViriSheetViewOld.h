#pragma once
// The older viri sheet: one row per card under three category blocks, one
// column per other seat headed by a portrait, in play order from the seat
// after the owner (the owner has no column: his cards are marked on their
// rows). Notes are taken tool first: a tool picked on the side bar (the
// numbers in a sub-menu), then cells tapped. It has the four sheet modes,
// each with a layout computed from the grid's line geometry, and a mode
// change moves every part from the old layout to the new one.
//
// Nothing binds it to the match by itself: a scene that uses it calls
// BindEvents(true) after Init, and CalculateModesLayouts once its container
// has its size (before the first animated mode change).

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/IFeedback.h"
#include "game/state/ViriSheetChangeManualAction.h"
#include "game/utils/BitSet32.h"
#include "views/base/BaseView.h"
#include "views/virisheet/CloneFreshEvent.h"
#include "views/virisheet/IViriSheetViewOld.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/ViriSheetItemHypothesisChange.h"
#include "views/virisheet/old/ViriSheetActionButton.h"
#include "views/virisheet/old/ViriSheetModeLayout.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Events::Input {
class LocalInputEventDispatchers;
}
namespace Vesko::Feedback {
class FeedbackController;
class ParallelFeedback;
}

namespace Vesko::View {

struct HighlightCellArgs;
struct HighlightColumnsArgs;
struct HighlightRowsArgs;
struct NewViriSheetNote;
class ItemContainer;
class ItemView;
class PlayerPortraitView;
class ViriSheetOwnerView;
namespace ViriSheet {
class GridView;
}

class ViriSheetViewOld : public Engine::Cloneable<ViriSheetViewOld, BaseView>, public IViriSheetViewOld {
public:
  static constexpr const char* kLogChannel = "ViriSheetViewOld";
  static constexpr int kCategories = 3;
  // Anchors of the open/close and zoom buttons, and the slides.
  static constexpr float kEditOpenCloseAnchorX = -0.053f;
  static constexpr float kEditZoomAnchorX = -0.022f;
  static constexpr float kOverviewOpenCloseAnchorX = -0.166f;
  static constexpr float kOverviewZoomAnchorX = -0.11f;
  static constexpr float kHiddenOpenCloseX = -80.0f;
  static constexpr float kSlideTime = 0.2f;
  static constexpr float kHideSlideMargin = 60.0f;
  static constexpr float kEditContentHeight = 3600.0f;
  static constexpr const char* kBackgroundBundle = "harrowmere_ui";
  static constexpr const char* kBackgroundVariation = "ViriSheetBg";

  using ManualModeChangeRequest = CloneFreshEvent<EViriSheetMode, Feedback::ParallelFeedback&>;

  // Edit on a screen that counts as 4:3, Hide otherwise; fixed once known.
  static EViriSheetMode DEFAULT_VIRISHEET_MODE();
  // The seats after the owner in play order, wrapping, the owner left out.
  static std::vector<std::shared_ptr<Data::PlayerData>> SeatsAfterOwner(const Data::GameData& gameData,
                                                                       const std::string& ownerId);
  // The header size of a mode for n seats: three seats give the largest,
  // six the smallest.
  static float HeaderSizeFactor(int seats);

  ViriSheetViewOld() = default;
  ViriSheetViewOld(const ViriSheetViewOld& other);
  ~ViriSheetViewOld() override;

  ManualModeChangeRequest OnManualModeChangeRequested;

  EViriSheetMode ViriSheetMode() const { return m_ViriSheetMode; }
  ViriSheetOwnerView* GetViriSheetOwnerView() const;

  // BaseView.
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  void SetViewActiveState(bool newActiveState) override;
  void Update() override;

  // IViriSheetViewOld.
  void Setup(const std::string& viriSheetOwnerId) override;
  void ApplyDefaultMode() override;
  void FEEDBACK_SetMode(EViriSheetMode mode) override;
  void FEEDBACK_ChangeHeaderAnchor(float newAnchor) override;
  void FEEDBACK_ChangeViriSheetContents(EViriSheetMode oldMode, EViriSheetMode newMode, float t) override;
  void FEEDBACK_ColorAndShowBackgroundStroke(const Engine::Color& color) override;

  void BindEvents(bool bind);
  void ShowHelpPanel() {}

  // Tools and input.
  void GenerateActions();
  void OnActionButtonPressed(ViriSheetActionButton* sender, const ViriSheetActionButton::Announcement& change);
  void OnItemPlayerHypothesisChangeRequested(ItemPlayerHypothesisView* sender, const ViriSheetPlayerHypothesisChange& args);
  void OnItemHypothesisChangeRequested(ItemView* sender, const ViriSheetItemHypothesisChange& args);
  void _OnHandIndicatorPressed();
  const std::optional<ViriSheetChangeManualAction>& PickedTool() const { return m_ChangeManualActionToExecute; }

  // Presentation.
  Feedback::FeedbackPtr ConstructSetupFeedback(std::string ownerId, bool load);
  Feedback::FeedbackPtr ConstructChangePlayerNotesFeedback(NewViriSheetNote newNote);
  Feedback::FeedbackPtr ConstructShowBackgroundStrokeFeedback(Engine::Color color);
  Feedback::FeedbackPtr ConstructChangeHighlightRowsStateFeedback(HighlightRowsArgs rows);
  Feedback::FeedbackPtr ChangeColumnsAndCellsHighlightState(HighlightColumnsArgs cells);
  Feedback::FeedbackPtr ConstructChangeCellHighlightFeedback(HighlightCellArgs cell);

  // Modes.
  void CalculateModesLayouts();
  void CalculateModeLayout(EViriSheetMode mode, int numPlayers, const std::vector<int>& itemsPerCategory);
  void DuplicateModeLayoutToAnotherMode(EViriSheetMode toDuplicate, EViriSheetMode cloneMode);
  void ChangeModeManually(EViriSheetMode newMode);
  void OnZoomButtonPressed();
  void OnOpenCloseButtonPressed();
  void ChangeModeToCompare();
  void ChangeModeToHide();
  void ConstructManualChangeModeFeedback(EViriSheetMode newMode, Feedback::ParallelFeedback& toPlay);
  Feedback::FeedbackPtr ConstructChangeModeFeedback(EViriSheetMode newMode);
  void FEEDBACK_UpdateElements();
  void FEEDBACK_ChangeHeaderForStateTransition(EViriSheetMode oldState, EViriSheetMode newState, float t);
  float HeaderSize(EViriSheetMode mode, int seats) const;
  const ViriSheetModeLayout* ModeLayout(EViriSheetMode mode) const;

  // Kept for the post-match comparison; nothing calls it.
  void SetupComparisonViriSheet(const std::map<std::string, std::vector<Utils::BitSet32>>& manualNotes,
                                const std::map<std::string, std::vector<Utils::BitSet32>>& automaticNotes);

  const std::vector<Engine::Ref<ItemView>>& ItemViews() const { return m_ItemViews; }
  const std::vector<Engine::Ref<PlayerPortraitView>>& PlayerPortraitViews() const { return m_PortraitOrder; }
  const std::string& ViriSheetOwnerId() const { return m_ViriSheetOwnerId; }
  bool SetupFinished() const { return m_SetupFinished; }
  // True while the sheet's own steps are playing or waiting.
  bool InternalStepsRunning() const;
  void SetInternalSkipMode(bool skip);

  // Authored parts (public for the template and tests).
  Engine::Ref<Engine::UI::RectTransform> m_ContentRect;
  Engine::Ref<Engine::UI::RectTransform> m_PlayerPortraitContainer;
  Engine::Ref<Engine::UI::RectTransform> m_SuspectContainer;
  Engine::Ref<Engine::UI::RectTransform> m_WeaponContainer;
  Engine::Ref<Engine::UI::RectTransform> m_LocationContainer;
  Engine::Ref<Engine::UI::RectTransform> m_ScrollViewRect;
  Engine::Ref<Engine::UI::RectTransform> m_ItemContainer;
  Engine::Ref<ViriSheetOwnerView> m_ViriSheetOwnerView;
  Engine::Ref<ItemContainer> m_SuspectContainerRepresentation;
  Engine::Ref<ItemContainer> m_WeaponContainerRepresentation;
  Engine::Ref<ItemContainer> m_LocationContainerRepresentation;
  Engine::Ref<Engine::UI::RectTransform> m_OwnerRect;
  Engine::Ref<ViriSheet::GridView> m_GridView;
  Engine::Ref<Engine::UI::RectTransform> m_BackgroundImage;
  Engine::Ref<Engine::UI::CanvasGroup> m_ContentCanvasGroup;
  Engine::Ref<Engine::UI::Image> m_BackgroundStroke;
  Engine::Ref<Engine::UI::Button> m_OpenCloseButton;
  Engine::Ref<Engine::UI::Image> m_OpenCloseSymbol;
  Engine::Ref<Engine::UI::Button> m_ZoomButton;
  Engine::Ref<Engine::UI::Image> m_ZoomButtonSymbol;
  Engine::Ref<Engine::SceneObject> m_SideBar;
  std::vector<Engine::Ref<ViriSheetActionButton>> m_ActionButtons;
  std::vector<Engine::Ref<ViriSheetActionButton>> m_SubMenuActionButtons;
  Engine::Ref<Engine::SceneObject> m_SubmenuContainer;
  Engine::Ref<ItemView> m_ItemTemplate;
  Engine::Ref<PlayerPortraitView> m_PortraitTemplate;
  std::shared_ptr<Engine::Sprite> m_ZoomIn, m_ZoomOut, m_OpenSymbol, m_CloseSymbol;
  float m_MaxEditHeaderSize = 600.0f;
  float m_MaxOverviewHeaderSize = 300.0f;
  float m_MinEditHeaderSize = 600.0f;
  float m_MinOverviewHeaderSize = 300.0f;
  float m_HideHeaderSize = 0.0f;
  float m_HeaderYOverviewAnchor = 0.91f;
  float m_HeaderYEditAnchor = 0.88f;
  // Background anchors from the safe area, set up when the sheet sits in an
  // in-game layout.
  float m_BackgroundAnchorMaxX = 1.0f;
  float m_BackgroundAnchorMinY = 0.0f;

  // The background anchors for a safe area inside the in-game layout whose
  // viri-sheet column ends at anchor a; false (nothing set) for a layout
  // without room for the column (a of 1 or more) or an empty safe area.
  bool SetBackgroundAnchors(const Engine::Rect& safeArea, float a);

  std::string_view className() const override { return "ViriSheetViewOld"; }

private:
  Events::Input::LocalInputEventDispatchers* _LocalInput() const;
  bool _IsLocalOwner() const;
  Engine::UI::RectTransform* _CategoryBlock(int category) const;
  float _HeaderBandHeight() const;
  void _SetButtonAnchorX(Engine::UI::Button* button, float x, float duration, Feedback::ParallelFeedback& parallel);
  Utils::BitSet32 _OwnerPrimaryNotes(const std::string& playerId, int cardIndex) const;
  void _DestroyParts();

  EViriSheetMode m_ViriSheetMode = EViriSheetMode::Hide;
  std::map<EViriSheetMode, std::shared_ptr<ViriSheetModeLayout>> m_ViriSheetLayoutModes;
  // The in-game layout's third sub-container, where the sheet is shown.
  Engine::Ref<Engine::UI::RectTransform> m_LayoutViriSheetContainer;
  std::vector<Engine::Ref<ItemView>> m_ItemViews;
  std::map<std::string, Engine::Ref<PlayerPortraitView>> m_PlayerPortraitViews;
  std::vector<Engine::Ref<PlayerPortraitView>> m_PortraitOrder;
  std::optional<ViriSheetChangeManualAction> m_ChangeManualActionToExecute;
  std::shared_ptr<Feedback::FeedbackController> m_InternalFeedbackController;
  std::string m_ViriSheetOwnerId;
  float m_BackgroundImageWidth = 0.0f;
  float m_BackgroundImageHeight = 0.0f;
  bool m_SetupFinished = false;
  Events::EventDispatcherRegistry* m_BoundRegistry = nullptr;
  Engine::ListenerId m_OpenCloseListener = 0;
  Engine::ListenerId m_ZoomListener = 0;
};

}  // namespace Vesko::View
