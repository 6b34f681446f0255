#include "games/parameters.h"

#include <algorithm>

#include "common/text.h"

namespace orv {

namespace {
constexpr ParameterInfo kTable[] = {
#define ORV_PARAM(number, name, key, count, lo, hi, meaning) {number, #name, key, count, lo, hi, meaning},
#define ORV_VALUES(name, ...)
#include "games/parameter_list.inc"
#undef ORV_VALUES
#undef ORV_PARAM
};

// The listed values, one array per parameter that has them.
#define ORV_PARAM(number, name, key, count, lo, hi, meaning)
#define ORV_VALUES(name, ...) constexpr int k##name##Values[] = {__VA_ARGS__};
#include "games/parameter_list.inc"
#undef ORV_VALUES
#undef ORV_PARAM

struct ValueList {
  int number;
  std::span<const int> values;
};

constexpr ValueList kValueLists[] = {
#define ORV_PARAM(number, name, key, count, lo, hi, meaning)
#define ORV_VALUES(name, ...) {P::name, k##name##Values},
#include "games/parameter_list.inc"
#undef ORV_VALUES
#undef ORV_PARAM
};

// The listed values of the parameter whose entries hold `number`; empty when
// its whole range is allowed.
std::span<const int> ListedValues(const ParameterInfo& info) {
  for (const auto& list : kValueLists)
    if (list.number == info.number) return list.values;
  return {};
}

// Foundation base ranks 55-70, then tableau base ranks 135-174.
constexpr int kFoundationBaseFirst = P::FoundationBaseRank, kFoundationBaseCount = 16;
constexpr int kTableauBaseFirst = P::TableauBaseRank, kTableauBaseCount = 40;
}  // namespace

std::span<const ParameterInfo> ParameterTable() { return kTable; }

const ParameterInfo* FindParameter(int number) {
  for (const auto& info : kTable)
    if (number >= info.number && number < info.number + info.count) return &info;
  return nullptr;
}

const ParameterInfo* FindParameterByKey(std::string_view key) {
  auto it = std::find_if(std::begin(kTable), std::end(kTable), [&](const ParameterInfo& i) { return i.key == key; });
  return it == std::end(kTable) ? nullptr : &*it;
}

bool IsAllowedValue(int number, int value) {
  const ParameterInfo* info = FindParameter(number);
  if (!info) return true;
  if (value < info->min || value > info->max) return false;
  const auto listed = ListedValues(*info);
  return listed.empty() || std::find(listed.begin(), listed.end(), value) != listed.end();
}

std::string AllowedValuesText(int number) {
  const ParameterInfo* info = FindParameter(number);
  if (!info) return "any value";
  const auto listed = ListedValues(*info);
  if (listed.empty()) return std::to_string(info->min) + " to " + std::to_string(info->max);
  std::string text;
  for (size_t i = 0; i < listed.size(); ++i) {
    if (i > 0) text += i + 1 == listed.size() ? " or " : ", ";
    text += std::to_string(listed[i]);
  }
  return text;
}

std::string ParameterLabel(int number) {
  std::string label = IntToFixed(number, 4);
  const ParameterInfo* info = FindParameter(number);
  if (!info) return label;
  label += " " + std::string(info->key);
  if (info->count > 1) label += " of pile " + std::to_string(number - info->number + 1);
  return label;
}

std::optional<int> FirstValueNotAllowed(const GameParameters& params) {
  for (int n = 0; n < kParameterCount; ++n)
    if (!IsAllowedValue(n, params[n])) return n;
  return std::nullopt;
}

void PileRuleBackup::Save(const GameParameters& p) {
  for (int i = 0; i < kTableauBaseCount; ++i) values_[static_cast<size_t>(i)] = static_cast<std::int16_t>(p[kTableauBaseFirst + i]);
  for (int i = 0; i < kFoundationBaseCount; ++i)
    values_[static_cast<size_t>(kTableauBaseCount + i)] = static_cast<std::int16_t>(p[kFoundationBaseFirst + i]);
}

void PileRuleBackup::Restore(GameParameters& p) const {
  for (int i = 0; i < kTableauBaseCount; ++i) p.Set(kTableauBaseFirst + i, values_[static_cast<size_t>(i)]);
  for (int i = 0; i < kFoundationBaseCount; ++i) p.Set(kFoundationBaseFirst + i, values_[static_cast<size_t>(kTableauBaseCount + i)]);
}

}  // namespace orv
