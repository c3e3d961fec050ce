#pragma once
// The in-game screen's three UI containers over the board: the header
// across the top, the left column of the turn views and the right column
// that holds the viri sheet. It takes the anchors and offsets of the
// "Layout/Ingame" template of the screen's aspect class, moves the boundary
// between the board side and the viri sheet's column as the sheet changes
// mode, and moves the header out of the way when the turn-order strip
// hides.
//
// A template made in content describes its containers as placements
// (m_Placements); the containers are made from them the first time they
// are asked for.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Archive.h"
#include "engine/json/JsonType.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/IFeedback.h"
#include "views/layout/IIngameLayout.h"
#include "views/layout/Layout.h"

namespace Vesko::Feedback {
class FeedbackController;
}

namespace Vesko::View {

class IngameLayout : public Engine::Cloneable<IngameLayout, Layout>, public IIngameLayout {
public:
  static constexpr const char* kAssetPath = "Layout/Ingame";
  static constexpr const char* kLogChannel = "IngameLayout";

  // One container of a template: anchors and the offsets measured inwards
  // from each edge.
  struct ContainerPlacement {
    ENGINE_JSON_VALUE_TYPE("Vesko.View.IngameLayout+ContainerPlacement, Vesko")
    std::string Name;
    float AnchorMinX = 0.0f, AnchorMinY = 0.0f, AnchorMaxX = 1.0f, AnchorMaxY = 1.0f;
    float Left = 0.0f, Top = 0.0f, Right = 0.0f, Bottom = 0.0f;
    void Reflect(Engine::Json::Archive& a);
  };

  IngameLayout();
  IngameLayout(const IngameLayout& other);
  ~IngameLayout() override;

  // The viri-sheet anchor starts at the right container's minimum x anchor.
  void Awake() override;
  // Ticks the queue of manual mode changes.
  void Update() override;

  // IIngameLayout. Init applies the template of the screen's class,
  // subscribes the mode and header handlers and puts the sheet's column in
  // its first mode at once (Overview where the sheet has only that, else
  // Hide); Cleanup undoes the subscriptions.
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  float GetViriSheetContainerAnchor() const override { return m_ViriSheetContainerAnchor; }
  float GetOverviewViriSheetAnchor() const override { return m_OverviewViriSheetAnchor; }
  float GetEditViriSheetAnchor() const override { return m_EditViriSheetAnchor; }
  void SetViriSheetAnchor(float newAnchor) override;
  void SetTopAnchors(float newTopYAnchor, float leftTopOffset) override;

  // Header, left, right (null where one is missing).
  std::vector<Engine::UI::RectTransform*> GetSubContainers() override;
  void ApplyLayout(Layout& layout) override;
  const char* LayoutTypeName() const override { return "IngameLayout"; }

  // 1 - width / the width of the right container's parent: the anchor at
  // which the sheet, measured at that width, fits its column.
  void AdjustViriSheetOverviewAnchor(float viriSheetWidth);
  void AdjustViriSheetEditAnchor(float viriSheetWidth);

  // A change of the sheet's mode asked for on this device: at once, or
  // queued on the layout's own step queue.
  void ViriSheetModeChangedManually(EViriSheetMode mode, bool instant);
  // The column's move to the mode's anchor: applied at once (no step) when
  // instant, else the step over the settings' transition time.
  Feedback::FeedbackPtr ConstructViriSheetChangeModeFeedback(EViriSheetMode mode, bool instant);
  Feedback::FeedbackPtr ConstructViriSheetChangeModeFeedback(EViriSheetMode mode);
  // Whether the layout's own queue still plays a step (a column sliding).
  bool Moving() const;
  Feedback::FeedbackPtr ConstructHideTopContainerFeedback();
  Feedback::FeedbackPtr ConstructShowInGameLayout();
  Feedback::FeedbackPtr OnLocalPlayCallToCompanionAppChangedVisibility(bool visible);

  Engine::UI::RectTransform* LeftContainer() const;
  Engine::UI::RectTransform* RightContainer() const;
  Engine::UI::RectTransform* HeaderContainer() const;
  float HeaderYAnchor() const { return m_HeaderYAnchor; }
  float DefaultYAnchor() const { return m_DefaultYAnchor; }
  float LeftTopOffset() const { return m_LeftTopOffset; }
  bool HasQueuedModeChange() const;
  // Raised after a template has been applied.
  Engine::Event<IngameLayout&> OnLayoutUpdated;

  // Fields that templates and the content loader read.
  void Reflect(Engine::Json::Archive& a);
  // Makes the class known to content templates ("IngameLayout").
  static void RegisterTemplateComponent();

  // Authored on the scene's layout or a template.
  Engine::Ref<Engine::UI::RectTransform> m_HeaderContainer;
  Engine::Ref<Engine::UI::RectTransform> m_LeftContainer;
  Engine::Ref<Engine::UI::RectTransform> m_RightContainer;
  float m_VerticalSpacing = 40.0f;
  float m_HorizontalSpacing = 40.0f;
  float m_OverviewViriSheetAnchor = -1.0f;
  float m_EditViriSheetAnchor = -1.0f;
  std::vector<ContainerPlacement> m_Placements;

protected:
  const char* _GetAssetPath() const override { return kAssetPath; }
  void _UpdateLayoutInternal() override;
  void _RecalculateLayout(bool force) override;

private:
  // The two-argument handlers under their own names, so that dispatchers
  // can bind them.
  void _OnManualModeChange(EViriSheetMode mode, bool instant);
  Feedback::FeedbackPtr _OnChangeInGameLayoutMode(EViriSheetMode mode, bool instant);
  void _MakeContainersFromPlacements();
  bool _IsStandard() const { return m_AspectRatioPreset == EAspectRatioPreset::Standard; }

  std::shared_ptr<Feedback::FeedbackController> m_InternalFeedbackController;
  float m_ViriSheetContainerAnchor = 1.0f;
  float m_HeaderYAnchor = 0.0f;
  float m_LeftTopOffset = 0.0f;
  float m_DefaultYAnchor = 0.0f;
  bool m_Subscribed = false;
  bool m_CompanionSubscribed = false;
};

}  // namespace Vesko::View
