#include "play/pointer_play.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cards/card_places.h"
#include "play/game_life.h"

namespace orv {

namespace {

constexpr int kShadowLift = 9 - 2;  // a shadowed picture rises up and left by this much
constexpr int kReserveAnyCard = -11;  // reserve rule: a card is taken with everything above it

// How much of a card's box at (left, top) the picture covers.
long Overlap(const CarriedRect& picture, int left, int top, const TableGeometry& geometry) {
  const int w = std::min(picture.right, left + geometry.cardWidth) - std::max(picture.left, left);
  const int h = std::min(picture.bottom, top + geometry.cardHeight) - std::max(picture.top, top);
  return w > 0 && h > 0 ? static_cast<long>(w) * h : 0;
}

}  // namespace

Hit PointerPlay::HitAt(int x, int y, bool includeEmpty) const {
  // The layout's places are scrolled; the window's points are not.
  return HitTest(engine_.game, engine_.geometry, x, y + engine_.geometry.scrollY, includeEmpty);
}

bool PointerPlay::OverStock(int x, int y) const { return ParsePileName(HitAt(x, y, true).pile) == kStockPile; }

CarriedRect PointerPlay::CarriedOnTable() const {
  CarriedRect onTable = dragRect_;
  onTable.top += engine_.geometry.scrollY;
  onTable.bottom += engine_.geometry.scrollY;
  return onTable;
}

void PointerPlay::Tell(const IntentVerdict& verdict, const Hit& hit) {
  if (verdict.beep && !(verdict.mayPeek && Peek(hit))) engine_.host.Beep();
  if (!verdict.notice.empty()) engine_.events.Message(verdict.notice);
}

bool PointerPlay::PointerDown(PointerButton button, bool ctrl, int x, int y) {
  if (!engine_.play.inProgress || held_) return false;
  dragMoved_ = false;
  if (doubleClickHandled_) {
    doubleClickHandled_ = false;
    return false;
  }
  ClockTick(engine_);
  pressX_ = x;
  pressY_ = y;
  return Press(button, ctrl, HitAt(x, y, false));
}

bool PointerPlay::Press(PointerButton button, bool ctrl, const Hit& hit) {
  // Ctrl and the right button on the bare table: nothing to peek at.
  if (button == PointerButton::Right && ctrl && hit.pile.empty()) return false;
  Intent press = Intent::Press(ParsePileName(hit.pile), hit.card, button, ctrl);
  press.pressOnly = true;  // the release comes on its own
  if (const std::optional<Lift> lift = PressPicksUp(engine_, press)) {
    Hit at = hit;
    at.card = lift->card;  // an Accordion pile is carried by its top card
    return PickUp(at, *lift);
  }
  const IntentResult r = ApplyIntent(engine_, press);
  if (!r.verdict.ok) Tell(r.verdict, hit);
  return r.moved;
}

bool PointerPlay::PickUp(const Hit& hit, const Lift& lift) {
  const Game& g = engine_.game;
  held_ = lift;
  const TableGeometry& geometry = engine_.geometry;
  const int left = hit.left;
  const int top = hit.top - geometry.scrollY;
  int height = geometry.cardHeight;
  if (!lift.single && lift.from.group == PileGroup::Tableau) {
    const CardPlaces places(g.table, geometry, g.params, engine_.session);
    height = places.PileBottom(PileName(lift.from)) - hit.top;
  }
  const bool anyCard = lift.from.group == PileGroup::Reserve && g.params[P::ReservePickUpRule] == kReserveAnyCard;
  const bool shadowed = engine_.session.IsNotNo(sr::CardsShadowed) && !anyCard;
  const int rise = shadowed ? kShadowLift : 0;
  grabX_ = pressX_ - left + rise;
  grabY_ = pressY_ - top + rise;
  dragRect_ = {left - rise, top - rise, left - rise + geometry.cardWidth, top - rise + height};
  engine_.view->PickUp(hit.card, hit.pile, dragRect_.left, dragRect_.top, shadowed);
  if (shadowed) engine_.events.Sound("card_up", sr::SoundsCardUp);
  return false;
}

bool PointerPlay::Peek(const Hit& hit) {
  if (hit.card <= 0 || engine_.game.table.IsFaceDown(hit.card) || !engine_.session.IsYes(sr::ShowPartialHiddenCard))
    return false;
  engine_.view->ShowPeek(hit.card, hit.left, hit.top - engine_.geometry.scrollY);
  peekShown_ = true;
  return true;
}

void PointerPlay::PointerMove(int x, int y) {
  Game& g = engine_.game;
  if (!held_) {
    if (!g.state.stockPressed) return;
    // Leaving the pressed pile lets it go without dealing.
    const PileRef pressed = g.params[P::HasStock] == 1 ? kStockPile : kWastePile;
    const int slot = pressed.index;
    const TableGeometry& geometry = engine_.geometry;
    const int left = geometry.stockX[static_cast<size_t>(slot)];
    const int top = geometry.stockY[static_cast<size_t>(slot)] - geometry.scrollY;
    if (x < left || x > left + geometry.cardWidth || y < top || y > top + geometry.cardHeight) {
      g.state.stockPressed = false;
      engine_.events.PileChanged(pressed);
    }
    return;
  }
  dragMoved_ = true;
  const int width = dragRect_.right - dragRect_.left;
  const int height = dragRect_.bottom - dragRect_.top;
  dragRect_ = {x - grabX_, y - grabY_, x - grabX_ + width, y - grabY_ + height};
  engine_.view->MoveCarried(dragRect_.left, dragRect_.top);
}

bool PointerPlay::PointerUp(int x, int y) {
  bool moved = false;
  if (engine_.game.state.stockPressed)
    moved = ApplyIntent(engine_, Intent::StockRelease(OverStock(x, y) ? kStockPile : PileRef{})).moved;
  if (held_) {
    const Lift lift = *held_;
    const bool placed = dragMoved_ && Drop(lift);
    if (!placed) ReturnCard();
    held_.reset();
    if (placed) {
      moved = true;
    } else if (!dragMoved_) {
      // Let go where it was: a click on the card.
      const IntentResult r = ApplyIntent(engine_, Intent::Press(lift.from, lift.card));
      if (!r.verdict.ok) Tell(r.verdict, Hit{PileName(lift.from), lift.card});
      moved = r.moved || moved;
    }
  }
  if (peekShown_) {
    engine_.view->HidePeek();
    peekShown_ = false;
  }
  return moved;
}

bool PointerPlay::Drop(const Lift& lift) {
  const Game& g = engine_.game;
  if (DropsIntoPlaces(g)) return DropInPlace(lift);
  bool heldBack = false;
  std::string notice;
  for (const PileRef pile : DropCandidates(g, engine_.geometry, CarriedOnTable())) {
    const IntentResult r = ApplyIntent(engine_, Intent::Drop(lift.card, pile));
    if (r.moved) return true;
    if (r.verdict.heldBack) heldBack = true;
    else if (notice.empty()) notice = r.verdict.notice;
  }
  // Told once, however many piles were passed over.
  if (heldBack) engine_.events.Message(kTableauHeldBackMessage);
  else if (!notice.empty()) engine_.events.Message(notice);
  return false;
}

bool PointerPlay::DropInPlace(const Lift& lift) {
  const Game& g = engine_.game;
  const CardPlaces places(g.table, engine_.geometry, g.params, engine_.session);
  const CarriedRect carried = CarriedOnTable();
  // Every place under the picture, the largest overlap first.
  struct Under {
    long area;
    Intent intent;
  };
  std::vector<Under> under;
  for (const DropPlace& place : DropPlaces(g, lift)) {
    const std::string name = PileName(place.pile);
    const int count = static_cast<int>(CodeCount(g.table.At(place.pile)));
    const int above = count - 1 - place.code;
    const long area = Overlap(carried, places.CardX(name, place.pile.index, above, false),
                              places.CardY(name, place.pile.index, above, false), engine_.geometry);
    if (area > 0) under.push_back({area, place.intent});
  }
  std::stable_sort(under.begin(), under.end(), [](const Under& a, const Under& b) { return a.area > b.area; });
  for (const Under& u : under)
    if (ApplyIntent(engine_, u.intent).moved) return true;
  return false;
}

void PointerPlay::ReturnCard() {
  if (!held_) return;
  engine_.view->ReturnCarried(held_->from.valid() ? PileName(held_->from) : std::string(),
                              engine_.session.IsNotNo(sr::CardsAnimate));
}

bool PointerPlay::SendCard(SendKind kind, const Hit& hit) {
  // A right press on the bare table has nothing to send or show.
  if (kind == SendKind::Right && hit.pile.empty()) engine_.host.Beep();
  if (hit.card <= 0 || engine_.game.table.IsFaceDown(hit.card)) return false;
  if (kind == SendKind::Double) doubleClickHandled_ = true;
  const IntentResult r = ApplyIntent(engine_, Intent::Send(kind, ParsePileName(hit.pile), hit.card));
  if (!r.verdict.ok) Tell(r.verdict, hit);
  return r.moved;
}

bool PointerPlay::DoubleClick() {
  if (!engine_.play.inProgress || held_) return false;
  const Hit hit = HitAt(pressX_, pressY_, false);
  // A double click on the stock deals twice: the second press is a press.
  if (ParsePileName(hit.pile) == kStockPile) {
    doubleClickHandled_ = false;
    return false;
  }
  const SessionRecord& s = engine_.session;
  if (!s.IsYes(sr::DoubleClickToFoundations) && !s.IsYes(sr::DoubleClickToTableaus)) return false;
  return SendCard(SendKind::Double, hit);
}

bool PointerPlay::KeyPress(char key) {
  if (key != ' ' || !engine_.play.inProgress || held_) return false;
  // Space is a whole click on the stock: press and release over it.
  return ApplyIntent(engine_, Intent::Stock()).moved;
}

}  // namespace orv
