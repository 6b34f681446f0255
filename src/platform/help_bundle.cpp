#include "platform/help_bundle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "common/text.h"
#include "platform/files.h"
#include "platform/resource_module.h"

namespace orv {

namespace {

// Tags inside a run of words: "<b>Sp</b>ider" is one word. Every other tag
// ends a word.
constexpr std::array<std::string_view, 9> kInlineTags = {"a", "b", "i", "em", "strong", "span", "code", "kbd", "u"};
// Elements whose content is not read.
constexpr std::array<std::string_view, 4> kHiddenElements = {"head", "title", "style", "script"};

std::string TagName(std::string_view tag) {
  size_t i = tag.starts_with('/') ? 1 : 0;
  size_t end = i;
  while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end]))) ++end;
  return ToLowerAscii(tag.substr(i, end - i));
}

template <size_t N>
bool IsOneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void AppendUtf8(std::string& out, unsigned long code) {
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The entity starting at html[at] ("&amp;"), decoded into `out`; returns
// the characters it took, 0 when it is no entity we know (the "&" stays).
size_t DecodeEntity(std::string_view html, size_t at, std::string& out) {
  const size_t semicolon = html.find(';', at);
  if (semicolon == std::string_view::npos || semicolon - at > 10) return 0;
  const std::string_view name = html.substr(at + 1, semicolon - at - 1);
  static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
  for (const auto& [entity, text] : kNamed)
    if (name == entity) {
      out += text;
      return semicolon - at + 1;
    }
  if (name.size() < 2 || name[0] != '#') return 0;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty()) return 0;
  unsigned long code = 0;
  for (char c : digits) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : hex && std::isxdigit(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : -1;
    if (digit < 0) return 0;
    code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    if (code > 0x10FFFF) code = 0x110000;  // stays out of range, never overflows
  }
  AppendUtf8(out, code);
  return semicolon - at + 1;
}

std::string CollapseBlanks(std::string_view text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

bool ContainsNoCase(std::string_view lowerText, std::string_view text) {
  return lowerText.find(ToLowerAscii(text)) != std::string_view::npos;
}

std::vector<std::string> Words(std::string_view query) {
  std::vector<std::string> words;
  for (size_t i = 0; i < query.size();) {
    while (i < query.size() && std::isspace(static_cast<unsigned char>(query[i]))) ++i;
    size_t end = i;
    while (end < query.size() && !std::isspace(static_cast<unsigned char>(query[end]))) ++end;
    if (end > i) words.emplace_back(query.substr(i, end - i));
    i = end;
  }
  return words;
}

// One index line: "3018\tSpider".
bool ParseIndexLine(std::string_view line, HelpTopic& topic) {
  const size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return false;
  const auto number = ParseIntIn(line.substr(0, tab), 0, 99999);
  topic.title = Trim(line.substr(tab + 1));
  if (!number || topic.title.empty()) return false;
  topic.number = static_cast<int>(*number);
  return true;
}

}  // namespace

std::string HelpTopicEntryName(int topic) { return std::to_string(topic) + ".html"; }

std::string FormatHelpIndex(std::span<const HelpTopic> topics) {
  std::string out;
  for (const auto& topic : topics) out += std::to_string(topic.number) + "\t" + topic.title + "\n";
  return out;
}

std::string HtmlText(std::string_view html) {
  std::string out;
  for (size_t i = 0; i < html.size();) {
    if (html.substr(i).starts_with("<!--")) {
      const size_t end = html.find("-->", i + 4);
      i = end == std::string_view::npos ? html.size() : end + 3;
      out += ' ';
    } else if (html[i] == '<') {
      const size_t end = html.find('>', i);
      if (end == std::string_view::npos) break;
      const std::string_view tag = html.substr(i + 1, end - i - 1);
      const std::string name = TagName(tag);
      i = end + 1;
      if (!tag.starts_with('/') && IsOneOf(kHiddenElements, name)) {
        // Skips to the element's end tag, or to the end of a page that lacks it.
        const std::string close = "</" + name;
        const size_t closing = ToLowerAscii(html.substr(i)).find(close);
        const size_t closeEnd = closing == std::string::npos ? std::string_view::npos : html.find('>', i + closing);
        i = closeEnd == std::string_view::npos ? html.size() : closeEnd + 1;
      }
      if (!IsOneOf(kInlineTags, name)) out += ' ';
    } else if (html[i] == '&') {
      const size_t taken = DecodeEntity(html, i, out);
      if (taken == 0) out += '&';
      i += taken == 0 ? 1 : taken;
    } else {
      out += html[i++];
    }
  }
  return CollapseBlanks(out);
}

std::string DamagedHelpFileMessage(std::string_view path, std::string_view detail) {
  return "The help file " + std::string(path) + " is damaged: " + std::string(detail) + ".";
}

std::unique_ptr<HelpBundle> HelpBundle::Open(const std::string& path, std::string& error) {
  const auto module = ResourceModule::Open(path);
  if (!module) {
    error = CannotLoadModuleMessage(path);
    return nullptr;
  }
  const auto index = module->File(kHelpIndexEntry);
  if (!index) {
    error = DamagedHelpFileMessage(path, "its index cannot be read");
    return nullptr;
  }
  std::vector<HelpTopic> topics;
  std::set<int> seen;
  const auto lines = SplitLines(*index);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (Trim(lines[i]).empty()) continue;
    HelpTopic topic;
    if (!ParseIndexLine(lines[i], topic)) {
      error = DamagedHelpFileMessage(path, "line " + std::to_string(i + 1) + " of its index names no topic");
      return nullptr;
    }
    if (!seen.insert(topic.number).second) {
      error = DamagedHelpFileMessage(path, "topic " + std::to_string(topic.number) + " is listed twice");
      return nullptr;
    }
    auto html = module->File(HelpTopicEntryName(topic.number));
    if (!html) {
      error = DamagedHelpFileMessage(path, "topic " + std::to_string(topic.number) + " cannot be read");
      return nullptr;
    }
    topic.html = std::move(*html);
    topic.text = HtmlText(topic.html);
    topics.push_back(std::move(topic));
  }
  if (topics.empty()) {
    error = DamagedHelpFileMessage(path, "it holds no topics");
    return nullptr;
  }
  return std::unique_ptr<HelpBundle>(new HelpBundle(std::move(topics)));
}

const HelpTopic* HelpBundle::Find(int number) const {
  const auto it = std::find_if(topics_.begin(), topics_.end(), [&](const HelpTopic& t) { return t.number == number; });
  return it == topics_.end() ? nullptr : &*it;
}

std::vector<const HelpTopic*> HelpBundle::Search(std::string_view query) const {
  const auto words = Words(query);
  std::vector<const HelpTopic*> found;
  for (const auto& topic : topics_) {
    const std::string title = ToLowerAscii(topic.title);
    const std::string text = ToLowerAscii(topic.text);
    const bool all = std::all_of(words.begin(), words.end(), [&](const std::string& word) {
      return ContainsNoCase(title, word) || ContainsNoCase(text, word);
    });
    if (all) found.push_back(&topic);
  }
  return found;
}

}  // namespace orv
