#pragma once
// Bug-report mail through a relay of our own: the mail goes as one JSON
// request (from, one personalization with every recipient and the subject,
// the plain-text content, the attachments' bytes in Base64 or null) posted
// to "<relay>/v3/mail/send" with "Authorization: Bearer <key>". The relay
// holds the mail service's own key; ours, and the relay's address, are
// settings of the machine (environment), never part of the program, and
// never logged.

#include <optional>
#include <string>
#include <vector>

#include "diagnostics/debug/IMailHandler.h"

namespace Qzt::Debugging {

class RelayMailHandler : public IMailHandler {
public:
  static constexpr const char* kLogChannel = "RelayMailHandler";
  static constexpr const char* kSendPath = "/v3/mail/send";
  static constexpr const char* kRelayUrlVariable = "VESKO_MAIL_RELAY_URL";
  static constexpr const char* kRelayKeyVariable = "VESKO_MAIL_RELAY_KEY";
  static constexpr const char* kFromVariable = "VESKO_MAIL_FROM";

  struct SMailSettings {
    std::string FromAddress;
    // "https://relay.example" (no path); the send path is added.
    std::string RelayUrl;
    std::string RelayKey;
    // From the three variables; none (with the reason) when one is missing.
    static std::optional<SMailSettings> FromEnvironment(std::string* missing = nullptr);
  };

  explicit RelayMailHandler(SMailSettings mailSettings) : m_MailSettings(std::move(mailSettings)) {}

  // An attachment that exists but cannot be read ends the send before
  // anything goes out: logged, and onCompleted(false). A missing one is
  // left out.
  void SendMail(const std::vector<std::string>& recipients, const std::string& subject, const std::string& message,
                const std::vector<std::string>& files, Completed onCompleted) override;

  // The request body; throws std::runtime_error for an unreadable file.
  std::string _CreateMailMessage(const std::vector<std::string>& recipients, const std::string& subject,
                                 const std::string& message, const std::vector<std::string>& files) const;

private:
  SMailSettings m_MailSettings;
};

}  // namespace Qzt::Debugging
