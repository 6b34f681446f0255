#include "family_codes.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace orv::test {

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Blanks text[from, to) except its newlines.
void Blank(std::string& text, size_t from, size_t to) {
  for (size_t i = from; i < to && i < text.size(); ++i)
    if (text[i] != '\n') text[i] = ' ';
}

// The end of a quoted literal opened at `open` (one past its closing quote).
size_t LiteralEnd(const std::string& text, size_t open, char quote) {
  size_t i = open + 1;
  while (i < text.size() && text[i] != quote && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
  return std::min(i + 1, text.size());
}

size_t LineOf(const std::string& text, size_t offset) {
  return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

std::string Squeezed(std::string s) {
  std::string out;
  for (char c : s) {
    if (std::isspace(static_cast<unsigned char>(c)) != 0) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The names that hold the family code in this file: variables initialised
// from the parameter, and int parameters or variables named for it.
std::set<std::string> FamilyNames(const std::string& code) {
  static const std::regex kFromParameter(
      R"re(\b(?:int|auto|short|std::int16_t)\s+(\w+)\s*=\s*(?:[\w.]+(?:->|\.))*\w+\s*[\[(]\s*P::Family\s*[\])]\s*;)re");
  static const std::regex kNamed(R"re(\bint\s+(\w*[Ff]amily\w*)\s*[,)=;:])re");
  std::set<std::string> names;
  for (const std::regex* r : {&kFromParameter, &kNamed})
    for (std::sregex_iterator it(code.begin(), code.end(), *r), end; it != end; ++it) names.insert((*it)[1].str());
  return names;
}

using Hits = std::vector<std::pair<size_t, std::string>>;  // offset, the use as written

// The switches whose condition is the family code.
void SwitchesOnFamily(const std::string& code, const std::regex& name, Hits& hits) {
  static const std::regex kSwitch(R"re(\bswitch\s*\()re");
  for (std::sregex_iterator it(code.begin(), code.end(), kSwitch), end; it != end; ++it) {
    const size_t open = static_cast<size_t>(it->position()) + static_cast<size_t>(it->length()) - 1;
    int depth = 0;
    size_t close = open;
    for (; close < code.size(); ++close) {
      depth += code[close] == '(' ? 1 : code[close] == ')' ? -1 : 0;
      if (depth == 0) break;
    }
    const std::string condition = code.substr(open + 1, close - open - 1);
    if (condition.find("P::Family") != std::string::npos || std::regex_search(condition, name))
      hits.emplace_back(static_cast<size_t>(it->position()), "switch (" + Squeezed(condition) + ")");
  }
}

}  // namespace

std::string CodeOnly(std::string_view view) {
  std::string text(view);
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '/' && next == '/') {
      const size_t end = text.find('\n', i);
      const size_t to = end == std::string::npos ? text.size() : end;
      Blank(text, i, to);
      i = to;
    } else if (c == '/' && next == '*') {
      const size_t end = text.find("*/", i + 2);
      const size_t to = end == std::string::npos ? text.size() : end + 2;
      Blank(text, i, to);
      i = to;
    } else if (c == '"' && i > 0 && text[i - 1] == 'R' &&
               (i < 2 || !IsWordChar(text[i - 2]) || std::string_view("8LuU").find(text[i - 2]) != std::string_view::npos)) {
      // R"delimiter( ... )delimiter"
      const size_t paren = text.find('(', i);
      const std::string closing = ")" + text.substr(i + 1, paren == std::string::npos ? 0 : paren - i - 1) + "\"";
      const size_t end = paren == std::string::npos ? std::string::npos : text.find(closing, paren);
      const size_t to = end == std::string::npos ? text.size() : end + closing.size();
      Blank(text, i, to);
      i = to;
    } else if (c == '"') {
      const size_t to = LiteralEnd(text, i, '"');
      Blank(text, i, to);
      i = to;
    } else if (c == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(text[i - 1])))) {
      i = LiteralEnd(text, i, '\'');  // a character literal stays; a digit separator is no literal
    } else {
      ++i;
    }
  }
  return text;
}

std::vector<std::string> BareFamilyNumbers(std::string_view file, std::string_view text) {
  const std::string code = CodeOnly(text);
  // The family code as an operand: the parameter read, or a name holding it
  // (not a member of something else, not called or indexed).
  std::string names;
  for (const std::string& n : FamilyNames(code)) names += (names.empty() ? "" : "|") + n;
  const std::string access = R"re((?:[\w.]+(?:->|\.))*\w+\s*[\[(]\s*P::Family\s*[\])])re";
  const std::string holder = names.empty() ? "(?!)" : "(?:" + names + ")(?![\\w.(\\[]|->|::)";
  // A number or character literal, or a named constant standing in for one.
  const std::string literal = R"re((?:(?:-\s*)?(?:\d[\w']*|'(?:\\.|[^'\\])+')|(?:\w+::)*k[A-Z]\w*\b(?!\s*[(.])))re";
  const std::string op = R"re((?:==|!=|<=|>=|<(?![<=])|>(?![>=])))re";
  const std::regex left("(?:" + access + "|(?:^|[^\\w.:>])" + holder + ")\\s*" + op + "\\s*" + literal);
  const std::regex right("(?:^|[^\\w.'])" + literal + "\\s*" + op + "\\s*(?:" + access + "|" + holder + ")");
  const std::regex set("(?:" + access + "|(?:^|[^\\w.:>])" + holder + ")\\s*,\\s*\\{|\\}\\s*,\\s*(?:" + access + "|" +
                       holder + ")");
  const std::regex name("(?:^|[^\\w.:>])" + holder);

  Hits hits;
  for (const std::regex* r : {&left, &right, &set})
    for (std::sregex_iterator it(code.begin(), code.end(), *r), end; it != end; ++it) {
      std::string found = it->str();
      size_t at = static_cast<size_t>(it->position());
      // The boundary character the pattern consumed is not part of the use.
      while (!found.empty() && !IsWordChar(found.front()) && found.front() != '\'' && found.front() != '-' &&
             found.front() != '}') {
        found.erase(0, 1);
        ++at;
      }
      hits.emplace_back(at, Squeezed(found));
    }
  SwitchesOnFamily(code, name, hits);
  std::sort(hits.begin(), hits.end());
  std::vector<std::string> messages;
  for (const auto& [at, use] : hits)
    messages.push_back(std::string(file) + ":" + std::to_string(LineOf(code, at)) + ": " + use);
  return messages;
}

std::vector<std::string> BareFamilyNumbersUnder(const fs::path& root, std::string_view label,
                                                const std::vector<std::string>& allowed) {
  std::vector<std::string> found;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".inc")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const std::string relative = path.lexically_relative(root).generic_string();
    if (std::find(allowed.begin(), allowed.end(), relative) != allowed.end()) continue;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (std::string& m : BareFamilyNumbers(std::string(label) + relative, text.str())) found.push_back(std::move(m));
  }
  return found;
}

}  // namespace orv::test
