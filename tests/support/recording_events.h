// Events for tests: records what the rules told, in order.
#pragma once

#include <string>
#include <vector>

#include "cards/events.h"

namespace orv {

class RecordingEvents : public Events {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> sounds;
  std::vector<PileRef> changedPiles;
  int tableChanges = 0;
  struct Flight {
    int card;
    PileRef from, to;
    bool operator==(const Flight&) const = default;
  };
  std::vector<Flight> flights;

  void Message(std::string_view text) override { messages.emplace_back(text); }
  void Sound(std::string_view name, SrField) override { sounds.emplace_back(name); }
  void PileChanged(PileRef pile) override { changedPiles.push_back(pile); }
  void TableChanged() override { ++tableChanges; }
  void CardFlown(int card, PileRef from, PileRef to) override { flights.push_back({card, from, to}); }
};

}  // namespace orv
