#pragma once
// Host services that remember what a match asked of them, for tests that
// watch the analytics a match reports or what it asks of the front end.
// Put one into a context with WithServices; the rest stay headless.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analytics/AnalyticsEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/host/IAnalyticsSink.h"
#include "game/host/IFrontEnd.h"
#include "game/host/ILocalProfile.h"
#include "game/host/IMatchShell.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/state/PlayerCustomisationData.h"

namespace HostTesting {

namespace Analytics = Vesko::Analytics;
namespace Data = Vesko::Data;
namespace Feedback = Vesko::Feedback;
namespace Host = Vesko::Host;
namespace Logic = Vesko::Logic;

class RecordingAnalytics final : public Host::IAnalyticsSink {
public:
  void LogGameEvent(Analytics::AnalyticsEvent event, const Data::GameData& gameData) override {
    events.push_back(std::move(event));
    matches.push_back(&gameData);
  }

  std::vector<Analytics::AnalyticsEvent> events;
  // The match each event was logged for.
  std::vector<const Data::GameData*> matches;
};

class RecordingFrontEnd final : public Host::IFrontEnd {
public:
  std::int64_t MultiplayerGameType() const override { return gameType; }
  void CheckReviewPrompt() override { ++reviewPrompts; }
  std::shared_ptr<Feedback::IFeedback> HideTutorialHints() override {
    ++hideRequests;
    return std::make_shared<Feedback::ParallelFeedback>();
  }
  void SetTutorialHintsEnabled(bool enabled) override { hintsEnabled = enabled; }

  std::int64_t gameType = 0;
  int reviewPrompts = 0;
  int hideRequests = 0;
  bool hintsEnabled = true;
};

// A shell of the given application that records what the match asked of it.
class RecordingShell final : public Host::IMatchShell {
public:
  Host::EAppType AppType() const override { return appType; }
  void SetSceneLoading(bool loading) override { sceneLoading.push_back(loading); }
  bool ReloadReceivedGame(Logic::GameContext& context, std::shared_ptr<Data::GameData> /*received*/) override {
    reloads.push_back(&context);
    return hasTaskRunner;
  }
  bool LeaveMatchToCaseFileProgress(Logic::GameContext& context) override {
    leaves.push_back(&context);
    return hasTaskRunner;
  }

  Host::EAppType appType = Host::EAppType::MainBinary;
  bool hasTaskRunner = true;
  std::vector<bool> sceneLoading;
  std::vector<const Logic::GameContext*> reloads;
  std::vector<const Logic::GameContext*> leaves;
};

// The headless profile with the items this device equipped.
class EquippedProfile final : public Host::ILocalProfile {
public:
  std::string DisplayName(const Vesko::DataStore::VeskoDataStore& dataStore) override {
    return Host::HeadlessLocalProfile().DisplayName(dataStore);
  }
  std::optional<std::string> EquippedItemId(Vesko::DataStore::EVanityItemType type) const override {
    const auto it = equipped.find(type);
    if (it == equipped.end()) return std::nullopt;
    return it->second;
  }
  // The equipped items, the base ones elsewhere.
  std::shared_ptr<Data::PlayerCustomisationData> LocalCustomisation() const override {
    using Data::PlayerCustomisationData;
    const auto idOf = [&](Vesko::DataStore::EVanityItemType type, const char* fallback) {
      return EquippedItemId(type).value_or(fallback);
    };
    return PlayerCustomisationData::WithStoredAvatar(
        idOf(Vesko::DataStore::EVanityItemType::ViriSheetStyle, PlayerCustomisationData::kBaseViriSheet),
        idOf(Vesko::DataStore::EVanityItemType::CardBack, PlayerCustomisationData::kBaseCardBack),
        idOf(Vesko::DataStore::EVanityItemType::Dice, PlayerCustomisationData::kBaseDice));
  }
  const Host::IVanityRules* VanityRules() const override { return nullptr; }
  std::string AssistMode(const std::string& fallback) const override {
    return Host::HeadlessLocalProfile().AssistMode(fallback);
  }
  Engine::Event<>& SettingsSaved() override { return Host::HeadlessLocalProfile().SettingsSaved(); }

  std::map<Vesko::DataStore::EVanityItemType, std::string> equipped;
};

// The context's services with the given ones in their place (null keeps the one it has).
inline void WithServices(Logic::GameContext& context, Host::IAnalyticsSink* analytics,
                         Host::IFrontEnd* frontEnd = nullptr, Host::ILocalProfile* profile = nullptr,
                         Host::IMatchShell* shell = nullptr) {
  Host::MatchServices services = context.Services();
  if (shell) services.Shell = shell;
  if (analytics) services.Analytics = analytics;
  if (frontEnd) services.FrontEnd = frontEnd;
  if (profile) services.Profile = profile;
  context.SetServices(services);
}

}  // namespace HostTesting
