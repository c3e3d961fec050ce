#pragma once
// One call, one plain HTTP exchange: a URL's body as text or bytes, a posted
// text body's reply, or an image as a texture. Each operation comes as a task
// and as a fire-and-forget call with a callback; both resume on the main
// thread. No retries; the status is not looked at (an error page is delivered
// like data) except by the texture download and the *WithStatus forms.
//
// Task forms fail with WebRequestException when no reply arrives. The plain
// callback forms call back only on success and log the error otherwise; the
// overloads with an error callback report it instead.

#include <functional>
#include <memory>
#include <string>

#include "core/web/WebRequestException.h"
#include "engine/async/Task.h"
#include "engine/codec/Bytes.h"

namespace Engine {
class AsyncOperation;
class Texture2D;
}  // namespace Engine

namespace Qzt::Web {

// A reply with its status, for callers that must tell an error page from data.
struct WebResponse {
  int StatusCode = 0;
  std::string StatusName;  // "OK", "NotFound", "InternalServerError"...
  Engine::Bytes Body;
  std::string Text;  // the body decoded by the reply's charset (UTF-8 by default)

  bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode < 300; }
};

class WebRequest {
public:
  using TextCallback = std::function<void(const std::string&)>;
  using BytesCallback = std::function<void(const Engine::Bytes&)>;
  using TextureCallback = std::function<void(const std::shared_ptr<Engine::Texture2D>&)>;
  using ErrorCallback = std::function<void(const WebRequestException&)>;

  static Engine::Task<std::string> GetAsync(const std::string& url);
  static Engine::Task<Engine::Bytes> GetBytesAsync(const std::string& url);
  // data goes out as UTF-8 with "Content-Type: <dataContentType>; charset=utf-8".
  static Engine::Task<std::string> PostAsync(const std::string& url, const std::string& data,
                                             const std::string& dataContentType = "application/json");
  // Fails on an error status or a body that does not decode as PNG or JPEG.
  // nonReadable: the texture keeps no pixel copy that code can read.
  static Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTextureAsync(const std::string& url,
                                                                          bool nonReadable = false);

  static void Get(const std::string& url, TextCallback result);
  static void GetBytes(const std::string& url, BytesCallback result);
  // The callback comes before the content type.
  static void Post(const std::string& url, const std::string& data, TextCallback result,
                   const std::string& dataContentType = "application/json");
  static void GetTexture(const std::string& url, TextureCallback result, bool nonReadable = false);

  // The same with a callback for failures (exactly one of the two is called).
  static void Get(const std::string& url, TextCallback result, ErrorCallback error);
  static void GetBytes(const std::string& url, BytesCallback result, ErrorCallback error);
  static void Post(const std::string& url, const std::string& data, TextCallback result,
                   const std::string& dataContentType, ErrorCallback error);
  static void GetTexture(const std::string& url, TextureCallback result, bool nonReadable, ErrorCallback error);

  // The reply with its status; fails only when no reply arrives.
  static Engine::Task<WebResponse> GetWithStatusAsync(const std::string& url);
  static Engine::Task<WebResponse> PostWithStatusAsync(const std::string& url, const std::string& data,
                                                       const std::string& dataContentType = "application/json");

  // A task that completes, without value, when the operation completes (at
  // once if it has). Canceled if the operation is destroyed first.
  static Engine::Task<void> GetAwaiter(Engine::AsyncOperation& asyncOperation);
};

}  // namespace Qzt::Web
