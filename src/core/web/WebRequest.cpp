/*
 * Runs HTTP exchanges as coroutines and adapts them to callbacks. The task forms build a request,
 * pass it through Exchange, which throws when no reply came, and convert the response to text,
 * bytes, a status record or a texture. The callback forms start the matching task form and give it
 * to Deliver, which calls the result or the error callback or logs the failure. No state is kept
 * between calls; what outlives a call is held by the coroutine or by the captured callbacks.
 */
#include "core/web/WebRequest.h"

#include <exception>
#include <utility>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/AsyncOperationTask.h"

namespace Qzt::Web {

using Engine::Bytes;
using Engine::Task;
using Engine::Net::Http;
using Engine::Net::HttpError;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;

namespace {

// Only a missing reply throws here; a 404 with its page passes, as the status is left to the
// callers. The message falls back to the error's name when the response has no text of its own.
void ThrowIfNoReply(const HttpResponse& r) {
  if (r.HasResponse()) return;
  std::string message = r.errorText.empty() ? std::string(Engine::Net::HttpErrorName(r.error)) : r.errorText;
  // None is replaced by Other, because to readers of the exception None means that a reply did
  // come.
  throw WebRequestException(message, r.error == HttpError::None ? HttpError::Other : r.error, r.statusCode);
}

// Coroutines take their arguments by value: a caller's temporaries are gone
// once the coroutine first suspends.
Task<HttpResponse> Exchange(HttpRequest request) {
  Task<HttpResponse> sending = Http::SendAsync(std::move(request));
  HttpResponse response = co_await sending;
  ThrowIfNoReply(response);
  co_return response;
}

HttpRequest MakePost(const std::string& url, const std::string& data, const std::string& contentType) {
  return HttpRequest::Post(url, data, contentType, "utf-8");
}

WebResponse ToWebResponse(HttpResponse r) {
  WebResponse out;
  out.StatusCode = r.statusCode;
  out.StatusName = r.statusName;
  // The text must be decoded before the next line moves the body out of r; the other way round it
  // would be decoded from a moved-from body.
  out.Text = r.Text();
  out.Body = std::move(r.body);
  return out;
}

// Rethrowing is the way to look inside an exception_ptr. The most specific type is caught first,
// so a WebRequestException keeps its error and status, while anything else becomes Other with
// status 0.
WebRequestException AsWebRequestException(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const WebRequestException& w) {
    return w;
  } catch (const std::exception& other) {
    return WebRequestException(other.what(), HttpError::Other);
  } catch (...) {
    return WebRequestException("unknown error", HttpError::Other);
  }
}

// Hands a finished task to its callbacks on the main thread. Without an error
// callback a failure is only logged. Errors thrown by the callbacks
// themselves are logged too rather than lost in an unobserved task.
template <class T>
void Deliver(Task<T> task, std::function<void(const T&)> result, WebRequest::ErrorCallback error,
             std::string operation, std::string url) {
  // The callbacks and both strings are moved into the continuation, since Deliver returns before a
  // pending task finishes and its parameters are then gone.
  task.Then([result = std::move(result), error = std::move(error), operation = std::move(operation),
             url = std::move(url)](const Task<T>& done) {
    // The try spans both outcomes. If the result callback throws, the exception is logged below
    // and the error callback is not called, so a caller never hears of success and failure for the
    // same request.
    try {
      if (done.IsCompletedSuccessfully()) {
        // An empty result callback is allowed; the request is then made only for its effect.
        if (result) result(done.Result());
        return;
      }
      WebRequestException failure = AsWebRequestException(done.Exception());
      if (error)
        error(failure);
      else
        Engine::Log::Error("Unhandled error in WebRequest." + operation + "(" + url + "): " + failure.what());
    } catch (const std::exception& e) {
      Engine::Log::Error("Unhandled error in a callback of WebRequest." + operation + "(" + url + "): " + e.what());
    } catch (...) {
      Engine::Log::Error("Unhandled error in a callback of WebRequest." + operation + "(" + url + ")");
    }
  });
}

}  // namespace

// urlIn is a reference and is read only while the request is built, before the first suspension.
// Code added after the co_await must not use it unless it is copied first, as GetTextureAsync
// does.
Task<std::string> WebRequest::GetAsync(const std::string& urlIn) {
  Task<HttpResponse> exchange = Exchange(HttpRequest::Get(urlIn));
  HttpResponse response = co_await exchange;
  co_return response.Text();
}

Task<Bytes> WebRequest::GetBytesAsync(const std::string& urlIn) {
  Task<HttpResponse> exchange = Exchange(HttpRequest::Get(urlIn));
  HttpResponse response = co_await exchange;
  // The response is local to this coroutine, so its body can be moved out instead of copied.
  co_return std::move(response.body);
}

Task<std::string> WebRequest::PostAsync(const std::string& url, const std::string& data,
                                        const std::string& dataContentType) {
  Task<HttpResponse> exchange = Exchange(MakePost(url, data, dataContentType));
  HttpResponse response = co_await exchange;
  co_return response.Text();
}

Task<WebResponse> WebRequest::GetWithStatusAsync(const std::string& url) {
  Task<HttpResponse> exchange = Exchange(HttpRequest::Get(url));
  HttpResponse response = co_await exchange;
  co_return ToWebResponse(std::move(response));
}

Task<WebResponse> WebRequest::PostWithStatusAsync(const std::string& url, const std::string& data,
                                                  const std::string& dataContentType) {
  Task<HttpResponse> exchange = Exchange(MakePost(url, data, dataContentType));
  HttpResponse response = co_await exchange;
  co_return ToWebResponse(std::move(response));
}

// The null error callback becomes an empty std::function, which makes Deliver log a failure
// instead of reporting it.
void WebRequest::Get(const std::string& url, TextCallback result) { Get(url, std::move(result), nullptr); }
void WebRequest::Get(const std::string& url, TextCallback result, ErrorCallback error) {
  Deliver<std::string>(GetAsync(url), std::move(result), std::move(error), "Get", url);
}

void WebRequest::GetBytes(const std::string& url, BytesCallback result) {
  GetBytes(url, std::move(result), nullptr);
}
void WebRequest::GetBytes(const std::string& url, BytesCallback result, ErrorCallback error) {
  Deliver<Bytes>(GetBytesAsync(url), std::move(result), std::move(error), "GetBytes", url);
}

void WebRequest::Post(const std::string& url, const std::string& data, TextCallback result,
                      const std::string& dataContentType) {
  Post(url, data, std::move(result), dataContentType, nullptr);
}
// Unlike in the shorter overload the content type has no default here, because the error callback
// follows it.
void WebRequest::Post(const std::string& url, const std::string& data, TextCallback result,
                      const std::string& dataContentType, ErrorCallback error) {
  Deliver<std::string>(PostAsync(url, data, dataContentType), std::move(result), std::move(error), "Post", url);
}

Task<std::shared_ptr<Engine::Texture2D>> WebRequest::GetTextureAsync(const std::string& urlIn, bool nonReadable) {
  // The failure messages below use the address after the co_await, when the caller's string may be
  // gone, so the coroutine keeps its own copy.
  const std::string url = urlIn;
  Task<HttpResponse> exchange = Exchange(HttpRequest::Get(url));
  HttpResponse response = co_await exchange;
  // Unlike text, an error page is never a picture: the status counts here.
  if (!response.IsSuccess())
    throw WebRequestException("The texture download of " + url + " failed: " + response.Describe(), HttpError::None,
                              response.statusCode);
  // Starts empty at 0 by 0 and is handed out only once the image has loaded. A 200 reply with an
  // HTML body therefore ends in the second exception, with HttpError::None and status 200.
  auto texture = std::make_shared<Engine::Texture2D>(0, 0);
  std::string error;
  if (!texture->TryLoadImage(response.body, error, nonReadable))
    throw WebRequestException("The reply from " + url + " is not an image: " + error, HttpError::None,
                              response.statusCode);
  co_return texture;
}

void WebRequest::GetTexture(const std::string& url, TextureCallback result, bool nonReadable) {
  GetTexture(url, std::move(result), nonReadable, nullptr);
}
void WebRequest::GetTexture(const std::string& url, TextureCallback result, bool nonReadable, ErrorCallback error) {
  Deliver<std::shared_ptr<Engine::Texture2D>>(GetTextureAsync(url, nonReadable), std::move(result), std::move(error),
                                              "GetTexture", url);
}

Task<void> WebRequest::GetAwaiter(Engine::AsyncOperation& asyncOperation) {
  return Engine::CompletionOf(asyncOperation);
}

}  // namespace Qzt::Web
