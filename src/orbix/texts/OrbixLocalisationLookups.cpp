// The hand-written lookups of the generated text classes.

#include "engine/core/Log.h"
#include "engine/localization/Localizer.h"
#include "orbix/TolleranHubGameExtensions.h"
#include "orbix/texts/LocalizationParamsManager.h"
#include "orbix/texts/OrbixLocalisationStrings.h"
#include "orbix/texts/OrbixLocalisationTerms.h"

namespace Qzt::Hub {

namespace {

using Game = Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;

// Picks the term for an invitation sent in a conversation. Four games share the generic text; a
// game not listed, such as Pindle, gives nullptr, which callers must test before making a string
// of it.
const char* ChatInviteKey(Game game) {
  switch (game) {
    case Game::Quenby: return OrbixLocalisationTerms::Social::Conversation::GameInvitation::Quenby;
    case Game::Ferrow: return OrbixLocalisationTerms::Social::Conversation::GameInvitation::Ferrow;
    case Game::OrbixApp:
    case Game::Yarlo2:
    case Game::Snickle:
    case Game::Trevane: return OrbixLocalisationTerms::Social::Conversation::GameInvitation::Generic;
    default: return nullptr;
  }
}

// Groups the games as ChatInviteKey does but takes the terms of the external message. The two
// switches are separate, so a new game has to be added to both.
const char* ExternalInviteKey(Game game) {
  switch (game) {
    case Game::Quenby: return OrbixLocalisationTerms::Social::ExternalInvite::Message::Quenby;
    case Game::Ferrow: return OrbixLocalisationTerms::Social::ExternalInvite::Message::Ferrow;
    case Game::OrbixApp:
    case Game::Yarlo2:
    case Game::Snickle:
    case Game::Trevane: return OrbixLocalisationTerms::Social::ExternalInvite::Message::Generic;
    default: return nullptr;
  }
}

// The shared fallback of the invite lookups: logs which lookup failed and returns the game's name,
// so callers get displayable text in place of a key.
std::string NoMapping(const char* where, Game game) {
  const std::string name = TolleranHubGameExtensions::GameName(game);
  Engine::Log::Warning(std::string(where) + ": No mapping for [" + name + "] exists. Returning [" + name + "]");
  return name;
}

// Copies the parameters into the component, overwriting those of the same name. Names not in the
// list keep their earlier values, since nothing is cleared first.
void SetParameters(const OrbixLocalisationStrings::Parameters* parameters, LocalizationParamsManager* component) {
  if (parameters == nullptr || component == nullptr) return;
  for (const auto& [name, value] : *parameters) component->SetParameterValue(name, value, true);
}

}  // namespace

// Returns a term key, not translated text; for a game without a mapping the result is the game's
// name, so it need not be an existing term.
std::string OrbixLocalisationTerms::GetOrbixGameInviteTerm(Game game) {
  if (const char* key = ChatInviteKey(game)) return key;
  return NoMapping("OrbixLocalisationTerms.GetOrbixGameInviteTerm", game);
}

std::string OrbixLocalisationTerms::GetOrbixExternalGameInviteTerm(Game game) {
  if (const char* key = ExternalInviteKey(game)) return key;
  return NoMapping("Get localisation tag for External Game invite", game);
}

// Translates without a parameter component; a key with no translation gives an empty string, not
// the key.
std::string OrbixLocalisationStrings::Translate(std::string_view key) {
  return Engine::Localization::Localizer::GetTranslation(key, true, 0, true, false, nullptr, "", true).value_or("");
}

std::string OrbixLocalisationStrings::GetTranslation(std::string_view key, const Parameters* parameters,
                                                     LocalizationParamsManager* component) {
  // The values must be in the component before the lookup, because the localizer is given that
  // component to read them from. With a null component the parameters are dropped.
  SetParameters(parameters, component);
  return Engine::Localization::Localizer::GetTranslation(key, true, 0, true, true, component, "", true).value_or("");
}

// Passes no parameters, so the component's present values are used unchanged.
std::string OrbixLocalisationStrings::GetTranslation(std::string_view key, LocalizationParamsManager* component) {
  return GetTranslation(key, nullptr, component);
}

bool OrbixLocalisationStrings::TryGetTranslation(std::string_view key, std::string& translation,
                                                 const Parameters* parameters, LocalizationParamsManager* component) {
  // Cleared first so that an empty key, which returns before the lookup, does not leave the
  // caller's old text in place.
  translation.clear();
  if (key.empty()) return false;
  SetParameters(parameters, component);
  return Engine::Localization::Localizer::TryGetTranslation(key, translation, true, 0, true, true, component, "", true);
}

std::string OrbixLocalisationStrings::GetOrbixGameInviteTranslation(Game game) {
  // Only a found key is translated; the fallback name is returned as it is.
  if (const char* key = ChatInviteKey(game)) return Translate(key);
  return NoMapping("OrbixLocalisationStrings.GetOrbixGameInviteTranslation", game);
}

}  // namespace Qzt::Hub
