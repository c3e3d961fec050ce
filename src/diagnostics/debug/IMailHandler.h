#pragma once
// Sends a bug report by e-mail. onCompleted (when given) is called once,
// on the main thread, with whether the mail was accepted.

#include <functional>
#include <string>
#include <vector>

namespace Qzt::Debugging {

class IMailHandler {
public:
  using Completed = std::function<void(bool success)>;
  virtual ~IMailHandler() = default;
  virtual void SendMail(const std::vector<std::string>& recipients, const std::string& subject,
                        const std::string& message, const std::vector<std::string>& files, Completed onCompleted) = 0;
};

}  // namespace Qzt::Debugging
