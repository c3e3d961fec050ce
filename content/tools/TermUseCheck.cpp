/*
 * Reads C++ sources as plain text, collects their term-shaped constants and localisation calls,
 * and compares the values a call passes with the placeholders its text needs. AddSource, called
 * directly or through AddFolder, stores a file with its comments blanked and merges its constants
 * into a table shared by all files. Uses and Faults work from that store, so add the sources
 * first: a call may name a constant from a file added later.
 */
#include "content/tools/TermUseCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>

#include "content/tools/SourceTree.h"

namespace Vesko::ContentBuild {

namespace {

bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The code with its comments blanked (newlines kept, so lines still count);
// string and character literals are kept as they are.
std::string WithoutComments(const std::string& code) {
  // Characters are overwritten and never removed, so offsets and line numbers in the result match
  // the original.
  std::string out = code;
  size_t i = 0;
  while (i < out.size()) {
    const char c = out[i];
    // Literals are stepped over whole, so a double slash within a string does not start a comment.
    if (c == '"' || c == '\'') {
      // A raw string literal: R"delim( ... )delim".
      if (c == '"' && i > 0 && out[i - 1] == 'R') {
        const size_t open = out.find('(', i);
        if (open == std::string::npos) break;
        // For a literal opened by R"re( the closing text is )re", so quotes and brackets inside it
        // do not end it early.
        const std::string close = ")" + out.substr(i + 1, open - i - 1) + "\"";
        const size_t end = out.find(close, open);
        i = end == std::string::npos ? out.size() : end + close.size();
        continue;
      }
      for (++i; i < out.size() && out[i] != c; ++i)
        if (out[i] == '\\') ++i;
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
      continue;
    }
    if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
      // The search starts behind the opening pair, so its star cannot serve as the start of the
      // closing pair. A comment left open is blanked to the end of the text.
      const size_t end = out.find("*/", i + 2);
      const size_t stop = end == std::string::npos ? out.size() : end + 2;
      for (; i < stop; ++i)
        if (out[i] != '\n') out[i] = ' ';
      continue;
    }
    ++i;
  }
  return out;
}

// The top-level arguments of the call whose "(" is at open, each trimmed;
// empty when the call does not close.
std::vector<std::string> Arguments(const std::string& code, size_t open) {
  // The call's own bracket makes the depth 1, and only commas at that depth split: "(a, f(b, c))"
  // gives "a" and "f(b, c)". An empty "()" gives one empty string, not an empty list.
  std::vector<std::string> args;
  int depth = 0;
  size_t start = open + 1;
  for (size_t i = open; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"' || c == '\'') {
      for (++i; i < code.size() && code[i] != c; ++i)
        if (code[i] == '\\') ++i;
      continue;
    }
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') {
      if (--depth == 0) {
        args.push_back(code.substr(start, i - start));
        break;
      }
    }
    if (c == ',' && depth == 1) {
      args.push_back(code.substr(start, i - start));
      start = i + 1;
    }
  }
  for (std::string& a : args) {
    const auto first = a.find_first_not_of(" \t\r\n");
    const auto last = a.find_last_not_of(" \t\r\n");
    a = first == std::string::npos ? std::string() : a.substr(first, last - first + 1);
  }
  return args;
}

// The values of a braced list ("{a, f(b, c)}" has 2), or -1 when the
// argument is not one.
int BracedValues(const std::string& arg) {
  // -1 makes Uses leave the call out, while 0 still lets it be compared. The braces are swapped
  // for round brackets so that Arguments can split the list.
  if (arg.size() < 2 || arg.front() != '{' || arg.back() != '}') return -1;
  const std::string inner = "(" + arg.substr(1, arg.size() - 2) + ")";
  const std::vector<std::string> items = Arguments(inner, 0);
  if (items.size() == 1 && items.front().empty()) return 0;
  return static_cast<int>(items.size());
}

bool LooksLikeTerm(const std::string& s) {
  // At least one "/" is needed: "GeneralInGame/Text/Waiting" passes and "Waiting" does not. The
  // pattern lets spaces through after the first slash; the second test refuses them.
  static const std::regex term(R"([A-Za-z0-9_]+(/[A-Za-z0-9_ .\-]+)+)");
  return std::regex_match(s, term) && s.find(' ') == std::string::npos;
}

// A single plain string literal's contents, or nothing.
bool Literal(const std::string& arg, std::string& out) {
  if (arg.size() < 2 || arg.front() != '"' || arg.back() != '"') return false;
  out = arg.substr(1, arg.size() - 2);
  // The test for an inner quote refuses two literals side by side, which also begin and end with a
  // quote.
  return out.find('"') == std::string::npos && out.find('\\') == std::string::npos;
}

// The last name of a (qualified) identifier, or "" when the argument is none.
std::string LastName(const std::string& arg) {
  static const std::regex qualified(R"((?:[A-Za-z_]\w*::)*([A-Za-z_]\w*))");
  std::smatch m;
  return std::regex_match(arg, m, qualified) ? m[1].str() : std::string();
}

// Every "name = \"text\"" whose text has a term's shape.
std::map<std::string, std::set<std::string>> ConstantsOf(const std::string& code) {
  std::map<std::string, std::set<std::string>> found;
  for (size_t eq = code.find('='); eq != std::string::npos; eq = code.find('=', eq + 1)) {
    if (eq + 1 < code.size() && code[eq + 1] == '=') {  // "==" compares
      ++eq;
      continue;
    }
    size_t open = eq + 1;
    while (open < code.size() && (code[open] == ' ' || code[open] == '\t' || code[open] == '\n')) ++open;
    if (open >= code.size() || code[open] != '"') continue;
    const size_t close = code.find_first_of("\"\\\n", open + 1);
    if (close == std::string::npos || code[close] != '"') continue;
    // For "!=" or "+=" no word character stands before the "=", so the name comes out empty and
    // the match is dropped.
    size_t nameEnd = eq;
    while (nameEnd > 0 && (code[nameEnd - 1] == ' ' || code[nameEnd - 1] == '\t')) --nameEnd;
    size_t nameStart = nameEnd;
    while (nameStart > 0 && IsWord(code[nameStart - 1])) --nameStart;
    if (nameStart == nameEnd || std::isdigit(static_cast<unsigned char>(code[nameStart])) != 0) continue;
    const std::string text = code.substr(open + 1, close - open - 1);
    if (LooksLikeTerm(text)) found[code.substr(nameStart, nameEnd - nameStart)].insert(text);
  }
  return found;
}

}  // namespace

int TermUseCheck::Placeholders(const std::string& text) {
  int needed = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {  // "{{" is a brace
      ++i;
      continue;
    }
    size_t j = i + 1;
    int n = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) n = n * 10 + (text[j++] - '0');
    // "{1} shows {0}" needs 2 and "{2}" alone needs 3. "{0:x}" and "{0,5}" count like "{0}", while
    // "{name}" and an unclosed "{0" do not count.
    if (j > i + 1 && j < text.size() && (text[j] == '}' || text[j] == ':' || text[j] == ','))
      needed = std::max(needed, n + 1);
  }
  return needed;
}

void TermUseCheck::AddSource(const std::string& code, const std::string& fileName) {
  Source source{fileName, WithoutComments(code), {}};
  source.constants = ConstantsOf(source.code);
  for (auto& [name, terms] : source.constants) m_Constants[name].insert(terms.begin(), terms.end());
  m_Sources.push_back(std::move(source));
}

std::vector<TermUseCheck::Use> TermUseCheck::Uses() const {
  std::vector<Use> uses;
  for (const Source& source : m_Sources) {
    const std::string& code = source.code;
    const auto& local = source.constants;
    for (const std::string call : {"GetLocalization", "GetLocalizationWithParams"}) {
      for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + call.size())) {
        // Keeps out longer names that end in the call's name; the "(" test below keeps
        // GetLocalizationWithParams from also counting as GetLocalization.
        if (at > 0 && IsWord(code[at - 1])) continue;
        size_t open = at + call.size();
        while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
        if (open >= code.size() || code[open] != '(') continue;
        const std::vector<std::string> args = Arguments(code, open);
        if (args.empty() || args.front().empty()) continue;

        int values = 0;
        if (call == "GetLocalizationWithParams") {
          if (args.size() < 2) continue;
          values = BracedValues(args[1]);
          if (values < 0) continue;
        }
        std::set<std::string> terms;
        std::string literal;
        // A name with several texts in its own file yields one use for each of them; a name known
        // only from other files must have a single text there. A declaration's parameter, type and
        // name together, is neither a literal nor a name and yields no use.
        if (Literal(args.front(), literal)) {
          terms.insert(literal);
        } else if (const std::string name = LastName(args.front()); !name.empty()) {
          // A constant of the same file first; else one defined once elsewhere.
          if (auto it = local.find(name); it != local.end())
            terms = it->second;
          else if (auto all = m_Constants.find(name); all != m_Constants.end() && all->second.size() == 1)
            terms = all->second;
        }
        const int line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n'));
        for (const std::string& term : terms) uses.push_back({term, values, source.file, line});
      }
    }
  }
  return uses;
}

std::vector<std::string> TermUseCheck::Faults(const TextTable& texts) const {
  std::vector<std::string> faults;
  for (const Use& use : Uses()) {
    auto it = texts.Entries().find(use.term);
    // A term the table does not hold is passed over and gives no fault here.
    if (it == texts.Entries().end()) continue;
    const int needed = Placeholders(it->second.text);
    // For "{0} shows {1}" a call passing one value is a fault; one passing three is not.
    if (use.values < needed)
      faults.push_back(use.file + ":" + std::to_string(use.line) + ": " + use.term + " needs " +
                       std::to_string(needed) + " value(s), the call passes " + std::to_string(use.values));
  }
  return faults;
}

int TermUseCheck::AddFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  // With the error code, opening and stepping the walk do not throw: a folder that cannot be
  // opened ends the loop at once and the count is 0.
  std::error_code ec;
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(it->path());
  }
  // The order of a directory walk is unspecified; sorting keeps the faults in the same order from
  // run to run.
  std::sort(files.begin(), files.end());
  int read = 0;
  for (const fs::path& path : files) {
    std::string text;
    // A file that cannot be read is neither added nor counted, and the rest still are.
    if (!SourceTree::ReadFile(path.string(), text)) continue;
    AddSource(text, path.string());
    ++read;
  }
  return read;
}

}  // namespace Vesko::ContentBuild
