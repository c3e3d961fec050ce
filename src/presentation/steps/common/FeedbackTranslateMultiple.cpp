/*
 * Runs one shared progress value over parallel arrays of transforms, start positions and end
 * positions. Each hook loops up to _Count(), the shortest of the three lengths, and writes through
 * _Set, which skips a transform that no longer exists. That bound is what keeps the unchecked
 * indexing in range, so new loops over these arrays need it too.
 */
#include "presentation/steps/common/FeedbackTranslateMultiple.h"

#include <algorithm>
#include <string>

#include "core/logging/M.h"
#include "engine/math/Vectors.h"

namespace Vesko::Feedback::Common {

// Leaves the arrays empty, so _Count() is 0 and the hooks here move nothing until a derived step
// fills all three.
FeedbackTranslateMultiple::FeedbackTranslateMultiple() : FeedbackTween(1.0f, EEasing::None) {}

FeedbackTranslateMultiple::FeedbackTranslateMultiple(const std::vector<Engine::Transform*>& transforms,
                                                     const std::vector<Engine::Vector3>& pos,
                                                     ECoordinates coordinates, EEasing easing)
    : FeedbackTranslateMultiple(transforms, pos, pos, 0.0f, coordinates, easing) {}

FeedbackTranslateMultiple::FeedbackTranslateMultiple(const std::vector<Engine::Transform*>& transforms,
                                                     const std::vector<Engine::Vector3>& fromPos,
                                                     const std::vector<Engine::Vector3>& toPos, float duration,
                                                     ECoordinates coordinates, EEasing easing)
    : FeedbackTween(duration, easing), m_Transforms(transforms.begin(), transforms.end()), m_FromPos(fromPos),
      m_ToPos(toPos), m_Coordinates(coordinates) {
  // Surplus positions are ignored without a log: 2 transforms with 5 positions count as 2, while 3
  // transforms with 2 positions log and move only the first two.
  if (_Count() < static_cast<int>(m_Transforms.size()))
    QztLogger::M::LogError("Feedback", "FeedbackTranslateMultiple: " + std::to_string(m_Transforms.size()) +
                                           " transforms but only " + std::to_string(_Count()) +
                                           " positions; the others stay where they are");
}

int FeedbackTranslateMultiple::_Count() const {
  return static_cast<int>(std::min({m_Transforms.size(), m_FromPos.size(), m_ToPos.size()}));
}

// No clamp here: from x 0 to 10, progress 1.1 gives 11. The index must be below _Count().
Engine::Vector3 FeedbackTranslateMultiple::_GetPositionAtProgress(int i, float progress) const {
  return Engine::Vectors::LerpUnclamped(m_FromPos[static_cast<std::size_t>(i)], m_ToPos[static_cast<std::size_t>(i)],
                                        progress);
}

void FeedbackTranslateMultiple::_Set(int i, const Engine::Vector3& position) {
  if (Engine::Transform* transform = m_Transforms[static_cast<std::size_t>(i)].get())
    SetPosition(*transform, m_Coordinates, position);
}

void FeedbackTranslateMultiple::_ApplyStart() {
  for (int i = 0; i < _Count(); ++i) _Set(i, m_FromPos[static_cast<std::size_t>(i)]);
}

void FeedbackTranslateMultiple::_ApplyProgress(float progress) {
  for (int i = 0; i < _Count(); ++i) _Set(i, _GetPositionAtProgress(i, progress));
}

void FeedbackTranslateMultiple::_ApplyEnd() {
  for (int i = 0; i < _Count(); ++i) _Set(i, m_ToPos[static_cast<std::size_t>(i)]);
}

}  // namespace Vesko::Feedback::Common
