/*
 * Loads the collection of presentation settings and shares one instance through a published slot.
 * Current fills the slot on first use, loading from the resources and falling back to an empty
 * collection, while Publish replaces what it holds. Loading registers the concrete types first,
 * because the collection's entries are of different classes.
 */
#include "presentation/settings/FeedbackAnimationSettings.h"

#include "core/logging/M.h"
#include "engine/assets/Resources.h"
#include "engine/json/Archive.h"
#include "engine/json/TypeRegistry.h"
#include "presentation/settings/AccusationOutcomeFeedbackSettings.h"
#include "presentation/settings/AvatarFrameFeedbackSettings.h"
#include "presentation/settings/CompanionAppLobbyParticlesScaleSettings.h"
#include "presentation/settings/EndGameFeedbackSettings.h"
#include "presentation/settings/EnvelopeFeedbackSettings.h"
#include "presentation/settings/FollowUpCallToActionFeedbackSettings.h"
#include "presentation/settings/GameSetupFeedbackSettings.h"
#include "presentation/settings/GlobalFeedbackSettings.h"
#include "presentation/settings/PassivePlayerFeedbackSettings.h"
#include "presentation/settings/PlayerHandFeedbackSettings.h"
#include "presentation/settings/ReenactmentFeedbackSettings.h"
#include "presentation/settings/StartTurnFeedbackSettings.h"
#include "presentation/settings/TokenMovementFeedbackSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"

namespace Vesko::Feedback::Settings {

namespace {

// Returns a reference to the slot itself, so Current and Publish change the same pointer. Being a
// local static, it is created on first call and does not depend on the start-up order of other
// files.
std::shared_ptr<FeedbackAnimationSettings>& Published() {
  static std::shared_ptr<FeedbackAnimationSettings> settings;
  return settings;
}

}  // namespace

void FeedbackAnimationSettings::Reflect(Engine::Json::Archive& a) { a("m_Settings", m_Settings); }

// A new settings class must be added here as well as included above.
// LobbyCharacterParticleScaleFactor is not in the list, as it is held by value inside its asset.
void FeedbackAnimationSettings::RegisterTypes() {
  auto& registry = Engine::Json::TypeRegistry::Instance();
  registry.Register<FeedbackAnimationSettings>();
  registry.Register<AccusationOutcomeFeedbackSettings>();
  registry.Register<AvatarFrameFeedbackSettings>();
  registry.Register<ViriSheetFeedbackSettings>();
  registry.Register<EndGameFeedbackSettings>();
  registry.Register<EnvelopeFeedbackSettings>();
  registry.Register<FollowUpCallToActionFeedbackSettings>();
  registry.Register<GameSetupFeedbackSettings>();
  registry.Register<GlobalFeedbackSettings>();
  registry.Register<PassivePlayerFeedbackSettings>();
  registry.Register<PlayerHandFeedbackSettings>();
  registry.Register<ReenactmentFeedbackSettings>();
  registry.Register<StartTurnFeedbackSettings>();
  registry.Register<TokenMovementFeedbackSettings>();
  registry.Register<CompanionAppLobbyParticlesScaleSettings>();
}

std::shared_ptr<FeedbackAnimationSettings> FeedbackAnimationSettings::LoadFromResources(const std::string& path) {
  // Has to come before Load, which needs the types to build the entries.
  RegisterTypes();
  // A file that does not read is reported by the resources with its reason.
  auto settings = Engine::Resources::Load<FeedbackAnimationSettings>(path);
  if (!settings)
    QztLogger::M::LogError(kLogChannel, "No presentation settings at '" + path + "' in " + Engine::Resources::Folder() +
                                            ": every tuning asset takes its defaults");
  // Null after a failed load; the caller supplies the replacement, as Current does.
  return settings;
}

std::shared_ptr<FeedbackAnimationSettings> FeedbackAnimationSettings::Current() {
  std::shared_ptr<FeedbackAnimationSettings>& settings = Published();
  if (!settings) {
    settings = LoadFromResources();
    // Storing an empty collection means a failed load is tried and logged once, not on each call.
    if (!settings) settings = std::make_shared<FeedbackAnimationSettings>();
  }
  return settings;
}

// Takes over the given pointer. Holders of the earlier settings keep that object alive through
// their own shared_ptr, and publishing null makes the next Current load from the resources again.
void FeedbackAnimationSettings::Publish(std::shared_ptr<FeedbackAnimationSettings> settings) {
  Published() = std::move(settings);
}

// Only logs; supplying an object with the defaults is left to the caller.
void FeedbackAnimationSettings::ReportMissing(const char* typeName) {
  QztLogger::M::LogError(kLogChannel,
                         std::string("The presentation settings have no ") + typeName + ": its defaults are used");
}

}  // namespace Vesko::Feedback::Settings
