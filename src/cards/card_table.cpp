#include "cards/card_table.h"

#include <algorithm>
#include <optional>

namespace orv {

namespace {
// A code fits the three characters of a place: -99 to 999.
bool FitsCode(int n) { return n >= -99 && n <= 999; }

// The 0-based offset of the first whole code equal to `code`, from the bottom.
std::optional<size_t> FindCode(std::string_view pile, std::string_view code) {
  for (size_t pos = 0; pos + 3 <= pile.size(); pos += 3)
    if (pile.substr(pos, 3) == code) return pos;
  return std::nullopt;
}

// The cards of a pile string in order; gaps and damaged codes are no cards.
template <typename Fn>
void ForEachCard(std::string_view pile, Fn&& fn) {
  for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3)
    if (const int n = CardAt(pile, pos); IsCard(n)) fn(n);
}

// The flag the i-th card (0-based from the bottom) of `count` gets, if any.
std::optional<std::string_view> FlagFor(int mode, std::string_view flag, int i, int count) {
  switch (mode) {
    case -1: return i % 2 == 0 ? "1" : "0";
    case -2: return i % 2 == 0 ? "0" : "1";
    case -3: return i == 0 ? "1" : "0";
    default: break;
  }
  if (mode >= 1 && i >= count - mode) return flag;
  return std::nullopt;
}

// Each pile has a slot: the stock row 0-2, foundations 3-18, tableau piles
// 19-58, reserves 59-70.
constexpr int kFoundationSlot = kStockPiles;
constexpr int kTableauSlot = kFoundationSlot + kFoundationPiles;
constexpr int kReserveSlot = kTableauSlot + kTableauPiles;

int SlotOf(PileRef ref) {
  switch (ref.group) {
    case PileGroup::Stock: return ref.index;
    case PileGroup::Foundation: return kFoundationSlot + ref.index;
    case PileGroup::Tableau: return kTableauSlot + ref.index;
    case PileGroup::Reserve: return kReserveSlot + ref.index;
    case PileGroup::None: break;
  }
  return -1;
}

PileRef RefOfSlot(int slot) {
  if (slot < kFoundationSlot) return {PileGroup::Stock, slot};
  if (slot < kTableauSlot) return {PileGroup::Foundation, slot - kFoundationSlot};
  if (slot < kReserveSlot) return {PileGroup::Tableau, slot - kTableauSlot};
  return {PileGroup::Reserve, slot - kReserveSlot};
}

const std::string kNoPile;

// Where a removal found the card, by the group of its pile.
Location LocationOf(PileRef ref) {
  switch (ref.group) {
    case PileGroup::Stock: return ref.index == 0 ? kInStock : ref.index == 1 ? kInWaste : kInSecondWaste;
    case PileGroup::Foundation: return kInFoundation;
    case PileGroup::Tableau: return kInTableau;
    case PileGroup::Reserve: return kInReserve;
    case PileGroup::None: break;
  }
  return kNowhere;
}
}  // namespace

CardTable& CardTable::operator=(const CardTable& other) {
  cards_ = other.cards_;
  piles_ = other.piles_;
  slot_ = other.slot_;
  copies_ = other.copies_;
  return *this;
}

std::string* CardTable::Mutable(PileRef ref) { return const_cast<std::string*>(Pile(ref)); }

const std::string* CardTable::Pile(PileRef ref) const {
  if (ref.index < 0 || ref.index >= PileCount(ref.group)) return nullptr;
  const auto i = static_cast<size_t>(ref.index);
  switch (ref.group) {
    case PileGroup::Stock: return &piles_.stock[i];
    case PileGroup::Foundation: return &piles_.foundations[i];
    case PileGroup::Tableau: return &piles_.tableau[i];
    case PileGroup::Reserve: return &piles_.reserves[i];
    case PileGroup::None: break;
  }
  return nullptr;
}

const std::string* CardTable::Pile(std::string_view name) const { return Pile(ParsePileName(name)); }

const std::string& CardTable::At(PileRef ref) const {
  const std::string* pile = Pile(ref);
  return pile != nullptr ? *pile : kNoPile;
}

void CardTable::SetPile(PileRef ref, std::string text) {
  EditPile(ref, [&](std::string& pile) { pile = std::move(text); });
}

void CardTable::SetPiles(const PileLists& piles) {
  piles_ = piles;
  Reindex();
}

void CardTable::SwapPiles(PileRef a, PileRef b) {
  std::string* first = Mutable(a);
  std::string* second = Mutable(b);
  if (first == nullptr || second == nullptr || first == second) return;
  Unindex(a, *first);
  Unindex(b, *second);
  first->swap(*second);
  Index(a, *first);
  Index(b, *second);
}

void CardTable::ClearPiles() {
  piles_ = PileLists{};
  Reindex();
}

void CardTable::Index(PileRef ref, std::string_view pile) {
  const int slot = SlotOf(ref);
  ForEachCard(pile, [&](int card) {
    const auto c = static_cast<size_t>(card);
    if (copies_[c] < 255) ++copies_[c];
    slot_[c] = static_cast<std::int8_t>(copies_[c] == 1 ? slot : -1);
  });
}

void CardTable::Unindex(PileRef ref, std::string_view pile) {
  const int slot = SlotOf(ref);
  ForEachCard(pile, [&](int card) {
    const auto c = static_cast<size_t>(card);
    if (copies_[c] > 0) --copies_[c];
    // The copy left over may lie anywhere: a scan finds it.
    if (copies_[c] != 0 || slot_[c] != slot) slot_[c] = -1;
  });
}

void CardTable::Reindex() {
  copies_.fill(0);
  slot_.fill(-1);
  for (int g = 0; g < 4; ++g) {
    const PileGroup group = std::array{PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau,
                                       PileGroup::Reserve}[static_cast<size_t>(g)];
    for (int i = 0; i < PileCount(group); ++i) Index({group, i}, At({group, i}));
  }
}

CardPosition CardTable::Scan(int card) const {
  const std::string code = CardCode(card);
  const auto at = [&](PileRef ref) -> std::optional<CardPosition> {
    if (const auto pos = FindCode(At(ref), code)) return CardPosition{ref, *pos / 3};
    return std::nullopt;
  };
  for (int k = 0; k < 2; ++k)
    if (auto s = at({PileGroup::Stock, k})) return *s;
  for (PileGroup group : {PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve})
    for (int k = 0; k < PileCount(group); ++k)
      if (auto s = at({group, k})) return *s;
  return {};  // the second waste counts as nowhere
}

CardPosition CardTable::Find(int card) const {
  if (!IsCard(card)) return {};
  const auto c = static_cast<size_t>(card);
  if (copies_[c] == 0) return {};
  if (copies_[c] != 1 || slot_[c] < 0) return Scan(card);
  const PileRef ref = RefOfSlot(slot_[c]);
  if (ref.group == PileGroup::Stock && ref.index == 2) return {};
  // The card's code, written in place: the look-up runs on every lift.
  const char code[3] = {static_cast<char>('0' + card / 100), static_cast<char>('0' + card / 10 % 10),
                        static_cast<char>('0' + card % 10)};
  const auto pos = FindCode(At(ref), std::string_view(code, 3));
  return pos ? CardPosition{ref, *pos / 3} : CardPosition{};
}

int CardTable::InPlay(PileGroup group) const {
  switch (group) {
    case PileGroup::Stock: return kStockPiles;
    case PileGroup::Foundation: return std::clamp(params_[P::FoundationCount], 0, kFoundationPiles);
    case PileGroup::Tableau: return std::clamp(params_[P::TableauCount], 0, kTableauPiles);
    case PileGroup::Reserve: return std::clamp(params_[P::ReserveCount], 0, kReservePiles);
    case PileGroup::None: break;
  }
  return 0;
}

int CardTable::TopCard(std::string_view name) const {
  const PileRef ref = ParsePileName(name);
  // The second waste's top is never offered as a card.
  if (ref.group == PileGroup::Stock && ref.index == 2) return 0;
  const std::string* pile = Pile(ref);
  return pile == nullptr ? 0 : TopOf(*pile);
}

bool CardTable::IsTopOfTableau(int card) const {
  if (!IsCard(card)) return false;  // an empty pile has no top to match the gap code
  for (int i = 0; i < InPlay(PileGroup::Tableau); ++i)
    if (TopOf(piles_.tableau[static_cast<size_t>(i)]) == card) return true;
  return false;
}

void CardTable::AppendCardCode(PileGroup group, int index, int card, std::string_view faceFlag) {
  const PileRef ref{group, index};
  if (Pile(ref) == nullptr || !FitsCode(card)) return;
  EditPile(ref, [&](std::string& pile) { pile += CardCode(card); });
  if (card != 0 && !faceFlag.empty()) cards_.SetFaceFlag(card, faceFlag);
}

void CardTable::AddCardToPile(std::string_view name, int card, std::string_view faceFlag) {
  const PileRef ref = ParsePileName(name);
  const bool accepted = ref.group == PileGroup::Tableau || ref.group == PileGroup::Foundation ||
                        ref.group == PileGroup::Reserve || (ref.group == PileGroup::Stock && ref.index == 1);
  if (accepted) AppendCardCode(ref.group, ref.index, card, {});
  if (!faceFlag.empty()) cards_.SetFaceFlag(card, faceFlag);
}

bool CardTable::PutInGap(PileRef ref, size_t place, int card, std::string_view faceFlag) {
  const std::string* pile = Pile(ref);
  if (pile == nullptr || !IsCard(card) || place >= CodeCount(*pile)) return false;
  if (std::string_view(*pile).substr(3 * place, 3) != kGapCode) return false;
  EditPile(ref, [&](std::string& text) { text.replace(3 * place, 3, CardCode(card)); });
  if (!faceFlag.empty()) cards_.SetFaceFlag(card, faceFlag);
  return true;
}

Location CardTable::RemoveCard(int card) { return Remove(card, RemoveMode::Delete); }
Location CardTable::LeaveGap(int card) { return Remove(card, RemoveMode::Gap); }
Location CardTable::RemoveCardClosingGap(int card) { return Remove(card, RemoveMode::DeleteWithGapBelow); }

bool CardTable::RemoveFrom(PileRef ref, std::string_view code, RemoveMode mode) {
  const auto found = FindCode(At(ref), code);
  if (!found) return false;
  const size_t pos = *found;
  EditPile(ref, [&](std::string& pile) {
    if (mode == RemoveMode::Gap) {
      pile.replace(pos, 3, kGapCode);
      return;
    }
    pile.erase(pos, 3);
    // Only a code that really lay below the card closes up; the bottom card
    // has none, and the code now at the bottom lay above it.
    if (mode == RemoveMode::DeleteWithGapBelow && pos >= 3 && std::string_view(pile).substr(pos - 3, 3) == kGapCode)
      pile.erase(pos - 3, 3);
  });
  return true;
}

Location CardTable::Remove(int card, RemoveMode mode) {
  if (!IsCard(card)) return kNowhere;  // the gap code is not a card to take
  const std::string code = CardCode(card);
  const auto c = static_cast<size_t>(card);
  if (copies_[c] == 0) return kNowhere;
  if (copies_[c] == 1 && slot_[c] >= 0) {
    // The one copy: only where the search below would have looked.
    const PileRef ref = RefOfSlot(slot_[c]);
    if (ref.group == PileGroup::Tableau && ref.index >= InPlay(PileGroup::Tableau)) return kNowhere;
    return RemoveFrom(ref, code, mode) ? LocationOf(ref) : kNowhere;
  }
  auto take = [&](PileRef ref) { return RemoveFrom(ref, code, mode); };
  if (take({PileGroup::Stock, 1})) return kInWaste;
  for (int i = 0; i < InPlay(PileGroup::Tableau); ++i)
    if (take({PileGroup::Tableau, i})) return kInTableau;
  for (int i = 0; i < kFoundationPiles; ++i)
    if (take({PileGroup::Foundation, i})) return kInFoundation;
  if (take({PileGroup::Stock, 0})) return kInStock;
  if (take({PileGroup::Stock, 2})) return kInSecondWaste;
  for (int i = 0; i < kReservePiles; ++i)
    if (take({PileGroup::Reserve, i})) return kInReserve;
  return kNowhere;
}

void CardTable::SetFaceFlags(std::string_view pile, int mode, std::string_view flag) {
  int count = 0;
  ForEachCard(pile, [&](int) { ++count; });
  int i = 0;
  ForEachCard(pile, [&](int card) {
    if (const auto f = FlagFor(mode, flag, i++, count)) cards_.SetFaceFlag(card, *f);
  });
}

}  // namespace orv
