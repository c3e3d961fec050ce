#include "diagnostics/debug/RelayMailHandler.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/logging/M.h"
#include "engine/codec/Base64.h"
#include "engine/net/Http.h"

namespace fs = std::filesystem;

namespace Qzt::Debugging {

std::optional<RelayMailHandler::SMailSettings> RelayMailHandler::SMailSettings::FromEnvironment(std::string* missing) {
  SMailSettings settings;
  const std::pair<const char*, std::string*> variables[] = {{kFromVariable, &settings.FromAddress},
                                                            {kRelayUrlVariable, &settings.RelayUrl},
                                                            {kRelayKeyVariable, &settings.RelayKey}};
  for (const auto& [name, value] : variables) {
    const char* text = std::getenv(name);
    if (!text || !*text) {
      if (missing) *missing = name;
      return std::nullopt;
    }
    *value = text;
  }
  return settings;
}

std::string RelayMailHandler::_CreateMailMessage(const std::vector<std::string>& recipients,
                                                 const std::string& subject, const std::string& message,
                                                 const std::vector<std::string>& files) const {
  nlohmann::ordered_json to = nlohmann::ordered_json::array();
  for (const std::string& address : recipients) to.push_back({{"email", address}});
  nlohmann::ordered_json attachments = nlohmann::ordered_json::array();
  for (const std::string& path : files) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) continue;
    std::string bytes;
    bool read = false;
    std::string why = "it does not open";
    try {
      std::ifstream in(path, std::ios::binary);
      if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      read = in && !in.bad();
    } catch (const std::exception& e) {
      why = e.what();
    }
    if (!read) throw std::runtime_error("the attachment " + path + " cannot be read: " + why);
    attachments.push_back({{"content", Engine::Base64::EncodeText(bytes)},
                           {"filename", fs::path(path).filename().string()}});
  }
  nlohmann::ordered_json mail;
  mail["from"] = {{"email", m_MailSettings.FromAddress}};
  nlohmann::ordered_json personalization;
  personalization["to"] = std::move(to);
  personalization["subject"] = subject;
  mail["personalizations"] = nlohmann::ordered_json::array({std::move(personalization)});
  mail["content"] = nlohmann::ordered_json::array({{{"type", "text/plain"}, {"value", message}}});
  mail["attachments"] = attachments.empty() ? nlohmann::ordered_json(nullptr) : std::move(attachments);
  return mail.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void RelayMailHandler::SendMail(const std::vector<std::string>& recipients, const std::string& subject,
                                const std::string& message, const std::vector<std::string>& files,
                                Completed onCompleted) {
  std::string body;
  try {
    body = _CreateMailMessage(recipients, subject, message, files);
  } catch (const std::exception& e) {
    QztLogger::M::LogError(kLogChannel, std::string("the bug report is not sent: ") + e.what());
    if (onCompleted) onCompleted(false);
    return;
  }
  Engine::Net::HttpRequest request = Engine::Net::HttpRequest::Post(m_MailSettings.RelayUrl + kSendPath, body,
                                                                    "application/json", "");
  request.WithHeader("Authorization", "Bearer " + m_MailSettings.RelayKey)
      .WithHeader("Accept", "application/json")
      .WithHeader("User-Agent", "vesko-bugreport/1.0");
  Engine::Net::Http::Send(std::move(request), [onCompleted](const Engine::Net::HttpResponse& response) {
    const bool success = response.IsSuccess();
    if (!success) {
      const std::string why = !response.HasResponse()
                                  ? response.errorText
                                  : std::to_string(response.statusCode) + " " + response.statusName;
      QztLogger::M::LogError(kLogChannel, "request error: " + why);
    }
    if (onCompleted) onCompleted(success);
  });
}

}  // namespace Qzt::Debugging
