// A cloud function's reply body: any bytes end in exactly one outcome, a
// success whose body is an object or one error; an error's message never
// shows more than 1 KiB of the body nor a secret's value.

#include <cstdint>
#include <string>

#include "orbix/cloud/HubReply.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  const std::string body(reinterpret_cast<const char*>(data), size);
  const Qzt::Hub::HubReply reply = Qzt::Hub::HubReply::Read(body);
  if (reply.Succeeded() && !reply.Body.is_object()) Fuzz::Fail("a success without an object");
  const std::string shown = Qzt::Hub::RedactReplyBody(body);
  if (shown.size() > 1024) Fuzz::Fail("more than 1 KiB of the body is shown");
  // Whatever comes before it, a token's value is never shown.
  const std::string secret = "fuzz-secret-value";
  for (const std::string& planted :
       {body + R"({"Token":")" + secret + R"("})", R"({"Token":")" + secret + R"(")" + body})
    if (Qzt::Hub::RedactReplyBody(planted).find(secret) != std::string::npos) Fuzz::Fail("a token's value is shown");
  return 0;
}
