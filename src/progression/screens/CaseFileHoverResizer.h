#pragma once
// Sizes one rectangle to the summed size of others (plus offsets, within
// optional limits) and again whenever one of them changes size: the viri
// views' hover frames follow their texts and pictures with it. Each
// operation sums the widths and/or heights of its active references; a sum
// of 0 or less keeps the rectangle's own size in that dimension. An
// operation with a limit caps the height when it targets the height (both
// bits included), else the width.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class RectTransform;
}
namespace Vesko::UI {
class RectTransformTracker;
}

namespace Vesko::CaseFileScreens {

class CaseFileHoverResizer : public Engine::Component {
public:
  // Bits: an operation may target both.
  enum ETarget : int { None = 0, Height = 1, Width = 2 };

  struct Operation {
    std::vector<Engine::UI::RectTransform*> References;
    int Target = None;
    float Limit = 0.0f;
    bool ApplyLimit = false;
  };

  // toResize: null for the resizer's own rectangle; observes every reference.
  void Setup(Engine::UI::RectTransform* toResize, std::vector<Operation> operations, float offsetX, float offsetY);
  void AddReference(int target, Engine::UI::RectTransform* rect);
  void RemoveReference(int target, Engine::UI::RectTransform* rect);
  // The resize (run on every observed change).
  void Resize();

  const std::vector<Operation>& Operations() const { return m_Operations; }

private:
  void _BeginObserving(Engine::UI::RectTransform* rect);
  void _StopObserving(Engine::UI::RectTransform* rect);

  Engine::Ref<Engine::UI::RectTransform> m_ToResize;
  std::vector<Operation> m_Operations;
  float m_OffsetX = 0.0f;
  float m_OffsetY = 0.0f;
  std::map<Engine::UI::RectTransform*, std::vector<std::uint64_t>> m_Listeners;
};

// Registers the smallest of several rectangles (height for a height target,
// else width; the first on ties) with a resizer.
class CaseFileHoverMinimizer {
public:
  static Engine::UI::RectTransform* Pick(const std::vector<Engine::UI::RectTransform*>& choices, int target);
  static void Apply(const std::vector<Engine::UI::RectTransform*>& choices, int target, CaseFileHoverResizer& resizer);
};

}  // namespace Vesko::CaseFileScreens
