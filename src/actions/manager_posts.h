#pragma once
// The manager appointment dialog's rules: the eight posts of the player's panel and the candidates
// (the unassigned staff) who may fill them. The dialog's own state (the selection, the ability shown
// beside the list) stays with the window; everything it changes in the game is done here.
#include <optional>
#include <string>
#include <string_view>

namespace gh {
struct Game;

// In the order of the panel's "変更" buttons; every operation visits the posts in this order.
enum class ManagerPost { Sales, Brand, NewCar, ModelChange, Production, Technology, Finance, League };
constexpr int ManagerPostCount = 8;

// The ability text of the last row of the player's staff list that bears this name; none when no
// row does (the dialog then shows no ability).
std::optional<std::string> staffAbility(const Game& game, std::string_view name);

// The dialog sorts the candidates by ability at every showing (sortCandidates, player/projects.h).

// "任命": the candidate at this index of the list takes the post; the post's previous manager goes
// to the end of the list. Returns a message for the player when nothing could be done because the
// candidate is no longer on the staff; an index outside the list (no selection) changes nothing.
std::optional<std::string> appointManager(Game& game, ManagerPost post, int candidateIndex);

// "任命解除": the post's manager becomes a candidate again and the list is sorted.
void dismissManager(Game& game, ManagerPost post);

// The post's name and ability captions on the player's panel.
const std::string& managerName(const Game& game, ManagerPost post);
const std::string& managerAbility(const Game& game, ManagerPost post);

}  // namespace gh
