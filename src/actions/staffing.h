#pragma once
// Hiring the person contacted this month and dismissing an unassigned member of staff. A list
// position counts from 0, -1 for no selection.
#include <string>

#include "actions/prompt.h"

namespace gh {
struct Game;

// "雇う": nothing without a contact; otherwise the question to answer before hireApplicant.
Prompt hirePrompt(const Game& game);
// Takes the contacted person from the pool into the player's staff and the unassigned list, and
// empties the contact's name, ability and salary. A contact who has left the pool since (a rival
// hired him) is not hired and the answer says so; his name, ability and salary leave the panel all
// the same, as after a hire.
std::string hireApplicant(Game& game);

// "解雇": nothing for the last unassigned person or without a selection; otherwise the question.
Prompt dismissalPrompt(const Game& game, int selected);
// Removes the picked person's staff row and his name from both unassigned lists; he leaves the
// game. A name that is no longer unassigned (appointed since the list was shown) stays.
std::string dismissStaff(Game& game, int selected);

// A pick in the dismissal list shows that person's ability and salary.
void showStaffMember(Game& game, int selected);
// The labels as the picked person stands now (the last staff row of his name); with nobody picked,
// or a name without a staff row, they are empty.
void followPickedStaff(Game& game, int selected);

}  // namespace gh
