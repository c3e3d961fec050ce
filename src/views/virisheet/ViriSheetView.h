#pragma once
// The viri sheet's grid view: the local player's notes sheet during a match
// (and one more per player in the post-game comparison). Rows are the
// deck's 21 cards in deck order under three category labels; column 0
// holds the row headers (card name and the owner's envelope note), columns
// 1 to 5 the other players in play order from the player after the owner.
// Cell r x 5 + c is row r's cell of player column c. The view loads the
// owner's equipped style, lays itself out to whole screen pixels
// (ViriSheetLayout) and caches the Overview and Edit widths so that the
// in-game layout can size its column.
//
// It is also the navigable provider over the sheet's elements. While it
// owns gamepad navigation no BaseNavigableProvider takes it over: its exact
// type is registered with NavigationKeepingTypes when one is made (a
// subclass does not count).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/IFeedback.h"
#include "ui/input/InputEnums.h"
#include "ui/navigation/INavigableProvider.h"
#include "views/base/BaseView.h"
#include "views/base/PromptMarker.h"
#include "views/virisheet/IViriSheetView.h"
#include "views/virisheet/ViriSheetItemHypothesisChange.h"
#include "views/virisheet/ViriSheetLayout.h"
#include "views/virisheet/ViriSheetToolbarLink.h"

namespace Engine {
class Sprite;
class SpriteSheet;
}
namespace Engine::UI {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectMask2D;
class RectTransform;
class ScrollRect;
class UILineRenderer;
}  // namespace Engine::UI
namespace Vesko::DataStore {
enum class ECardCategory;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Events::Input {
class LocalInputEventDispatchers;
}
namespace Vesko::Feedback {
class ParallelFeedback;
}
namespace Vesko::UI {
class PointerDownListener;
}

namespace Vesko::View {

struct NewViriSheetNote;
class IngameLayout;
class ItemPlayerHypothesisView;
class PlayerPortraitView;
class ViriSheetCellOutline;
class ViriSheetOwnerView;
class ViriSheetRowHeader;
class ViriSheetStyle;
class ViriSheetStyleSettings;
class ViriSheetToolbar;
class ViriSheetHighlights;
class ViriSheetInputActions;

class ViriSheetView : public Engine::Cloneable<ViriSheetView, BaseView>,
                      public UI::Input::INavigableProvider,
                      public IViriSheetView {
public:
  static constexpr const char* kLogChannel = "ViriSheetView";
  // The loop round an envelope-ticked row's name, in the symbol atlas.
  static constexpr const char* kRowHeaderCircleSprite = "ViriSheetRowHeaderCircle";
  // The open/close and zoom buttons' plate and icons, in the same atlas.
  static constexpr const char* kButtonPlateSprite = "ViriSheetButtonPlate";
  static constexpr const char* kOpenIconSprite = "ViriSheetButtonOpen";
  static constexpr const char* kCloseIconSprite = "ViriSheetButtonClose";
  static constexpr const char* kZoomInIconSprite = "ViriSheetButtonZoomIn";
  static constexpr const char* kZoomOutIconSprite = "ViriSheetButtonZoomOut";
  static constexpr int kNumColumnHeaders = ViriSheetLayout::kNumPlayerColumns;
  static constexpr int kNumRowHeaders = ViriSheetLayout::kNumRows;
  static constexpr int kNumCells = kNumRowHeaders * kNumColumnHeaders;
  static constexpr int kNumCategoryHeaders = ViriSheetLayout::kNumCategories;
  // Automatic layout ignores size changes below this in both directions.
  static constexpr float kLayoutSizeEpsilon = 0.00001f;

  enum class EInputMode { None = 0, ToolFirst = 1, CellFirst = 2 };
  enum class ELayoutUpdateMode { Manual = 0, Automatic = 1, AllTheTime = 2, OnRectDimensionsChange = 3 };
  using _LayoutParams = ViriSheetLayout::LayoutParams;
  using _ContentLayoutParams = ViriSheetLayout::ContentLayoutParams;
  using _LayoutOptions = ViriSheetLayout::LayoutOptions;
  using _CachedLayout = ViriSheetLayout::CachedLayout;
  using _CacheEntry = ViriSheetLayout::CacheEntry;

  struct _ButtonWithState {
    Engine::Ref<Engine::UI::Button> m_Button;
    Engine::Ref<UI::PointerDownListener> m_PointerDownListener;
    Engine::Ref<Engine::UI::Image> m_IconOn;
    Engine::Ref<Engine::UI::Image> m_IconOff;
    Engine::ListenerId m_ClickListener = 0;
    Engine::ListenerId m_PointerDownListenerId = 0;
    Engine::UI::Button* Button() const;
  };
  struct _EditIndicatorIcon {
    Engine::Ref<Engine::SceneObject> m_Scenode;
    Engine::Ref<Engine::UI::Image> m_EditOn;
    Engine::Ref<Engine::UI::Image> m_EditOff;
    float m_EditOnXLeftOffset = -280.0f;
    float m_EditOffLeftXOffset = -170.0f;
    bool m_State = false;
  };
  struct _CellId {
    int m_Row = 0;
    int m_Column = 0;
    _CellId(int row, int column) : m_Row(row), m_Column(column) {}
    int Row() const { return m_Row; }
    int Column() const { return m_Column; }
  };

  ViriSheetView();
  ViriSheetView(const ViriSheetView& other);
  ~ViriSheetView() override;

  // Invisible and not interactable from the start.
  void Awake() override;
  // Ticks the view's own steps and lays out as m_LayoutUpdateMode says.
  void Update() override;
  // Lays out again when m_LayoutUpdateMode is OnRectDimensionsChange.
  void OnRectTransformDimensionsChange() override;

  // BaseView.
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  void SetViewActiveState(bool newActiveState) override;
  void SetInteractable(bool interactable) override;
  // The note and tool symbols of the cells and both tool bars (their
  // templates too, for the parts made later). Init takes the match
  // presenter's sheet when there is one.
  void SetSymbolAtlas(std::shared_ptr<Engine::SpriteSheet> atlas);

  // IViriSheetView. Setup fills the sheet for its owner (columns from the
  // player after the owner), loads the owner's style unless it is loaded
  // already, shows saved notes after a quick load and, with fullSetup,
  // caches the per-mode layout and binds the sheet's events.
  void Setup(const std::string& viriSheetOwnerId, bool isLoadGame, bool fullSetup) override;
  // Announces the mode; the local player's sheet also logs the prompt line
  // "[VQA: PROMPT ViriSheet] <mode>" for each new mode it shows, its
  // targets the "Open" and "Zoom" buttons, the tools on show ("Tool<i>",
  // the floating bar's "Float<i>") and the first cells on the window
  // ("Cell<i>", i the cell's index).
  void FEEDBACK_SetMode(EViriSheetMode mode) override;
  static const char* ModeName(EViriSheetMode mode);
  void ActivateOverlay() override;
  void SetAllowAnimationDuringGameSetup(bool allow) override { m_AllowAnimationDuringGameSetup = allow; }
  void FEEDBACK_ToggleAllowGameSetupAnimation(bool allow) { m_AllowAnimationDuringGameSetup = allow; }

  // (Re)creates the headers, row headers, cells and category headers.
  void Fill(bool force);
  // Lays everything out; Overview and Edit also record that mode's values.
  void Layout(EViriSheetMode cacheMode);
  // Overview and Edit passes through the layout's anchors, then back to the
  // current mode (Overview where the sheet has only that).
  void _CacheLayout(IngameLayout* ingameLayout, bool modeOverridden);
  Feedback::FeedbackPtr RecalculateOverviewLayout(bool modeOverridden);
  void _OnScreenDimensionsChanged(int width, int height);

  // Removes every binding of the sheet's match events and, with bind, adds
  // them again: repeated calls never double one.
  void BindEvents(bool bind);
  void SetStyle(const std::string& viriSheetVanityItemId);
  void ClearStyle();
  static std::string GetCategoryLocKey(DataStore::ECardCategory category);

  Feedback::FeedbackPtr ConstructSetupFeedback(std::string ownerId, bool isLoadGame);
  Feedback::FeedbackPtr CreateEnableGameSetupAnimationFeedback();
  Feedback::FeedbackPtr CreateDisableGameSetupAnimationFeedback();
  Feedback::FeedbackPtr _OnGameSetupStart();
  Feedback::FeedbackPtr _OnGameSetupEnd();
  Feedback::FeedbackPtr OnChangeViriSheetVisibility(bool visible);
  Feedback::FeedbackPtr OnHidePlayerHandView();

  // [Modes] A mode change made on this device: the mode-change steps go to
  // the sheet's own container, and the per-device mode event tells the
  // in-game layout (not on near-4:3 screens outside the game's set-up).
  void ChangeViriSheetMode(EViriSheetMode newMode);
  // A presenter's request: the steps it plays (none for Edit on a near-4:3
  // screen); the state sound only when the mode really changes.
  Feedback::FeedbackPtr OnModeChangeRequestedAutomatically(EViriSheetMode newMode);
  // Sets the mode at once and returns the mode step, the tool bars' open or
  // close steps, the buttons' slides and fades and the edit indicator's step.
  Feedback::FeedbackPtr ConstructChangeModeFeedback(EViriSheetMode newMode);
  void OnOpenCloseButtonPressed();
  void OnZoomButtonPressed();
  void _PlayViriSheetChangeStateSound();
  Feedback::FeedbackPtr _ChangeOpenCloseButtonState(bool active);
  Feedback::FeedbackPtr _ChangeZoomButtonState(bool active);
  void ChangeModeToCompare();
  void ChangeModeToHide();
  // The edit indicator's step towards editing (null when it is there).
  Feedback::FeedbackPtr EditIndicatorFeedback(bool editing);
  void SetEditIndicatorValue(float value);

  // [Input] Enables the floating bar for CellFirst, the sidebar for
  // ToolFirst (neither for None) and clears the selection.
  void ChangeInputMode(EInputMode inputMode);
  EInputMode InputMode() const { return m_InputMode; }
  bool _IsEditable() const;
  void _OnCellClicked(ItemPlayerHypothesisView* cell);
  void _OnRowHeaderPressed(ViriSheetRowHeader* header, const ViriSheetItemHypothesisChange& change);
  void _OnToolButtonPressed(ViriSheetToolbar* toolbar, const ViriSheetChangeManualAction& action);
  void _OnToolbarCloseButtonPressed(ViriSheetToolbar* toolbar);
  void _OnHandIndicatorPressed();
  // The steps that show a presented note change on a cell or row header.
  Feedback::FeedbackPtr ConstructChangePlayerNotesFeedback(NewViriSheetNote note);
  ItemPlayerHypothesisView* ActiveCellView() const;
  // [Keys and gamepad] The sheet's actions (ViriSheetInputActions): toggle
  // cycles Hide, Overview, Edit (Overview and Hide where the sheet cannot
  // zoom); close-edit closes the floating bar, else leaves Edit; the hand
  // and category actions act only while editing.
  void OnToggleModeAction();
  void OnCloseEditAction();
  void OnTogglePlayerHandAction();
  // Moves the navigation to the next category's first row, same column.
  void OnCycleCategoryAction();
  // A gamepad works the sheet cell first (the floating bar and its focus
  // plane); the other schemes use the default input mode.
  void OnControlSchemeChanged(UI::Input::EControlScheme scheme);
  bool UsesGamepad() const { return m_UsingGamepad; }
  const ViriSheetInputActions* InputActions() const { return m_InputActions.get(); }
  // Links the active cells into a grid for navigation (left of the first
  // column: the sidebar's tools).
  void LinkCellNavigation();
  // The cell the event system's selection is on, or null.
  ItemPlayerHypothesisView* NavigationSelectedCell() const;
  ViriSheetToolbarLink& SidebarToolbarLink() { return m_SidebarLink; }
  ViriSheetToolbarLink& FloatingToolbarLink() { return m_FloatingLink; }
  // Steps waiting in, or playing from, the sheet's own container.
  int QueuedInternalSteps() const;

  // The sheet's highlights, outline pool and comparison preparation.
  ViriSheetHighlights& Highlights();

  Engine::Vector2 GetCellContainerSize() const;
  int _GetPlayerColumnIndex(const std::string& playerId) const;
  // Position and size of a cell (column 0: the row headers) from the caches.
  void _GetCellSize(int row, int column, Engine::Vector2& position, Engine::Vector2& size) const;

  ViriSheetOwnerView* GetViriSheetOwnerView() const;
  ViriSheetStyle* GetViriSheetStyle() const;
  EViriSheetMode ViriSheetMode() const { return m_ViriSheetMode; }
  const std::string& ViriSheetOwnerId() const { return m_ViriSheetOwnerId; }
  const std::vector<Engine::Ref<PlayerPortraitView>>& ColumnHeaders() const { return m_ColumnHeaders; }
  const std::vector<Engine::Ref<ViriSheetRowHeader>>& RowHeaders() const { return m_RowHeaders; }
  const std::vector<Engine::Ref<ItemPlayerHypothesisView>>& Cells() const { return m_Cells; }
  const std::vector<Engine::Ref<Engine::UI::RectTransform>>& CategoryHeaders() const { return m_CategoryHeaders; }
  const std::vector<std::string>& CategoryLocKeys() const { return m_CategoryLocKeys; }
  const std::vector<_CacheEntry>& CachedRows() const { return m_CachedRows; }
  const std::vector<_CacheEntry>& CachedColumns() const { return m_CachedColumns; }
  const _CachedLayout& CachedLayoutValues() const { return m_CachedLayout; }
  const ViriSheetLayout::Result& LastLayout() const { return m_LastLayout; }
  int LayoutPasses() const { return m_LayoutPasses; }
  int StyleLoads() const { return m_StyleLoads; }
  bool AllowAnimationDuringGameSetup() const { return m_AllowAnimationDuringGameSetup; }
  float PixelSize() const { return m_ScaleFactorPixel; }

  // INavigableProvider: the navigable elements on the view and its active
  // children; a lost selection moves as a BaseNavigableProvider's does.
  void SetupNavigation() override;
  std::vector<UI::Input::INavigable*> GetNavigables() override;
  Engine::SceneObject* GetDefaultNavigable() override;
  Engine::SceneObject* GetTrackedNavigable() override;
  void SetActiveProvider(bool active) override;
  void UpdateTrackedNavigable(Engine::SceneObject* selectable) override;
  bool HasPriorityOver(const UI::Input::INavigableProvider* other) const override;
  void HandleSelectionLost(UI::Input::INavigable* previousSelection) override;

  bool IsActiveProvider() const { return m_IsActiveProvider; }

  // Authored on the view's template (public for the template and tests).
  _LayoutParams m_LayoutParams;
  _ContentLayoutParams m_ContentLayoutParams;
  Engine::Ref<Engine::UI::Canvas> m_Canvas;
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::UI::RectTransform> m_OurRect;
  Engine::Ref<Engine::UI::RectTransform> m_ViriSheetContainer;
  Engine::Ref<Engine::UI::RectTransform> m_ViriSheetContent;
  Engine::Ref<Engine::UI::RectTransform> m_ViriSheetStyleLayerBack;
  Engine::Ref<Engine::UI::RectTransform> m_ViriSheetStyleLayer;
  Engine::Ref<Engine::UI::RectTransform> m_ViriSheetStyleLayerFront;
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_ViriSheetStyleLayers;
  _ButtonWithState m_OpenButton;
  _ButtonWithState m_ZoomButton;
  _EditIndicatorIcon m_EditIndicatorIcon;
  Engine::Ref<Engine::UI::RectTransform> m_Header;
  Engine::Ref<Engine::UI::UILineRenderer> m_HeaderLineRenderer;
  Engine::Ref<Engine::UI::UILineRenderer> m_InactiveHeaderLineRenderer;
  Engine::Ref<ViriSheetOwnerView> m_ViriSheetOwnerHeader;
  Engine::Ref<PlayerPortraitView> m_ColumnHeaderTemplate;
  Engine::Ref<Engine::UI::RectTransform> m_ColumnHeaderContainer;
  Engine::Ref<Engine::UI::RectTransform> m_CategroyHeaderTemplate;
  Engine::Ref<Engine::UI::RectTransform> m_CategroyHeaderContainer;
  Engine::Ref<ViriSheetRowHeader> m_RowHeaderTemplate;
  Engine::Ref<Engine::UI::RectTransform> m_RowHeadersContainer;
  Engine::Ref<Engine::UI::RectTransform> m_ScrollView;
  Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
  Engine::Ref<Engine::UI::RectMask2D> m_ScrollViewportMask;
  Engine::Ref<Engine::UI::RectTransform> m_ScrollViewContent;
  Engine::Ref<Engine::UI::UILineRenderer> m_SectionLineRenderer;
  Engine::Ref<Engine::UI::UILineRenderer> m_InactiveSectionLineRenderer;
  Engine::Ref<Engine::UI::UILineRenderer> m_GridLineRenderer;
  Engine::Ref<Engine::UI::UILineRenderer> m_InactiveGridLineRenderer;
  Engine::Ref<ItemPlayerHypothesisView> m_CellTemplate;
  Engine::Ref<Engine::UI::RectTransform> m_CellContainer;
  Engine::Ref<ViriSheetCellOutline> m_ActiveCellOutlineRenderer;
  Engine::Ref<ViriSheetCellOutline> m_IndicatedCellOutlineRenderer;
  Engine::Ref<ViriSheetToolbar> m_SidebarToolbar;
  Engine::Ref<ViriSheetToolbar> m_FloatingToolbar;
  EInputMode m_DefaultInputMode = EInputMode::ToolFirst;
  bool m_EditModeOnViriSheetClick = true;
  bool m_EnableEditModeFocusPlane = true;
  Engine::Color m_EditModeFocusColor{0.0f, 0.0f, 0.0f, 0.2f};
  Engine::Ref<Engine::UI::Image> m_EditModeFocusPlane;
  // The sheet's own plain paper, shown only while no style is loaded (a
  // style brings its own).
  std::vector<Engine::Ref<Engine::UI::Image>> m_PlainPaper;
  bool m_AdjustToPixelGrid = true;
  bool m_ShowToolbarInOverview = false;
  ELayoutUpdateMode m_LayoutUpdateMode = ELayoutUpdateMode::Automatic;
  _LayoutOptions m_LayoutOptions;

private:
  friend class ViriSheetHighlights;

  float _ComputePixelSize() const;
  void _LoadViriSheetNotes();
  void _PlaceParts();
  void _PlaceOutline(ViriSheetCellOutline& outline);
  void _ApplyModeForCaching(IngameLayout& layout, EViriSheetMode mode, bool useReferenceAnchors);
  bool _HasLayoutParts() const;
  bool _IsLocalOwner() const;
  void _ChangeActiveCellView(ItemPlayerHypothesisView* cell);
  void _UpdateFloatingToolbar(ItemPlayerHypothesisView* cell);
  void _ApplyCellAction(ItemPlayerHypothesisView* cell, const ViriSheetChangeManualAction& action);
  void _SwitchToEditOnTap();
  void _AddInternalFeedback(Feedback::FeedbackPtr feedback);
  // The sheet's maps first while the local player edits; under a gamepad
  // the sheet also takes the navigation and selects a cell.
  void _UpdateInputPriority();
  void _SelectNavigable(Engine::SceneObject* object);
  ItemPlayerHypothesisView* _CellAt(int row, int column) const;
  Events::Input::LocalInputEventDispatchers* _LocalInput() const;
  Utils::BitSet32 _ManualNotes(const std::string& playerId, int cardIndex) const;
  Utils::BitSet32 _AutomaticNotes(const std::string& playerId, int cardIndex) const;
  // The category labels in the current language (also on a language change).
  void _LocalizeCategoryHeaders();
  // The highlight and outline colours of a style to the cells, the row
  // headers and the edit outline.
  void _ApplyStyleColours(const ViriSheetStyleSettings& settings);
  void _ShowPlainPaper(bool show);
  static void _SetHeaderPlate(Engine::UI::Image& plate, std::shared_ptr<Engine::Sprite> sprite);

  std::vector<Engine::Ref<PlayerPortraitView>> m_ColumnHeaders;
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_CategoryHeaders;
  std::vector<Engine::Ref<ViriSheetRowHeader>> m_RowHeaders;
  std::vector<Engine::Ref<ItemPlayerHypothesisView>> m_Cells;
  Engine::Ref<ViriSheetStyle> m_ViriSheetStyle;
  EViriSheetMode m_ViriSheetMode = EViriSheetMode::Hide;
  EViriSheetMode m_LoggedMode = EViriSheetMode::None;
  // The mode arrived in whose prompt line waits for the sheet to hold still
  // (the column's slide over, the controls where they stay); None when none.
  EViriSheetMode m_PromptPendingMode = EViriSheetMode::None;
  PromptTargets::List m_PendingTargets;
  bool m_PendingTargetsSeen = false;
  void _UpdatePrompt();
  PromptMarker m_Prompt{"ViriSheet"};
  static constexpr int kPromptTargetCells = 5;
  PromptTargets::List _PromptTargets() const;
  std::string m_ViriSheetOwnerId;
  std::shared_ptr<Feedback::ParallelFeedback> m_InternalFeedbackController;
  Engine::Ref<ItemPlayerHypothesisView> m_ActiveCellView;
  std::vector<Engine::Ref<ViriSheetCellOutline>> m_IndicatedCellOutlines;
  std::vector<std::string> m_CategoryLocKeys;
  bool m_DefaultCanvasSortingOverride = false;
  int m_DefaultCanvasSortOrder = 0;
  bool m_AllowAnimationDuringGameSetup = false;
  std::vector<_CacheEntry> m_CachedRows;
  std::vector<_CacheEntry> m_CachedColumns;
  float m_ViriSheetScale = 1.0f;
  float m_ScaleFactorPixel = 1.0f;
  _CachedLayout m_CachedLayout;
  float m_CachedWidth = 0.0f;
  float m_CachedHeight = 0.0f;
  ViriSheetLayout::Result m_LastLayout;
  int m_LayoutPasses = 0;
  int m_StyleLoads = 0;
  Events::EventDispatcherRegistry* m_InitSubscribed = nullptr;
  Events::EventDispatcherRegistry* m_BoundRegistry = nullptr;
  bool m_FollowsScreen = false;
  // A layout pass that resizes the sheet's own rectangle does not start
  // another.
  bool m_InLayout = false;
  EInputMode m_InputMode = EInputMode::None;
  ViriSheetToolbarLink m_SidebarLink{true};
  ViriSheetToolbarLink m_FloatingLink{false};

  Engine::Ref<Engine::SceneObject> m_TrackedNavigable;
  bool m_IsActiveProvider = false;
  std::unique_ptr<ViriSheetHighlights> m_Highlights;
  std::unique_ptr<ViriSheetInputActions> m_InputActions;
  bool m_UsingGamepad = false;
  // The frame the floating bar last closed in: the gamepad's east button
  // closes it as the UI's cancel and must not also leave Edit.
  std::int64_t m_FloatingClosedFrame = -1;
  // The zoom button's local x as the template placed it (its shown place).
  std::optional<float> m_ZoomButtonRestX;
  // Counts the mode changes made; a mode step announces only the latest.
  int m_ModeChangeSerial = 0;
};

}  // namespace Vesko::View
