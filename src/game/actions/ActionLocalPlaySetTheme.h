#pragma once
// The primary player of a local-play match picks the crime scene for
// everyone. When the theme really changes, the originating device gives the
// seats suspects of the new theme (in the lobby only the computer seats,
// keeping clear of the humans' colours; while the scene is first chosen,
// every seat) through ActionSetLobbyPlayerSuspect consequences. A theme
// the content does not have is refused on every device.

#include <string>

#include "engine/json/Archive.h"
#include "game/actions/BaseAction.h"
#include "game/state/TextLimits.h"

namespace Vesko::Action {

class ActionLocalPlaySetTheme : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionLocalPlaySetTheme, Vesko")

  static constexpr const char* kLogChannel = "ActionLocalPlaySetTheme";
  // The content's grouping needs this many candidates before it mixes in
  // other themes' versions of a character.
  static constexpr int kMinimumSuspectsRequired = 6;

  ActionLocalPlaySetTheme() = default;
  explicit ActionLocalPlaySetTheme(std::string newThemeId) : m_NewThemeId(std::move(newThemeId)) {}

  const std::string& NewThemeId() const { return m_NewThemeId; }

  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, a theme of the content.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    Data::BoundedText(a, "m_NewThemeId", m_NewThemeId, Data::kMaxIdLength);
  }

private:
  void _ReassignSuspects(const Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore);

  std::string m_NewThemeId;
};

}  // namespace Vesko::Action
