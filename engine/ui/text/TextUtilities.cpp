/*
 * Finds which link, character, word or line of a label lies under a screen point. Each search
 * first turns the point into the label's local space through ScreenToLocal, then compares it with
 * the boxes and line extents in the label's TextInfo. Results are indices into the TextInfo lists,
 * with -1 for no hit or a failed conversion.
 */
#include "engine/ui/text/TextUtilities.h"

#include <cmath>
#include <limits>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/text/TextInfo.h"
#include "engine/ui/text/TextLabel.h"

namespace Engine::UI {

// The searches use local only when this returns true; a label without a RectTransform gives false
// and leaves local untouched.
bool TextUtilities::ScreenToLocal(const TextLabel& label, const Vector2& screenPoint, const Camera* camera, Vector2& local) {
  const RectTransform* rt = label.rectTransform();
  if (!rt) return false;
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, camera, local);
}

int TextUtilities::FindIntersectingLink(const TextLabel& label, const Vector2& screenPoint, const Camera* camera) {
  Vector2 p;
  if (!ScreenToLocal(label, screenPoint, camera, p)) return -1;
  const TextInfo& info = label.textInfo();
  for (int i = 0; i < info.linkCount(); ++i) {
    // A link may have several boxes, and a hit in any of them counts. If boxes of two links
    // overlap, the lower link index wins.
    for (const Rect& box : info.links[static_cast<std::size_t>(i)].boxes) {
      if (box.Contains(p)) return i;
    }
  }
  return -1;
}

int TextUtilities::FindIntersectingCharacter(const TextLabel& label, const Vector2& screenPoint, const Camera* camera,
                                             bool visibleOnly) {
  Vector2 p;
  if (!ScreenToLocal(label, screenPoint, camera, p)) return -1;
  const TextInfo& info = label.textInfo();
  for (int i = 0; i < info.characterCount(); ++i) {
    const TextCharacterInfo& c = info.characters[static_cast<std::size_t>(i)];
    if (visibleOnly && !c.isVisible) continue;
    // Line breaks are never hit, even when visibleOnly is false.
    if (c.isLineBreak) continue;
    if (c.box().Contains(p)) return i;
  }
  return -1;
}

// Goes through the character under the point, so a gap between character boxes gives -1 even
// inside a word.
int TextUtilities::FindIntersectingWord(const TextLabel& label, const Vector2& screenPoint, const Camera* camera) {
  const int character = FindIntersectingCharacter(label, screenPoint, camera, true);
  if (character < 0) return -1;
  const TextInfo& info = label.textInfo();
  for (int w = 0; w < info.wordCount(); ++w) {
    const TextWordInfo& word = info.words[static_cast<std::size_t>(w)];
    // Both ends are inclusive. A visible character that belongs to no word falls through to -1.
    if (character >= word.firstCharacterIndex && character <= word.lastCharacterIndex) return w;
  }
  return -1;
}

int TextUtilities::FindIntersectingLine(const TextLabel& label, const Vector2& screenPoint, const Camera* camera) {
  Vector2 p;
  if (!ScreenToLocal(label, screenPoint, camera, p)) return -1;
  const TextInfo& info = label.textInfo();
  for (int i = 0; i < info.lineCount(); ++i) {
    const TextLineInfo& line = info.lines[static_cast<std::size_t>(i)];
    // Only the height is compared, so a point far left or right of the text still finds its line.
    // Where lines overlap, the first one wins.
    if (p.y <= line.ascender && p.y >= line.descender) return i;
  }
  return -1;
}

// Unlike FindIntersectingCharacter, this accepts points outside the boxes; -1 is left for a failed
// conversion or no character to consider.
int TextUtilities::FindNearestCharacter(const TextLabel& label, const Vector2& screenPoint, const Camera* camera,
                                        bool visibleOnly) {
  Vector2 p;
  if (!ScreenToLocal(label, screenPoint, camera, p)) return -1;
  const TextInfo& info = label.textInfo();
  int best = -1;
  float bestLine = std::numeric_limits<float>::infinity();
  float bestX = std::numeric_limits<float>::infinity();
  for (int i = 0; i < info.characterCount(); ++i) {
    const TextCharacterInfo& c = info.characters[static_cast<std::size_t>(i)];
    if (visibleOnly && !c.isVisible) continue;
    const Rect box = c.box();
    // Distance to the box along each axis, 0 when the point is within its span.
    const float dy = p.y > box.yMax() ? p.y - box.yMax() : (p.y < box.yMin() ? box.yMin() - p.y : 0.0f);
    const float dx = p.x > box.xMax() ? p.x - box.xMax() : (p.x < box.xMin() ? box.xMin() - p.x : 0.0f);
    // Vertical distance decides first and horizontal distance only breaks ties, so the pick stays
    // on the nearest line: dy 0 with dx 30 beats dy 2 with dx 0. The tolerance lets tiny rounding
    // differences in height count as equal. On a full tie the earlier character stays.
    if (dy < bestLine - 1e-4f || (std::fabs(dy - bestLine) <= 1e-4f && dx < bestX)) {
      best = i;
      bestLine = dy;
      bestX = dx;
    }
  }
  return best;
}

}  // namespace Engine::UI
