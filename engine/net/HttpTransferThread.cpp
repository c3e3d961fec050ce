/*
 * Runs all HTTP transfers on one thread around a libcurl multi handle. Start wraps a request in a
 * shared Transfer and queues it under the mutex; Run swaps the queue out, configures and adds the
 * handles, drives libcurl, and hands finished ones to Finish. Outcomes end in Complete, which
 * publishes the response through the task state. Cancellation only sets an atomic flag and wakes
 * the loop, which does the actual removal. The multi handle and the active map belong to the
 * network thread while it runs, apart from the wakeup call, which libcurl allows from other
 * threads.
 */
#include "engine/net/HttpTransferThread.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/MainThread.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/net/HttpStatus.h"

namespace Engine::Net::Detail {

namespace {

using Clock = std::chrono::steady_clock;

// The certificates of the extra trusted CA file, read once when it is set.
struct ExtraCa {
  std::string path;
  std::vector<X509*> certificates;
  ~ExtraCa() {
    for (X509* c : certificates) X509_free(c);
  }
};

// libcurl (OpenSSL) calls this once the system's store is loaded into a new
// connection's context: the extra certificates join that store.
CURLcode AddExtraCa(CURL*, void* sslCtx, void* user) {
  const auto* ca = static_cast<const ExtraCa*>(user);
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslCtx));
  if (!store) return CURLE_SSL_CACERT_BADFILE;
  // X509_STORE_add_cert takes its own reference, so ExtraCa still owns and frees the ones it
  // holds.
  for (X509* c : ca->certificates) X509_STORE_add_cert(store, c);  // a duplicate is no harm
  return CURLE_OK;
}

// One request with all that libcurl needs while it runs. libcurl holds raw pointers into this
// object (the body, the error buffer, the callback data), so it must stay at one address and
// outlive its easy handle; shared_ptr ownership gives both.
struct Transfer {
  HttpRequest request;
  std::shared_ptr<const ExtraCa> extraCa;
  std::shared_ptr<HttpTransferThread::ResultState> state;
  HttpResponse response;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  bool tooLarge = false;
  std::atomic<bool> canceled{false};
  CancellationRegistration registration;
  // Counts from Start, so elapsedSeconds includes the time spent queued.
  Clock::time_point started = Clock::now();
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The destructor body runs before the members are destroyed, so the handle is gone before the
  // request body, header list and CA data it points to. The handle must already be off the multi
  // handle by then.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }
};

// Returning a count other than n makes libcurl stop with a write error; the flags tell MapError
// the real reason. With a limit of 100 and 90 bytes held, a chunk of 10 is taken and one of 11 is
// refused.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (t->canceled.load(std::memory_order_relaxed)) return 0;
  if (t->response.body.size() + n > t->request.maxResponseBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->response.body.insert(t->response.body.end(), data, data + n);
  return n;
}

std::string_view TrimLine(std::string_view s) {
  return Engine::Text::TrimStart(Engine::Text::TrimEnd(s, "\r\n \t"), " \t");
}

// libcurl calls this once per header line, the status line and the closing blank line included. It
// always returns n, since anything else would abort the transfer, so lines without a name and
// colon are just passed over.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  std::string_view line = TrimLine(std::string_view(data, n));
  if (line.starts_with("HTTP/")) {
    // A new reply (after a redirect or an interim 1xx): only the last one's headers count.
    t->response.headers.clear();
    return n;
  }
  std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return n;
  t->response.headers.emplace_back(std::string(TrimLine(line.substr(0, colon))),
                                   std::string(TrimLine(line.substr(colon + 1))));
  return n;
}

bool HasHeader(const HttpHeaders& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [name](const auto& h) {
    return h.first.size() == name.size() &&
           std::equal(h.first.begin(), h.first.end(), name.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
  });
}

// Loopback never goes through a proxy, whatever the environment says.
std::string NoProxyList() {
  std::string list = "localhost,127.0.0.1,::1";
  // The first variable that is set and not empty wins, and its entries are kept in front of the
  // loopback names. Setting CURLOPT_NOPROXY overrides the environment variable in libcurl, so its
  // value has to be carried over here.
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    if (const char* value = std::getenv(name); value && *value) {
      list = std::string(value) + "," + list;
      break;
    }
  }
  return list;
}

// The flags come before the code because an abort from OnBody arrives only as a generic write
// error.
HttpError MapError(CURLcode code, const Transfer& t) {
  if (t.canceled.load()) return HttpError::Canceled;
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return HttpError::TooLarge;
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return HttpError::CouldNotConnect;
    case CURLE_OPERATION_TIMEDOUT: return HttpError::TimedOut;
    default: return HttpError::Other;
  }
}

}  // namespace

// mutex guards pending and stopping; caMutex guards extraCa. The counters are atomic so they can
// be read from other threads without a lock.
struct HttpTransferThread::Impl {
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::condition_variable wake;
  std::vector<std::shared_ptr<Transfer>> pending;
  std::unordered_map<CURL*, std::shared_ptr<Transfer>> active;  // network thread only
  bool stopping = false;
  std::atomic<std::size_t> activeCount{0};
  std::atomic<std::size_t> sentCount{0};
  std::string noProxy = NoProxyList();
  mutable std::mutex caMutex;
  std::shared_ptr<const ExtraCa> extraCa;
  std::thread thread;

  // The loop sleeps in one of two places: on the condition variable when nothing is active, or in
  // curl_multi_poll when transfers run. The caller need not know which, so both are signaled.
  void Wake() {
    wake.notify_one();
    if (multi) curl_multi_wakeup(multi);
  }

  void Complete(const std::shared_ptr<Transfer>& t) {
    // Must be written before the response is moved into the task state below.
    t->response.elapsedSeconds = std::chrono::duration<double>(Clock::now() - t->started).count();
    t->registration.Dispose();
    t->state->TrySetResult(std::move(t->response));
    // After the result: a zero count means every continuation is queued.
    activeCount.fetch_sub(1);
  }

  void CompleteWithError(const std::shared_ptr<Transfer>& t, HttpError error, std::string text) {
    t->response.error = error;
    t->response.errorText = std::move(text);
    Complete(t);
  }

  bool Configure(Transfer& t) {
    CURL* e = curl_easy_init();
    if (!e) return false;
    t.easy = e;
    const HttpRequest& r = t.request;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.maxRedirects > 0 ? 1L : 0L);
    // A negative limit would mean unlimited redirects to libcurl, hence the clamp to 0.
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, r.maxRedirects)));
    curl_easy_setopt(e, CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // This refuses a reply early when its announced size is too large; OnBody enforces the limit
    // for the bytes that actually arrive.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));
    if (r.timeoutSeconds > 0) {
      // A zero timeout means none to libcurl, so 0.0001 s, which is 0.1 ms, is raised to 1 ms. The
      // upper bound of 2,000,000,000 ms keeps the value inside a 32-bit long.
      const double ms = std::max(1.0, r.timeoutSeconds * 1000.0);
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::min(ms, 2.0e9)));
    }
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (t.extraCa) {
      // The shared cached store must not gain this transfer's certificates.
      curl_easy_setopt(e, CURLOPT_CA_CACHE_TIMEOUT, 0L);
      curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, &AddExtraCa);
      curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, const_cast<ExtraCa*>(t.extraCa.get()));
    }
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);

    const bool sendsBody = !r.body.empty() || r.method == HttpMethod::Post || r.method == HttpMethod::Put ||
                           r.method == HttpMethod::Patch;
    if (r.method == HttpMethod::Head) {
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (sendsBody) {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // The explicit size lets the body contain zero bytes. libcurl does not copy POSTFIELDS, so
      // the pointer reaches into request.body, which must not change while the transfer runs.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.empty() ? "" : reinterpret_cast<const char*>(r.body.data()));
    }
    if (r.method != HttpMethod::Get && r.method != HttpMethod::Post && r.method != HttpMethod::Head)
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, HttpMethodName(r.method));

    curl_slist* list = nullptr;
    auto add = [&list](const std::string& line) {
      if (curl_slist* next = curl_slist_append(list, line.c_str())) list = next;
    };
    for (const auto& [name, value] : r.headers) {
      if (name.empty() || name.find_first_of(":\r\n") != std::string::npos ||
          value.find_first_of("\r\n") != std::string::npos) {
        Log::Warning("Http: header \"" + name + "\" dropped from the request to " + r.url +
                     " (line breaks or ':' in it)");
        continue;
      }
      // "Name;" is how libcurl sends a header with an empty value.
      add(value.empty() ? name + ";" : name + ": " + value);
    }
    // A Content-Type in headers wins over the contentType field.
    if (!HasHeader(r.headers, "Content-Type")) {
      std::string contentType = r.ContentTypeHeader();
      if (!contentType.empty())
        add("Content-Type: " + contentType);
      else if (sendsBody)
        add("Content-Type:");  // no made-up form type
    }
    if (!HasHeader(r.headers, "Expect")) add("Expect:");  // no 100-continue round trip
    // libcurl does not copy the list; the Transfer keeps it and frees it after the handle.
    t.headerList = list;
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
    return true;
  }

  void Finish(const std::shared_ptr<Transfer>& t, CURLcode code) {
    HttpResponse& resp = t->response;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    char* effective = nullptr;
    curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective);
    if (effective) resp.effectiveUrl = effective;
    if (resp.effectiveUrl.starts_with("file:")) {
      // Files answer like a web server would, so callers need no special case.
      if (code == CURLE_OK && status == 0) status = 200;
      // A file that cannot be read becomes a completed 404 with error None, so IsErrorStatus is
      // true rather than HasResponse being false.
      if (code == CURLE_FILE_COULDNT_READ_FILE) {
        code = CURLE_OK;
        status = 404;
        resp.body.clear();
      }
    }
    resp.statusCode = static_cast<int>(status);
    resp.statusName = status != 0 ? HttpStatusName(static_cast<int>(status)) : std::string();
    if (code == CURLE_OK) {
      Complete(t);
      return;
    }
    HttpError error = MapError(code, *t);
    std::string text;
    if (error == HttpError::TooLarge)
      text = "The response body is larger than " + std::to_string(t->request.maxResponseBytes) + " bytes";
    else if (error == HttpError::Canceled)
      text = "The request was canceled";
    else
      text = t->errorBuffer[0] ? std::string(t->errorBuffer) : std::string(curl_easy_strerror(code));
    resp.body.clear();
    CompleteWithError(t, error, std::move(text));
  }

  void AddPending(std::vector<std::shared_ptr<Transfer>>& incoming) {
    for (auto& t : incoming) {
      if (t->canceled.load()) {
        CompleteWithError(t, HttpError::Canceled, "The request was canceled");
        continue;
      }
      // On failure the Transfer is in neither the map nor the multi handle, and its destructor
      // frees the easy handle.
      if (!Configure(*t) || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
        CompleteWithError(t, HttpError::Other, "Could not start the transfer");
        continue;
      }
      active.emplace(t->easy, t);
    }
    incoming.clear();
  }

  void DropCanceled() {
    for (auto it = active.begin(); it != active.end();) {
      if (it->second->canceled.load()) {
        // The copy keeps the Transfer alive past the erase; the handle leaves the multi handle
        // before it can be cleaned up.
        auto t = it->second;
        curl_multi_remove_handle(multi, t->easy);
        it = active.erase(it);
        t->response = HttpResponse();
        CompleteWithError(t, HttpError::Canceled, "The request was canceled");
      } else {
        ++it;
      }
    }
  }

  void ReadDone() {
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      // Read before the handle is removed, because the removal invalidates msg.
      const CURLcode code = msg->data.result;
      auto it = active.find(easy);
      if (it == active.end()) continue;
      auto t = it->second;
      active.erase(it);
      curl_multi_remove_handle(multi, easy);
      Finish(t, code);
    }
  }

  void Run() {
    std::vector<std::shared_ptr<Transfer>> incoming;
    while (true) {
      {
        std::unique_lock lock(mutex);
        // Blocks only while idle. With transfers active the loop just collects new work under the
        // lock and goes on to drive libcurl.
        if (active.empty()) wake.wait(lock, [this] { return stopping || !pending.empty(); });
        if (stopping) break;
        incoming.swap(pending);
      }
      AddPending(incoming);
      DropCanceled();
      int running = 0;
      curl_multi_perform(multi, &running);
      ReadDone();
      // Sleeps until socket activity, a wakeup or a libcurl timeout, for 200 ms at most.
      if (!active.empty()) curl_multi_poll(multi, nullptr, 0, 200, nullptr);
    }
    // Process exit: whatever is still running ends as canceled.
    {
      std::lock_guard lock(mutex);
      incoming.swap(pending);
    }
    for (auto& t : incoming) CompleteWithError(t, HttpError::Canceled, "The program is shutting down");
    for (auto& [easy, t] : active) {
      curl_multi_remove_handle(multi, easy);
      t->response = HttpResponse();
      CompleteWithError(t, HttpError::Canceled, "The program is shutting down");
    }
    active.clear();
  }
};

HttpTransferThread& HttpTransferThread::Instance() {
  static HttpTransferThread instance;
  return instance;
}

HttpTransferThread::HttpTransferThread() : m_Impl(std::make_unique<Impl>()) {
  // The main-thread queue must outlive this object: completing a task at exit
  // posts its continuations there.
  (void)MainThread::PendingCount();
  curl_global_init(CURL_GLOBAL_DEFAULT);
  m_Impl->multi = curl_multi_init();
  m_Impl->thread = std::thread([impl = m_Impl.get()] { impl->Run(); });
}

HttpTransferThread::~HttpTransferThread() {
  {
    // Set under the mutex so that the loop cannot miss it between testing the condition and going
    // to sleep.
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->stopping = true;
  }
  m_Impl->Wake();
  // The thread must be gone before multi is freed, since Run uses it to the end.
  if (m_Impl->thread.joinable()) m_Impl->thread.join();
  curl_multi_cleanup(m_Impl->multi);
}

void HttpTransferThread::Start(HttpRequest request, std::shared_ptr<ResultState> state) {
  auto t = std::make_shared<Transfer>();
  t->request = std::move(request);
  t->state = std::move(state);
  {
    std::lock_guard lock(m_Impl->caMutex);
    // The transfer keeps the CA set current at its start; a later change replaces the pointer and
    // leaves running transfers alone.
    t->extraCa = m_Impl->extraCa;
  }
  m_Impl->sentCount.fetch_add(1);
  m_Impl->activeCount.fetch_add(1);
  if (t->request.cancellation.IsCancellationRequested()) {
    m_Impl->CompleteWithError(t, HttpError::Canceled, "The request was canceled");
    return;
  }
  // A strong pointer in the callback would form a cycle, since the Transfer owns the registration.
  std::weak_ptr<Transfer> weak = t;
  Impl* impl = m_Impl.get();
  t->registration = t->request.cancellation.Register([weak, impl] {
    if (auto self = weak.lock()) {
      self->canceled.store(true);
      impl->Wake();
    }
  });
  {
    // Queued only after registration is set, because the network thread may complete the transfer,
    // and dispose of the registration, as soon as it is visible.
    std::lock_guard lock(m_Impl->mutex);
    m_Impl->pending.push_back(std::move(t));
  }
  m_Impl->Wake();
}

std::string HttpTransferThread::SetExtraTrustedCaFile(const std::string& pemPath) {
  // An empty path leaves ca null, which clears the setting below. The failure returns come before
  // extraCa is touched.
  std::shared_ptr<ExtraCa> ca;
  if (!pemPath.empty()) {
    std::ifstream in(pemPath, std::ios::binary);
    if (!in) return "cannot read the CA file " + pemPath;
    const std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ca = std::make_shared<ExtraCa>();
    ca->path = pemPath;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                  &BIO_free);
    while (bio) {
      X509* c = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
      if (!c) break;
      ca->certificates.push_back(c);
    }
    ERR_clear_error();  // the end of the file reads as an error
    if (ca->certificates.empty()) return "no PEM certificate in the CA file " + pemPath;
  }
  std::lock_guard lock(m_Impl->caMutex);
  m_Impl->extraCa = std::move(ca);
  return {};
}

std::string HttpTransferThread::ExtraTrustedCaFile() const {
  std::lock_guard lock(m_Impl->caMutex);
  return m_Impl->extraCa ? m_Impl->extraCa->path : std::string();
}

std::size_t HttpTransferThread::ActiveCount() const { return m_Impl->activeCount.load(); }
std::size_t HttpTransferThread::SentCount() const { return m_Impl->sentCount.load(); }

}  // namespace Engine::Net::Detail
