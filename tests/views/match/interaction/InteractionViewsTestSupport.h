#pragma once
// Code-built trees of the interaction views for their tests: the request
// strip over a simple curve layout with its slot template, the reply view
// with its banners, the accusation markers' templates, and presentation
// services that record sounds and rumbles.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/host/IPresentationServices.h"
#include "views/layout/ICurveLayout.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class RectTransform;
}
namespace Vesko::UI {
class Banner;
}
namespace Vesko::View {
class ReplyView;
class RequestView;
}  // namespace Vesko::View
namespace Testing {
class ViewTemplates;
}

namespace InteractionTesting {

class RecordingServices : public Vesko::Feedback::IPresentationServices {
public:
  void PlayAudio(const std::string& soundId, bool, bool, Callback, bool) override {
    calls.push_back("play " + soundId);
  }
  void StopAudio(const std::vector<std::string>&) override {}
  void GainAchievement(const std::string&) override {}
  void IncrementAchievementStatProgress(const std::string&, int) override {}
  void Rumble(Vesko::Feedback::ERumbleMode mode) override {
    calls.push_back(mode == Vesko::Feedback::ERumbleMode::Soft ? "rumble soft" : "rumble hard");
  }
  void OpenLobby(Vesko::Logic::GameContext&) override {}
  std::vector<std::string> calls;
};

// Slots side by side, centred on the layout, kSpacing apart, each lower by
// kSag times the square of its distance from the middle.
class ArcCurveLayout : public Engine::Cloneable<ArcCurveLayout>, public Vesko::View::ICurveLayout {
public:
  static constexpr float kSpacing = 240.0f;
  static constexpr float kSag = 0.0004f;

  Engine::Transform* LayoutTransform() const override;
  void AddNewTransform(Engine::UI::RectTransform* rect) override;
  void RemoveTransform(Engine::UI::RectTransform* rect) override;
  Engine::UI::RectTransform* GetTransformAt(int index) const override;
  float Spacing() const override { return m_Spacing; }
  void SetSpacing(float spacing) override { m_Spacing = spacing; }
  void UpdateLayout() override;
  int Count() const { return static_cast<int>(m_Slots.size()); }

private:
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_Slots;
  float m_Spacing = kSpacing;
};

// A banner (picture, label, canvas group) under the parent.
Vesko::UI::Banner* MakeBanner(const std::string& name, Engine::SceneObject* parent);

struct RequestTree {
  Vesko::View::RequestView* view = nullptr;
  ArcCurveLayout* layout = nullptr;
  Engine::UI::RectTransform* strip = nullptr;
  Engine::UI::RectTransform* slotPrefab = nullptr;
};
// RequestView
//   Strip (the layout container, 900 x 360) with the "..." banner (off)
//     Curve (the curve layout)
//   SlotTemplate (off; 230 x 330, the card widget inside)
RequestTree BuildRequestView(Engine::SceneObject* parent);

// ReplyView
//   NameBanner, InfoBanner, Cards (the card container)
Vesko::View::ReplyView* BuildReplyView(Engine::SceneObject* parent);

// The correct (green) and wrong (red) marker templates, 60 x 60 squares.
void AddMarkerTemplates(Testing::ViewTemplates& templates);

}  // namespace InteractionTesting
