#pragma once
// Hit tests on a label's last layout (TextLabel::textInfo()), from screen
// points. camera is the canvas's event camera: null for overlay canvases
// (screen pixels are canvas units); with a camera the point's ray is cut
// with the label's plane, so rotated, scaled and mirrored labels work.

#include "engine/math/MathTypes.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class TextLabel;

class TextUtilities {
public:
  // Index in textInfo().links of the link under the point, or -1.
  static int FindIntersectingLink(const TextLabel& label, const Vector2& screenPoint, const Camera* camera);
  // Index of the character whose box holds the point, or -1; with
  // visibleOnly, white space and hidden characters are left out.
  static int FindIntersectingCharacter(const TextLabel& label, const Vector2& screenPoint, const Camera* camera,
                                       bool visibleOnly = true);
  // Index of the word under the point, or -1.
  static int FindIntersectingWord(const TextLabel& label, const Vector2& screenPoint, const Camera* camera);
  // Index of the line whose box (full width of the text) holds the point's height, or -1.
  static int FindIntersectingLine(const TextLabel& label, const Vector2& screenPoint, const Camera* camera);
  // The character nearest the point (for carets): on the nearest line, the
  // one whose box is closest horizontally; -1 without characters.
  static int FindNearestCharacter(const TextLabel& label, const Vector2& screenPoint, const Camera* camera,
                                  bool visibleOnly = true);

  // The point in the label's local space; false when it cannot be mapped
  // (the ray runs along the label's plane or the label has no RectTransform).
  static bool ScreenToLocal(const TextLabel& label, const Vector2& screenPoint, const Camera* camera, Vector2& local);
};

}  // namespace Engine::UI
