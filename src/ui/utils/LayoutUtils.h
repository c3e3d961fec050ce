#pragma once
// Layout presets by screen shape, and the layout templates made for them.

#include <limits>
#include <string>
#include <vector>

#include "ui/utils/EAspectRatioPreset.h"

namespace Engine {
class Component;
struct AssetType;
}  // namespace Engine

namespace Vesko::Utils {

class LayoutUtils {
public:
  // A half-open range [low, high) of aspect ratios.
  struct Range {
    float low;
    float high;
    bool Contains(float ratio) const { return ratio >= low && ratio < high; }
  };
  struct PresetRange {
    EAspectRatioPreset preset;
    Range range;
  };
  // In the order presets are tried; None has no range.
  static const std::vector<PresetRange>& PRESET_RANGES();

  // The first preset whose range holds the ratio; None when none does (a
  // negative or non-finite ratio).
  static EAspectRatioPreset GetPresetForScreenAspectRatio(float ratio);
  static EAspectRatioPreset GetPresetForCurrentScreen();

  // Among the layout templates at path (collection "layout", context tag
  // "ingame"), the root component of the one made for the preset; null for
  // None or when there is none. TLayout answers GetAspectRatioPreset().
  template <class TLayout>
  static TLayout* LoadLayoutForPreset(EAspectRatioPreset preset, const std::string& path) {
    return static_cast<TLayout*>(LoadLayoutForPreset(preset, path, TypeOf<TLayout>(), [](Engine::Component* c) {
      return static_cast<TLayout*>(c)->GetAspectRatioPreset();
    }));
  }

  static constexpr const char* kLayoutCollection = "layout";
  static constexpr const char* kLayoutContextTag = "ingame";

private:
  using PresetOf = EAspectRatioPreset (*)(Engine::Component*);
  static Engine::Component* LoadLayoutForPreset(EAspectRatioPreset preset, const std::string& path,
                                                const Engine::AssetType& type, PresetOf presetOf);
  template <class T>
  static const Engine::AssetType& TypeOf();
};

}  // namespace Vesko::Utils

#include "engine/assets/AssetType.h"

template <class T>
const Engine::AssetType& Vesko::Utils::LayoutUtils::TypeOf() {
  static const Engine::AssetType type = Engine::AssetType::Of<T>();
  return type;
}
