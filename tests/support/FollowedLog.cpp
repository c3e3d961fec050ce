/*
 * Turns a growing log file into complete lines that can be searched, counted and waited on.
 * Refresh alone reads the file; Find, Count and Tail look at the lines it has stored, so they see
 * nothing newer than its last call. WaitFor joins the two, refreshing and searching in turn, and
 * leaves moving the cursor to its caller.
 */
#include "support/FollowedLog.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace Testing {

void FollowedLog::Refresh() {
  std::ifstream in(m_Path, std::ios::binary);
  // A file that does not exist yet counts as one without new lines.
  if (!in) return;
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::size_t>(in.tellg());
  // A file written again from the start is read again from the start.
  if (size < m_Offset) {
    m_Offset = 0;
    m_Partial.clear();
    m_Lines.clear();
    m_Cursor = 0;
  }
  if (size == m_Offset) return;
  in.seekg(static_cast<std::streamoff>(m_Offset));
  std::string added(size - m_Offset, '\0');
  in.read(added.data(), static_cast<std::streamsize>(added.size()));
  // A read may bring less than asked for; the offset moves by what really came, so the rest is
  // read next time.
  added.resize(static_cast<std::size_t>(in.gcount()));
  m_Offset += added.size();
  m_Partial += added;
  std::size_t start = 0;
  for (std::size_t end = m_Partial.find('\n'); end != std::string::npos; end = m_Partial.find('\n', start)) {
    std::string line = m_Partial.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    m_Lines.push_back(std::move(line));
    start = end + 1;
  }
  // Only the unfinished end stays: "ab\ncd" stores "ab" and keeps "cd", and a later "e\n"
  // completes "cde".
  m_Partial.erase(0, start);
}

std::optional<FollowedLog::Found> FollowedLog::Find(const std::vector<std::string>& texts, std::size_t from) const {
  for (std::size_t i = from; i < m_Lines.size(); ++i)
    for (std::size_t t = 0; t < texts.size(); ++t)
      if (m_Lines[i].find(texts[t]) != std::string::npos) return Found{t, i, m_Lines[i]};
  return std::nullopt;
}

std::optional<FollowedLog::Found> FollowedLog::WaitFor(const std::vector<std::string>& texts, std::size_t from,
                                                       double seconds, const std::function<bool()>& alive) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // Whether the writer lives is asked before the read, so that the read
    // after its end sees all it wrote.
    const bool writing = !alive || alive();
    Refresh();
    if (auto found = Find(texts, from)) return found;
    // Checked after the search, so even a wait of 0 seconds reads once.
    if (!writing || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
}

int FollowedLog::Count(const std::string& text) const {
  int count = 0;
  for (const std::string& line : m_Lines)
    if (line.find(text) != std::string::npos) ++count;
  return count;
}

std::string FollowedLog::Tail(std::size_t count) const {
  std::string text;
  for (std::size_t i = m_Lines.size() > count ? m_Lines.size() - count : 0; i < m_Lines.size(); ++i)
    text += m_Lines[i] + "\n";
  if (!m_Partial.empty()) text += m_Partial + "\n";
  return text;
}

}  // namespace Testing
