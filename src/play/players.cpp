#include "play/players.h"

#include <algorithm>
#include <optional>

#include "common/text.h"
#include "play/engine.h"
#include "play/game_life.h"
#include "records/results.h"
#include "settings/game_lists.h"
#include "settings/settings.h"

namespace orv {

namespace {

// Alphabetical for the reader: case does not split the list in two.
bool Before(const std::string& a, const std::string& b) {
  const std::string la = ToLowerAscii(a), lb = ToLowerAscii(b);
  return la != lb ? la < lb : a < b;
}

// What the entry field keeps of a typed text: at most a name's length, and
// no surrounding blanks, which the settings file would drop anyway.
std::string Typed(std::string_view text) { return Trim(text.substr(0, kPlayerNameLength)); }

}  // namespace

std::vector<std::string> ReadPlayers(const ProfileFile& settings) {
  const ProfileSnapshot file = settings.Snapshot();
  std::vector<std::string> names;
  for (int i = 1; i <= kMaxPlayers; ++i) {
    std::string name = file.ReadString(kUsersSection, PlayerKey(i), "");
    if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

bool HasForbiddenCharacter(std::string_view name) {
  return name.find_first_of(kForbiddenNameCharacters) != std::string_view::npos;
}

PlayerList::PlayerList(std::vector<std::string> names, std::string current)
    : names_(std::move(names)), current_(std::move(current)) {
  Sort();
}

void PlayerList::Sort() { std::ranges::sort(names_, Before); }

int PlayerList::IndexOf(std::string_view name) const {
  const auto it = std::ranges::find(names_, name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

bool PlayerList::IsCurrent(int index) const {
  return index >= 0 && index < static_cast<int>(names_.size()) && TrimRight(names_[index]) == TrimRight(current_);
}

std::string_view PlayerList::Refusal(std::string_view typed, int editing) const {
  const std::string name = Typed(typed);
  const bool valid = !name.empty() && !HasForbiddenCharacter(name);
  if (editing >= 0 && name == names_[editing] && valid) return {};
  if (name.empty()) return kNameEmptyMessage;
  if (!valid) return kNameForbiddenMessage;
  // Names alike but for case would share results: a player's digest file
  // is found without regard to case.
  const std::string lower = ToLowerAscii(name);
  for (int i = 0; i < static_cast<int>(names_.size()); ++i)
    if (i != editing && ToLowerAscii(names_[i]) == lower) return kNameExistsMessage;
  return {};
}

int PlayerList::FirstInvalid() const {
  for (int i = 0; i < static_cast<int>(names_.size()); ++i)
    if (HasForbiddenCharacter(names_[i])) return i;
  return -1;
}

int PlayerList::Add(std::string_view name) {
  changed_ = true;
  if (IndexOf(name) < 0) names_.emplace_back(name);
  Sort();
  return IndexOf(name);
}

int PlayerList::Rename(int index, std::string_view name) {
  changed_ = true;
  if (IsCurrent(index)) current_ = name;
  names_[index] = name;
  Sort();
  return IndexOf(name);
}

void PlayerList::Remove(int index) {
  changed_ = true;
  names_.erase(names_.begin() + index);
}

void PlayerList::Save(const ProfileFile& settings, std::string_view player) const {
  if (changed_)
    for (int i = 0; i < kMaxPlayers; ++i)
      settings.WriteString(kUsersSection, PlayerKey(i + 1), i < static_cast<int>(names_.size()) ? names_[i] : "");
  settings.WriteString(kPreferenceSection, "UserDefault", player);
}

PlayersSteps::PlayersSteps(Engine& engine, AskName ask)
    : engine_(engine),
      ask_(std::move(ask)),
      list_(ReadPlayers(engine.Settings()), engine.session.Get(sr::PlayerName)),
      selected_(list_.IndexOf(list_.current())) {}

void PlayersSteps::SetRenameFeedback(std::function<void(int)> progress, std::function<void()> done) {
  progress_ = std::move(progress);
  renamed_ = std::move(done);
}

void PlayersSteps::SetSelected(int index) {
  selected_ = index >= 0 && index < static_cast<int>(list_.names().size()) ? index : -1;
}

std::optional<std::string> PlayersSteps::AskUntilAccepted(std::string_view caption, std::string text, int editing) {
  for (;;) {
    const auto typed = ask_(caption, text);
    if (!typed) return std::nullopt;
    text = *typed;
    const std::string_view refusal = list_.Refusal(text, editing);
    if (refusal.empty()) return Typed(text);
    engine_.host.ShowMessage(refusal);
  }
}

void PlayersSteps::Add() {
  if (const auto name = AskUntilAccepted(kAddPlayerCaption, {})) selected_ = list_.Add(*name);
}

void PlayersSteps::Edit() {
  if (selected_ < 0) return;
  const std::string old = list_.names()[selected_];
  const auto accepted = AskUntilAccepted(kEditPlayerCaption, old, selected_);
  if (!accepted) return;
  const std::string name = *accepted;
  const bool current = list_.IsCurrent(selected_);
  selected_ = list_.Rename(selected_, name);
  // The game in progress is recorded under the name its results now have.
  if (current) engine_.session.Put(sr::PlayerName, name);
  RenamePlayerInResults(engine_.host, engine_.folders.data, old, name, progress_);
  RenamePlayerGameLists(engine_.Settings(), old, name);
  if (renamed_) renamed_();
  engine_.host.ShowMessage(kPlayerRenamedMessage);
}

void PlayersSteps::Delete() {
  if (selected_ < 0) return;
  if (list_.IsCurrent(selected_)) {
    engine_.host.ShowMessage(kCannotDeleteMessage);
    return;
  }
  if (!engine_.host.Confirm(kDeleteQuestion)) return;
  DeletePlayerResults(engine_.host, engine_.folders.data, list_.names()[selected_]);
  DeletePlayerGameLists(engine_.Settings(), list_.names()[selected_]);
  list_.Remove(selected_);
  selected_ = list_.names().empty() ? -1 : 0;
}

bool PlayersSteps::AllNamesValid() {
  const int invalid = list_.FirstInvalid();
  if (invalid < 0) return true;
  selected_ = invalid;
  engine_.host.ShowMessage(std::string(kRenameForbiddenMessage) + list_.names()[invalid]);
  Edit();
  return false;
}

bool PlayersSteps::Select() {
  if (selected_ < 0) {
    engine_.host.ShowMessage(kSelectPlayerMessage);
    return false;
  }
  if (!AllNamesValid()) return false;
  const std::string name = list_.names()[selected_];
  if (!list_.IsCurrent(selected_)) {
    if (!ConfirmAbandon(engine_, "Start a new game for player " + name + "?")) return false;
    // Recorded for the player who played it.
    EndGame(engine_);
    newGameAgreed_ = true;
  }
  Save(name);
  return true;
}

bool PlayersSteps::Close() {
  if (!AllNamesValid()) return false;
  Save(list_.current());
  return true;
}

void PlayersSteps::Save(std::string_view player) {
  BusyPointer busy(engine_.host);
  const bool changed = TrimRight(player) != engine_.session.Get(sr::PlayerName);
  engine_.session.Put(sr::PlayerName, player);
  list_.Save(engine_.Settings(), player);
  // A new player's results files start with the player's first game.
  if (changed) EnsureResultsFiles(engine_.host, engine_.folders.data, TrimRight(player));
}

}  // namespace orv
