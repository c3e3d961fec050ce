#pragma once
// The platform client's error record and the exception its task forms fail
// with. Only the codes the cloud saves use are named here; the client's
// error table fills in the rest.

#include <stdexcept>
#include <string>

namespace Qzt::Hub {

enum class HubErrorType {
  OK = 0,
  NetworkError = 7,
  HttpError = 8,
  NotLoggedIntoOrbix = 11,
  ServerError = 15,
};

class HubError {
public:
  HubErrorType HubErrorCode = HubErrorType::OK;
  std::string ErrorMessage;

  static HubError NotLoggedIntoOrbix() { return {HubErrorType::NotLoggedIntoOrbix, "Not logged into Orbix"}; }
  static HubError NetworkError() { return {HubErrorType::NetworkError, "Network Error"}; }
};

class HubException : public std::runtime_error {
public:
  HubException() : std::runtime_error("") {}
  explicit HubException(const std::string& message) : std::runtime_error(message) {}
};

class HubErrorException : public HubException {
public:
  explicit HubErrorException(HubError error) : HubException(error.ErrorMessage), m_HubError(std::move(error)) {}
  const Qzt::Hub::HubError& GetHubError() const { return m_HubError; }

private:
  Qzt::Hub::HubError m_HubError;
};

}  // namespace Qzt::Hub
