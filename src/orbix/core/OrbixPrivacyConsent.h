#pragma once
// The player's answer to the platform's data-privacy question, kept in the
// player preferences as "True" or "False" and announced when it changes.

#include "orbix/core/HubEvent.h"

namespace Orbix::Core {

class IOrbixPrivacyConsent {
public:
  virtual ~IOrbixPrivacyConsent() = default;
  virtual bool ConsentGranted() const = 0;
  virtual Qzt::Hub::IEvent<bool>& OnConsentChanged() = 0;
  virtual void SetConsent(bool consentGranted) = 0;
};

class OrbixPrivacyConsent : public IOrbixPrivacyConsent {
public:
  static constexpr const char* ORBIX_PRIVACY_CONSENT_KEY = "OrbixPrivacyConsent";

  // Reads the stored answer; only the exact text "True" grants.
  OrbixPrivacyConsent();

  bool ConsentGranted() const override { return m_ConsentGranted; }
  Qzt::Hub::IEvent<bool>& OnConsentChanged() override { return m_OnConsentChanged; }
  // Stores and announces only a change.
  void SetConsent(bool consentGranted) override;

private:
  Qzt::Hub::Event<bool> m_OnConsentChanged{"IOrbixPrivacyConsent.OnConsentChanged"};
  bool m_ConsentGranted = false;
};

class IProfanityFilter {
public:
  virtual ~IProfanityFilter() = default;
  virtual bool IsBadWord(const std::string& word) = 0;
};

// Accepts every word, warning each time that nothing is filtered.
class NullProfanityFilter : public IProfanityFilter {
public:
  bool IsBadWord(const std::string& word) override;
};

}  // namespace Orbix::Core
