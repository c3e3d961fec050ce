#pragma once
// The object tree of the suggestion preview, built in code and registered
// under kTemplateName; a picker's own tree takes one with BuildInto:
//
//   SuggestionPreview (rectangle, the preview)
//     Slot0 .. Slot2  (a card-sized rectangle with a clear picture that
//                      takes the pointer, the slot view)
//       Pulse         the part that breathes, filling the slot
//         Placeholder the empty-slot face
//         Card0, Card1  card widgets (their own pointer input off)
//         Hover       the hover frame, off
//
// Slots stand side by side, kSlotSpacing apart, centred on the preview.

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class SuggestionPreview;

class SuggestionPreviewTemplate {
public:
  static constexpr const char* kTemplateName = "SuggestionPreview";
  static constexpr int kSlotCount = 3;
  static constexpr int kCardWidgetsPerSlot = 2;
  static constexpr float kSlotSpacing = 240.0f;

  // A new tree (outside any scene); the caller owns it.
  static Engine::SceneObject* Build();
  // A new preview tree under the parent; returns its view.
  static SuggestionPreview* BuildInto(Engine::SceneObject* parent);
  // Registers Build under kTemplateName (again: replaces it).
  static void Register();
};

}  // namespace Vesko::View
