#pragma once
// Glidex, the tweening library: tweens of values and of scene and UI
// objects, ticked once a frame before LateUpdate (a hook of the frame loop,
// added with the first tween).
//
// Tweens are kept in slots; an id carries its slot in the low 16 bits and a
// serial above, so the id of a finished tween never names a later one. The
// slots grow on demand up to 65536 tweens alive at once.
//
// A tween that runs on a scene object (or one of its components) stops,
// without completing, once that object or component is destroyed; cancel
// stops a tween without completing it too. The "to" helpers take their
// start from the target when the tween starts (after its delay), so a
// sequence of them chains from wherever the previous part left the target.
// The alpha and colour helpers blend as the UI's own cross-fades do.

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/tween/GlidexDescr.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Engine::Tween {

class Glidex {
public:
  // A value from one number (vector, colour) to another, handed to
  // onUpdate each tick; object may be null (the tween then runs on nothing).
  static GlidexDescr& Value(SceneObject* object, std::function<void(float)> onUpdate, float from, float to,
                            float time);
  static GlidexDescr& Value(SceneObject* object, std::function<void(const Vector3&)> onUpdate, const Vector3& from,
                            const Vector3& to, float time);
  static GlidexDescr& Value(SceneObject* object, std::function<void(const Color&)> onUpdate, const Color& from,
                            const Color& to, float time);
  // The object's local scale to the target.
  static GlidexDescr& Scale(SceneObject* object, const Vector3& to, float time);
  // The rectangle's size (its sizeDelta) to the target.
  static GlidexDescr& Size(UI::RectTransform* rect, const Vector2& to, float time);
  // Turns the object by degrees about a world axis through its position.
  static GlidexDescr& RotateAround(SceneObject* object, const Vector3& axis, float degrees, float time);
  static GlidexDescr& Alpha(UI::CanvasGroup* group, float to, float time);
  static GlidexDescr& Alpha(UI::Graphic* graphic, float to, float time);
  static GlidexDescr& Color(UI::Graphic* graphic, const Engine::Color& to, float time);
  // The object's local x position to the target.
  static GlidexDescr& MoveLocalX(SceneObject* object, float to, float time);
  // An empty sequence to Append parts to.
  static GlidexDescr& Sequence();

  // The live tween of that id, or null.
  static GlidexDescr* Descr(int id);
  static bool IsTweening(int id) { return Descr(id) != nullptr; }
  static bool IsTweening(const SceneObject* object);
  static void Pause(int id);
  static void Resume(int id);
  // Stops the tween (a sequence with its parts); its completion callback
  // runs only when asked.
  static void Cancel(int id, bool callOnComplete = false);
  // Stops every tween running on the object or on one of its components.
  static void Cancel(const SceneObject* object);
  static void CancelAll();

  // Slots made so far (an id's slot is below this while it can be alive).
  static int Capacity();
  static int RunningCount();

  // One tick of every tween (the frame loop's hook calls it).
  static void Update();

  // Forgets every tween (tests; the frame loop's reset drops the hook).
  static void ResetForTests();
};

}  // namespace Engine::Tween
