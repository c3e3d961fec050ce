/*
 * Keeps the privacy answer in memory, read from the preferences once at construction, and supplies
 * a word filter that rejects nothing.
 */
#include "orbix/core/OrbixPrivacyConsent.h"

#include "engine/core/Log.h"
#include "orbix/core/PersistentDataManager.h"

namespace Orbix::Core {

using Qzt::Hub::Utils::PersistentDataManager;

OrbixPrivacyConsent::OrbixPrivacyConsent()
    : m_ConsentGranted(PersistentDataManager::GetString(ORBIX_PRIVACY_CONSENT_KEY, "False") == "True") {}

void OrbixPrivacyConsent::SetConsent(bool consentGranted) {
  Engine::Log::Info(std::string("OrbixPrivacyConsent: SetConsent: [") + (consentGranted ? "True" : "False") + "]");
  // An absent key already counts as false, so a first SetConsent(false) stores and announces
  // nothing.
  if (consentGranted == m_ConsentGranted) return;
  PersistentDataManager::SetString(ORBIX_PRIVACY_CONSENT_KEY, consentGranted ? "True" : "False");
  // Set before Invoke, so a listener that asks ConsentGranted gets the new answer.
  m_ConsentGranted = consentGranted;
  m_OnConsentChanged.Invoke(consentGranted);
}

bool NullProfanityFilter::IsBadWord(const std::string&) {
  Engine::Log::Warning("NullProfanityFilter: No profanity filtering is happening! Please add one!");
  return false;
}

}  // namespace Orbix::Core
