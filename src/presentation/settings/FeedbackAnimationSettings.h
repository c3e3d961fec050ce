#pragma once
// The root of the presentation's tuning assets: the list of every tuning
// asset (timings, distances, sizes, easings), looked up by class when a
// presenter, view or step builds its steps:
//
//   auto settings = FeedbackAnimationSettings::Current()->GetSettings<ViriSheetFeedbackSettings>();
//
// The shipped root is the content file Resources/FeedbackAnimationSettings.json,
// one object per entry with its class in "$type"; a member an entry leaves
// out keeps the class's default. Main thread only.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace Vesko::Feedback::Settings {

class FeedbackAnimationSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.FeedbackAnimationSettings, Vesko")

  static constexpr const char* kLogChannel = "FeedbackSettings";
  // Path of the shipped root below the application's resources.
  static constexpr const char* kResourcePath = "FeedbackAnimationSettings";

  void Reflect(Engine::Json::Archive& a) override;

  // The first entry whose class is exactly T (an entry of a class derived
  // from T does not count), or null.
  template <class T>
  std::shared_ptr<T> GetSettings() const {
    for (const auto& entry : m_Settings) {
      if (!entry) continue;
      const Engine::DataAsset& asset = *entry;
      if (typeid(asset) == typeid(T)) return std::static_pointer_cast<T>(entry);
    }
    return nullptr;
  }

  const std::vector<std::shared_ptr<Engine::DataAsset>>& Entries() const { return m_Settings; }
  void SetEntries(std::vector<std::shared_ptr<Engine::DataAsset>> entries) { m_Settings = std::move(entries); }

  // The root the presentation reads: the published one; until one is
  // published, the shipped root, loaded from the resources on first use.
  // Never null: a root that cannot be loaded is logged once and read as an
  // empty list.
  static std::shared_ptr<FeedbackAnimationSettings> Current();
  // Replaces the root (null: the shipped one again, loaded on next use).
  static void Publish(std::shared_ptr<FeedbackAnimationSettings> settings);

  // The shipped root at that resources path; null, logged, when it is
  // missing or does not read.
  static std::shared_ptr<FeedbackAnimationSettings> LoadFromResources(const std::string& path = kResourcePath);
  // Makes the root and every tuning class known to the JSON type registry
  // (done by the loads themselves; repeating it does nothing).
  static void RegisterTypes();

  // The current root's T; when the root has none, an error on the log (once
  // per class) and the class's defaults, so that a presentation built from
  // an incomplete file still plays.
  template <class T>
  static std::shared_ptr<const T> GetSettingsOrDefaults() {
    if (auto found = Current()->GetSettings<T>()) return found;
    static const std::shared_ptr<const T> defaults = [] {
      ReportMissing(T::kJsonTypeName);
      return std::make_shared<const T>();
    }();
    return defaults;
  }

private:
  static void ReportMissing(const char* typeName);

  std::vector<std::shared_ptr<Engine::DataAsset>> m_Settings;
};

}  // namespace Vesko::Feedback::Settings
