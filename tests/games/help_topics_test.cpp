#include "games/help_topics.h"

#include <optional>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(HelpTopics, CatalogueGamesHaveARulesTopicCustomGamesNone) {
  struct Case {
    int game;
    std::optional<int> topic;
  };
  const Case cases[] = {
      {18, 3018}, {0, 3000}, {7999, 10999},  // catalogue games
      {8000, std::nullopt}, {8001, std::nullopt},  // custom games
      {-1, std::nullopt},  // no game is current
  };
  for (const auto& c : cases) EXPECT_EQ(RulesTopic(c.game), c.topic) << c.game;
}

}  // namespace
}  // namespace orv
