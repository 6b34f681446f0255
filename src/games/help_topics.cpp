#include "games/help_topics.h"

#include "games/catalogue.h"

namespace orv {

std::optional<int> RulesTopic(int gameNumber) {
  if (gameNumber < 0 || gameNumber >= kFirstCustomGame) return std::nullopt;
  return kFirstRulesTopic + gameNumber;
}

}  // namespace orv
