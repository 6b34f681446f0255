#include "cards/deal_number.h"

#include <string>

#include "common/text.h"

namespace orv {

DealDigits ParseDealNumber(std::string_view text) {
  std::string s = Trim(text);
  if (s.size() < kDealDigitCount) s.insert(0, kDealDigitCount - s.size(), '0');
  s = RightStr(s, kDealDigitCount);
  DealDigits d{};
  for (size_t i = 0; i < d.size(); ++i) d[i] = s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : 0;
  return d;
}

bool IsDealNumber(std::string_view text) {
  if (text.empty() || text.size() > kDealDigitCount) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace orv
