/*
 * Maps a screen's shape to a layout preset through an ordered table of ranges, then finds the
 * layout template made for a preset. The current ratio arrives from ScreenUtils already rounded to
 * two decimals, so it can meet the table's bounds exactly. The typed overload in the header
 * supplies the asset type and a callback that reads a layout's preset, which lets the search here
 * work on plain components.
 */
#include "ui/utils/LayoutUtils.h"

#include <cmath>

#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "ui/utils/ScreenUtils.h"

namespace Vesko::Utils {

const std::vector<LayoutUtils::PresetRange>& LayoutUtils::PRESET_RANGES() {
  // 1.78 and 2 are 16 / 9 and 2 rounded to two decimals, as screen ratios are.
  static const std::vector<PresetRange> ranges = {
      {EAspectRatioPreset::Standard, {0.0f, 1.78f}},
      {EAspectRatioPreset::WideHD, {1.78f, 2.0f}},
      {EAspectRatioPreset::UltraWide, {2.0f, std::numeric_limits<float>::infinity()}},
  };
  return ranges;
}

EAspectRatioPreset LayoutUtils::GetPresetForScreenAspectRatio(float ratio) {
  // Neighbouring ranges share a bound that belongs to the upper one: 1.78 (3840 x 2160) gives
  // WideHD and 2.0 gives UltraWide.
  for (const PresetRange& p : PRESET_RANGES())
    if (p.range.Contains(ratio)) return p.preset;
  return EAspectRatioPreset::None;
}

EAspectRatioPreset LayoutUtils::GetPresetForCurrentScreen() {
  return GetPresetForScreenAspectRatio(ScreenUtils::GetCurrentScreenAspectRatio());
}

Engine::Component* LayoutUtils::LoadLayoutForPreset(EAspectRatioPreset preset, const std::string& path,
                                                   const Engine::AssetType& type, PresetOf presetOf) {
  if (preset == EAspectRatioPreset::None) return nullptr;
  auto assets = Qzt::ResourceSystem::ResourceSystem::LoadAllAssetsAtPath(path, kLayoutCollection, kLayoutContextTag, type);
  if (!assets) return nullptr;
  for (const auto& asset : *assets) {
    const auto* templ = dynamic_cast<const Engine::TemplateAsset*>(asset.get());
    if (!templ) continue;
    Engine::Component* layout = templ->FindRootComponent(type.castComponent);
    // The first match in load order wins.
    if (layout && presetOf(layout) == preset) return layout;
  }
  return nullptr;
}

}  // namespace Vesko::Utils
