/*
 * Lays out the header, left and right containers of the in-game screen. A template for the
 * screen's aspect class supplies their anchors and offsets; after that two shared values, the
 * sheet's boundary anchor and the header's lower y anchor, drive every later move through
 * _UpdateLayoutInternal. Mode changes become steps: those asked for on this device run on the
 * layout's own queue, which Update ticks, while those asked for by a dispatcher are returned to
 * it. An instant change bypasses both and is finished before the call returns. Init has to come
 * before the handlers are used, and Cleanup undoes its subscriptions; the destructor does not.
 */
#include "views/layout/IngameLayout.h"

#include <string>

#include "core/logging/M.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "views/steps/virisheet/FeedbackLayoutChangeViriSheetMode.h"
#include "views/steps/virisheet/FeedbackLayoutHideTopContainer.h"
#include "ui/utils/LayoutUtils.h"
#include "views/virisheet/ViriSheetLayout.h"

namespace Vesko::View {

using Engine::UI::RectTransform;
using Engine::Vector2;

namespace {

constexpr float kHideTopContainerDuration = 0.5f;
constexpr float kCompanionCallToActionDuration = 0.1f;

// Offsets measured inwards from each edge.
void SetLeft(RectTransform& r, float v) { r.SetOffsetMin({v, r.offsetMin().y}); }
void SetBottom(RectTransform& r, float v) { r.SetOffsetMin({r.offsetMin().x, v}); }
// The right and top edges are stored in offsetMax, where inwards is negative, so the sign is
// flipped here and flipped back in Top. SetRight(r, 40) stores offsetMax.x = -40, an edge 40 units
// inside the anchor.
void SetRight(RectTransform& r, float v) { r.SetOffsetMax({-v, r.offsetMax().y}); }
void SetTop(RectTransform& r, float v) { r.SetOffsetMax({r.offsetMax().x, -v}); }
float Top(const RectTransform& r) { return -r.offsetMax().y; }

// Read again for each step that is built, not cached, so a step carries the time that was set when
// it was made.
float TransitionTime() {
  namespace Settings = Feedback::Settings;
  return Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings::ViriSheetFeedbackSettings>()
      ->TimeToTransionBetweenStates;
}

}  // namespace

// The quoted names are the keys in the template's data, so renaming one here means changing the
// content as well.
void IngameLayout::ContainerPlacement::Reflect(Engine::Json::Archive& a) {
  a("Name", Name);
  a("AnchorMinX", AnchorMinX);
  a("AnchorMinY", AnchorMinY);
  a("AnchorMaxX", AnchorMaxX);
  a("AnchorMaxY", AnchorMaxY);
  a("Left", Left);
  a("Top", Top);
  a("Right", Right);
  a("Bottom", Bottom);
}

IngameLayout::IngameLayout() : m_InternalFeedbackController(std::make_shared<Feedback::FeedbackController>()) {}

// A copy gets a queue of its own and none of the original's subscriptions.
IngameLayout::IngameLayout(const IngameLayout& other)
    : Cloneable(other),
      OnLayoutUpdated(),
      m_HeaderContainer(other.m_HeaderContainer),
      m_LeftContainer(other.m_LeftContainer),
      m_RightContainer(other.m_RightContainer),
      m_VerticalSpacing(other.m_VerticalSpacing),
      m_HorizontalSpacing(other.m_HorizontalSpacing),
      m_OverviewViriSheetAnchor(other.m_OverviewViriSheetAnchor),
      m_EditViriSheetAnchor(other.m_EditViriSheetAnchor),
      m_Placements(other.m_Placements),
      m_InternalFeedbackController(std::make_shared<Feedback::FeedbackController>()),
      m_ViriSheetContainerAnchor(other.m_ViriSheetContainerAnchor),
      m_HeaderYAnchor(other.m_HeaderYAnchor),
      m_LeftTopOffset(other.m_LeftTopOffset),
      m_DefaultYAnchor(other.m_DefaultYAnchor) {}

IngameLayout::~IngameLayout() = default;

// The enum travels as an int and is assigned back whatever the archive's direction; when writing,
// that only restores the same value. The container references are not listed, because a template
// in content describes them through m_Placements instead.
void IngameLayout::Reflect(Engine::Json::Archive& a) {
  int preset = static_cast<int>(m_AspectRatioPreset);
  a("m_AspectRatioPreset", preset);
  m_AspectRatioPreset = static_cast<EAspectRatioPreset>(preset);
  a("m_VerticalSpacing", m_VerticalSpacing);
  a("m_HorizontalSpacing", m_HorizontalSpacing);
  a("m_OverviewViriSheetAnchor", m_OverviewViriSheetAnchor);
  a("m_EditViriSheetAnchor", m_EditViriSheetAnchor);
  a("m_Placements", m_Placements);
}

RectTransform* IngameLayout::LeftContainer() const { return m_LeftContainer.get(); }
RectTransform* IngameLayout::RightContainer() const { return m_RightContainer.get(); }
RectTransform* IngameLayout::HeaderContainer() const { return m_HeaderContainer.get(); }

void IngameLayout::RegisterTemplateComponent() { Engine::ComponentRegistry::Register<IngameLayout>("IngameLayout"); }

// The containers have to exist before the right one is read. Without a right container the
// boundary keeps its initial 1, the parent's right edge.
void IngameLayout::Awake() {
  _MakeContainersFromPlacements();
  if (RectTransform* right = m_RightContainer.get()) m_ViriSheetContainerAnchor = right->anchorMin().x;
}

void IngameLayout::Update() { m_InternalFeedbackController->OnUpdate(); }

bool IngameLayout::HasQueuedModeChange() const { return m_InternalFeedbackController->Count() > 0; }

void IngameLayout::_MakeContainersFromPlacements() {
  // One container already present is enough to stop here. That keeps containers authored in the
  // scene from being mixed with generated ones, and makes repeated calls harmless.
  if (m_Placements.empty() || m_HeaderContainer.get() || m_LeftContainer.get() || m_RightContainer.get()) return;
  // Placements are matched by position, not by Name: the first is the header, the second the left,
  // the third the right. Further entries are ignored, and with fewer the remaining containers stay
  // null.
  Engine::Ref<RectTransform>* slots[] = {&m_HeaderContainer, &m_LeftContainer, &m_RightContainer};
  for (std::size_t i = 0; i < m_Placements.size() && i < 3; ++i) {
    const ContainerPlacement& p = m_Placements[i];
    Engine::SceneObject* child = Engine::SceneObject::Create(p.Name, sceneObject());
    auto* rect = child->AddComponent<RectTransform>();
    rect->SetAnchors({p.AnchorMinX, p.AnchorMinY}, {p.AnchorMaxX, p.AnchorMaxY});
    // Placement offsets count inwards, so Right and Top are negated for offsetMax: Left 10 and
    // Right 20 give offsetMin.x = 10 and offsetMax.x = -20.
    rect->SetOffsetMin({p.Left, p.Bottom});
    rect->SetOffsetMax({-p.Right, -p.Top});
    *slots[i] = rect;
  }
}

std::vector<RectTransform*> IngameLayout::GetSubContainers() {
  // Called here too, so that a template whose Awake has not run still hands over its containers.
  _MakeContainersFromPlacements();
  return {m_HeaderContainer.get(), m_LeftContainer.get(), m_RightContainer.get()};
}

void IngameLayout::Init(Logic::GameContext& gameContext) {
  // Must come first: it stores m_GameContext, which _RecalculateLayout reads for its companion
  // test.
  Layout::Init(gameContext);
  // Forced, because the authored preset may already equal the screen's class, and an unforced call
  // would then apply no template.
  _RecalculateLayout(true);
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher()) {
    auto& views = registry->ViewFeedbackDispatchers;
    // The handler has two overloads; the cast picks the one that takes only a mode.
    views.ViriSheetChangeModeDispatcher.Subscribe<
        static_cast<Feedback::FeedbackPtr (IngameLayout::*)(EViriSheetMode)>(
            &IngameLayout::ConstructViriSheetChangeModeFeedback)>(this);
    views.ChangeInGameLayoutModeDispatcher.Subscribe<&IngameLayout::_OnChangeInGameLayoutMode>(this);
    views.ShowInGameLayoutDispatcher.Subscribe<&IngameLayout::ConstructShowInGameLayout>(this);
    views.HidePlayerOrderViewDispatcher.Subscribe<&IngameLayout::ConstructHideTopContainerFeedback>(this);
    if (U::IsCompanionApp(gameContext)) {
      views.ChangeCompanionCallToActionVisibilityState
          .Subscribe<&IngameLayout::OnLocalPlayCallToCompanionAppChangedVisibility>(this);
      m_CompanionSubscribed = true;
    }
    m_Subscribed = true;
  }
  if (LocalDataSystemLogic* notes = gameContext.GetLocalDataSystemLogic())
    notes->EventDispatchersRegistry().LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
        .Subscribe<&IngameLayout::_OnManualModeChange>(this);
  // Runs after the template is in place, as applying it overwrites the containers' anchors. Being
  // instant, it leaves nothing on the queue.
  ViriSheetModeChangedManually(U::IsViriSheetOnlyHasOverviewMode() ? EViriSheetMode::Overview : EViriSheetMode::Hide,
                               true);
}

void IngameLayout::Cleanup() {
  // The dispatchers are reached through the context, so all unsubscribing has to happen before
  // Layout::Cleanup sets it to null. A second Cleanup finds no context and skips this block.
  if (m_GameContext) {
    if (Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher(); registry && m_Subscribed) {
      auto& views = registry->ViewFeedbackDispatchers;
      views.ViriSheetChangeModeDispatcher.Unsubscribe<
          static_cast<Feedback::FeedbackPtr (IngameLayout::*)(EViriSheetMode)>(
              &IngameLayout::ConstructViriSheetChangeModeFeedback)>(this);
      views.ChangeInGameLayoutModeDispatcher.Unsubscribe<&IngameLayout::_OnChangeInGameLayoutMode>(this);
      views.ShowInGameLayoutDispatcher.Unsubscribe<&IngameLayout::ConstructShowInGameLayout>(this);
      views.HidePlayerOrderViewDispatcher.Unsubscribe<&IngameLayout::ConstructHideTopContainerFeedback>(this);
      // Uses what Init recorded instead of asking again whether this is the companion app, so
      // removal matches what was really subscribed.
      if (m_CompanionSubscribed)
        views.ChangeCompanionCallToActionVisibilityState
            .Unsubscribe<&IngameLayout::OnLocalPlayCallToCompanionAppChangedVisibility>(this);
    }
    if (LocalDataSystemLogic* notes = m_GameContext->GetLocalDataSystemLogic())
      notes->EventDispatchersRegistry().LocalInputEventDispatchers.ViriSheetModeChangeDispatcher
          .Unsubscribe<&IngameLayout::_OnManualModeChange>(this);
  }
  m_Subscribed = false;
  m_CompanionSubscribed = false;
  Layout::Cleanup();
}

void IngameLayout::_RecalculateLayout(bool force) {
  EAspectRatioPreset preset = Utils::LayoutUtils::GetPresetForCurrentScreen();
  // The companion app never uses the Standard arrangement. The swap comes before the comparison
  // and is what gets stored, so _IsStandard is false there as well.
  if (preset == EAspectRatioPreset::Standard && m_GameContext && U::IsCompanionApp(*m_GameContext))
    preset = EAspectRatioPreset::WideHD;
  if (preset == m_AspectRatioPreset && !force) return;
  // Stored before the template is loaded, so a missing template is reported once per class change
  // or forced call, not at every size change. None is stored too: the containers stay as they are,
  // and the next real class counts as a change.
  m_AspectRatioPreset = preset;
  if (preset == EAspectRatioPreset::None) return;
  IngameLayout* templ = Utils::LayoutUtils::LoadLayoutForPreset<IngameLayout>(preset, _GetAssetPath());
  if (!templ) {
    QztLogger::M::LogWarningF(kLogChannel, "No in-game layout for the aspect class {0} at {1}",
                              Utils::ToString(preset), _GetAssetPath());
    return;
  }
  ApplyLayout(*templ);
}

// Copies only the anchors and offsets of the three containers. The spacings, the overview and edit
// anchors and the current sheet boundary stay this layout's own. A template of another type is
// logged and changes nothing.
void IngameLayout::ApplyLayout(Layout& layout) {
  auto* other = dynamic_cast<IngameLayout*>(&layout);
  if (!other) {
    QztLogger::M::LogError(kLogChannel, std::string("Type mismatch when calling ApplyLayout on layout of type "
                                                    "IngameLayout, got ") +
                                            layout.LayoutTypeName() + ". This is not supported.");
    return;
  }
  const std::vector<RectTransform*> own = GetSubContainers();
  const std::vector<RectTransform*> theirs = other->GetSubContainers();
  if (own.size() != theirs.size()) {
    QztLogger::M::LogWarning(kLogChannel, "Invalid subcontainer collection state when applying parameters. Skipping.");
    return;
  }
  // Both lists have the same fixed order, so equal indices mean the same container. A pair with a
  // null on either side is logged and skipped, and the others are still applied.
  for (std::size_t i = 0; i < own.size(); ++i) {
    RectTransform* mine = own[i];
    RectTransform* source = theirs[i];
    if (!mine || !source) {
      QztLogger::M::LogWarning(kLogChannel, std::string("Found invalid subcontainer when applying parameters: old ") +
                                                (mine ? mine->sceneObject()->name() : std::string("null")) +
                                                " - new " +
                                                (source ? source->sceneObject()->name() : std::string("null")));
      continue;
    }
    mine->SetAnchors(source->anchorMin(), source->anchorMax());
    mine->SetOffsetMin(source->offsetMin());
    mine->SetOffsetMax(source->offsetMax());
  }
  // The template's header height becomes both the current value and the one to return to, so a
  // header that had been moved away is back in place after a template is applied.
  if (RectTransform* header = m_HeaderContainer.get()) m_DefaultYAnchor = m_HeaderYAnchor = header->anchorMin().y;
  // Half the spacing, the same gap the header keeps at its bottom: with a spacing of 40 each side
  // contributes 20.
  m_LeftTopOffset = m_HorizontalSpacing * 0.5f;
  OnLayoutUpdated.Invoke(*this);
}

// Two arrangements share this pass. In Standard the header spans the full width and the right
// column starts below it; otherwise the header ends at the sheet's boundary and the right column's
// top is left to its own anchor. With a boundary of 0.7 and m_VerticalSpacing 40, the left column
// ends 40 units short of 70% of the parent's width.
void IngameLayout::_UpdateLayoutInternal() {
  const bool standard = _IsStandard();
  if (RectTransform* header = m_HeaderContainer.get()) {
    Vector2 min = header->anchorMin();
    Vector2 max = header->anchorMax();
    if (!standard) max.x = m_ViriSheetContainerAnchor;
    // Zero is the value before any header height is known; the containers then keep the y anchors
    // they have. The same test guards the two columns below.
    if (m_HeaderYAnchor > 0.0f) min.y = m_HeaderYAnchor;
    header->SetAnchors(min, max);
    SetBottom(*header, m_HorizontalSpacing * 0.5f);
    SetRight(*header, standard ? 0.0f : m_VerticalSpacing);
  }
  if (RectTransform* left = m_LeftContainer.get()) {
    Vector2 max = left->anchorMax();
    max.x = m_ViriSheetContainerAnchor;
    if (m_HeaderYAnchor > 0.0f) max.y = m_HeaderYAnchor;
    left->SetAnchorMax(max);
    SetTop(*left, m_LeftTopOffset);
    SetRight(*left, m_VerticalSpacing);
  }
  if (RectTransform* right = m_RightContainer.get()) {
    Vector2 min = right->anchorMin();
    Vector2 max = right->anchorMax();
    min.x = m_ViriSheetContainerAnchor;
    if (standard && m_HeaderYAnchor > 0.0f) max.y = m_HeaderYAnchor;
    right->SetAnchors(min, max);
    SetTop(*right, standard ? m_HorizontalSpacing * 0.5f : 0.0f);
  }
}

// All three containers are laid out again, since the left column, and outside Standard the header,
// end at the boundary where the right column begins.
void IngameLayout::SetViriSheetAnchor(float newAnchor) {
  m_ViriSheetContainerAnchor = newAnchor;
  _UpdateLayoutInternal();
}

// Both values are stored before the single pass, so the header and the left column move together.
void IngameLayout::SetTopAnchors(float newTopYAnchor, float leftTopOffset) {
  m_HeaderYAnchor = newTopYAnchor;
  m_LeftTopOffset = leftTopOffset;
  _UpdateLayoutInternal();
}

namespace {

// A sheet 600 wide in a parent 2000 wide gives 1 - 0.3 = 0.7, so the column takes the right 30%.
float AnchorForWidth(const RectTransform* right, float width) {
  const RectTransform* parent = right ? right->parentRectTransform() : nullptr;
  const float parentWidth = parent ? parent->rect().width : 0.0f;
  // A parent without width measures nothing: the anchor stays unmeasured.
  return parentWidth > 0.0f ? 1.0f - width / parentWidth : -1.0f;
}

}  // namespace

// Only stores the measured anchor; the containers do not move until a boundary is set.
void IngameLayout::AdjustViriSheetOverviewAnchor(float viriSheetWidth) {
  m_OverviewViriSheetAnchor = AnchorForWidth(m_RightContainer.get(), viriSheetWidth);
}

void IngameLayout::AdjustViriSheetEditAnchor(float viriSheetWidth) {
  m_EditViriSheetAnchor = AnchorForWidth(m_RightContainer.get(), viriSheetWidth);
}

// An instant change yields null and has already been applied, so only timed steps reach the queue.
// Steps queued earlier are not removed here.
void IngameLayout::ViriSheetModeChangedManually(EViriSheetMode mode, bool instant) {
  if (Feedback::FeedbackPtr step = ConstructViriSheetChangeModeFeedback(mode, instant))
    m_InternalFeedbackController->Add(std::move(step));
}

void IngameLayout::_OnManualModeChange(EViriSheetMode mode, bool instant) { ViriSheetModeChangedManually(mode, instant); }

Feedback::FeedbackPtr IngameLayout::_OnChangeInGameLayoutMode(EViriSheetMode mode, bool instant) {
  return ConstructViriSheetChangeModeFeedback(mode, instant);
}

Feedback::FeedbackPtr IngameLayout::ConstructViriSheetChangeModeFeedback(EViriSheetMode mode, bool instant) {
  if (instant) {
    // The step lives only for this call and gets no update between start and end, so those two
    // calls alone must bring the column to its final place.
    Feedback::FeedbackLayoutChangeViriSheetMode step(this, mode, 0.0f, false);
    step.OnStart();
    step.OnEnd();
    return nullptr;
  }
  return ConstructViriSheetChangeModeFeedback(mode);
}

Feedback::FeedbackPtr IngameLayout::ConstructViriSheetChangeModeFeedback(EViriSheetMode mode) {
  return std::make_shared<Feedback::FeedbackLayoutChangeViriSheetMode>(this, mode, TransitionTime(), false);
}

// Sees only the layout's own queue; a step handed to a dispatcher does not count.
bool IngameLayout::Moving() const {
  return m_InternalFeedbackController && m_InternalFeedbackController->CurrentEntry() != nullptr;
}

// A header anchor of 1 is the parent's top edge, which leaves the columns the full height. The
// starting values are read when the step is built, not when it begins to play.
Feedback::FeedbackPtr IngameLayout::ConstructHideTopContainerFeedback() {
  const RectTransform* left = m_LeftContainer.get();
  const RectTransform* right = m_RightContainer.get();
  return std::make_shared<Feedback::FeedbackLayoutHideTopContainer>(
      this, m_HeaderYAnchor, 1.0f, left ? Top(*left) : m_LeftTopOffset, right ? Top(*right) : 0.0f,
      kHideTopContainerDuration);
}

// Showing the call moves the header anchor to 1, hiding it returns to the height ApplyLayout
// recorded: with a template header at 0.9, false leads back to 0.9. The same offset is passed
// twice, so the left column's gap stays unchanged.
Feedback::FeedbackPtr IngameLayout::OnLocalPlayCallToCompanionAppChangedVisibility(bool visible) {
  return std::make_shared<Feedback::FeedbackLayoutHideTopContainer>(this, m_HeaderYAnchor,
                                                                    visible ? 1.0f : m_DefaultYAnchor, m_LeftTopOffset,
                                                                    m_LeftTopOffset, kCompanionCallToActionDuration);
}

Feedback::FeedbackPtr IngameLayout::ConstructShowInGameLayout() {
  return std::make_shared<Feedback::FeedbackScenodeChangeState>(sceneObject(), true);
}

}  // namespace Vesko::View
