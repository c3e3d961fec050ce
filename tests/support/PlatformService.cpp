/*
 * Runs the platform service under Node as a child process and sends HTTPS requests to it. The
 * constructor checks for the tools, has a certificate made, starts the service and learns its
 * address from the line it prints; m_Running is set only when all of that worked. A missing tool
 * ends in m_SkipReason, and a later failure in m_FailureReason. Request needs the address and
 * certificate file that a successful start leaves behind.
 */
#include "support/PlatformService.h"

#include <curl/curl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TestSupport.h"

namespace Testing {

namespace {

bool Executable(const std::string& path) { return !path.empty() && access(path.c_str(), X_OK) == 0; }

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && Executable(folder + "/" + program)) return true;
  }
  return false;
}

// libcurl calls this for each chunk of the body as it arrives. Returning any number other than the
// bytes received would make it abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

}  // namespace

std::string PlatformService::ServiceFolder() { return RoomServer::ServerFolder() + "/platform"; }

PlatformService::PlatformService(PlatformServiceOptions options) {
  const std::string node = RoomServer::NodePath();
  if (!Executable(node)) {
    m_SkipReason = "the platform service's Node runtime is not installed (" + node + "; run server/setup.sh)";
    return;
  }
  if (!OnPath("openssl")) {
    m_SkipReason = "openssl is not installed (the platform service's certificate is made with it)";
    return;
  }
  const std::string folder = NewTempSubdir("platform-service");
  m_DataFolder = folder + "/data";
  m_CaFile = folder + "/tls/cert.pem";
  const std::string makeCert = ServiceFolder() + "/make-cert.sh '" + folder + "/tls' > /dev/null 2>&1";
  const int made = std::system(makeCert.c_str());
  // The script's output is discarded, so failure shows only through its exit status or a
  // certificate that cannot be read.
  if (made != 0 || access(m_CaFile.c_str(), R_OK) != 0) {
    m_FailureReason = "make-cert.sh could not make the service's certificate";
    return;
  }
  // Port 0 lets the system pick a free port, so services running side by side do not collide. The
  // real port is read from the service's output below.
  std::vector<std::string> args = {node, "--no-warnings", ServiceFolder() + "/bin/start.js", "--host", "127.0.0.1",
                                    "--port", "0", "--mode", options.Mode, "--data", m_DataFolder,
                                    "--cert", m_CaFile, "--key", folder + "/tls/key.pem"};
  if (!options.Database.empty()) args.insert(args.end(), {"--database", options.Database});
  // The build's PNG renderings of the catalogue pictures, when it has made them.
  const std::string renderings = std::string(VESKO_TEST_COMPILE_DIR) + "/platform-pictures";
  if (access(renderings.c_str(), R_OK) == 0) args.insert(args.end(), {"--pictures", renderings});
  // Set before the start, because the failure message below already calls Log().
  m_LogPath = folder + "/platform-service.log";
  std::string error;
  if (!m_Process.Start(args, {}, m_LogPath, error)) {
    m_FailureReason = error;
    return;
  }
  const std::string marker = "platform-service listening on ";
  const std::optional<std::string> url = m_Process.WaitForLineAfter(marker, options.StartLimit);
  if (!url) {
    m_FailureReason = "the platform service did not start:\n" + m_Process.Output() + Log();
    m_Process.Stop();
    return;
  }
  m_Url = *url;
  const std::string output = m_Process.Output();
  const auto colon = m_Url.rfind(':');
  if (colon != std::string::npos) m_Port = std::atoi(m_Url.c_str() + colon + 1);
  // rfind from position 0 tests for a prefix. An address without a port fails as well: its last
  // colon is followed by "//", which atoi turns into 0.
  if (m_Url.rfind("https://", 0) != 0 || m_Port <= 0) {
    m_FailureReason = "the platform service printed no usable address: " + output;
    m_Process.Stop();
    return;
  }
  m_Running = true;
}

PlatformService::~PlatformService() { Stop(); }

// The address and log path are kept, so Log() can still be read after the service has stopped.
void PlatformService::Stop() {
  m_Process.Stop();
  m_Running = false;
}

std::string PlatformService::Log() const {
  // A log that cannot be opened gives an empty string.
  std::ifstream in(m_LogPath);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reply.error is set when the transfer itself fails. An HTTP error such as 404 is still a
// completed transfer, so it arrives in status with its body and error is not set.
PlatformService::Reply PlatformService::Request(const std::string& method, const std::string& path,
                                                const std::string& body) const {
  Reply reply;
  CURL* curl = curl_easy_init();
  if (!curl) {
    reply.error = "curl_easy_init failed";
    return reply;
  }
  const std::string url = m_Url + path;
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_CAINFO, m_CaFile.c_str());
  // Clearing the certificate folder leaves the file above as the source of accepted certificates,
  // apart from the system's own folder.
  curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 15L);
  // Keeps libcurl from using signals for its timeouts, which matters in a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  if (method != "GET") {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    // The explicit size lets a body contain zero bytes. libcurl does not copy the data, so body
    // must live until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  } else {
    reply.error = curl_easy_strerror(code);
  }
  // The list must outlive curl_easy_perform, since the handle only refers to it.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return reply;
}

}  // namespace Testing
