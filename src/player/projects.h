#pragma once
// What a development project needs from the player's staff and the calendar: the most able unassigned
// person as its manager, its duration and due date, and (for a new car) its category. The automatic
// new car and model change use them, and so do the player's own commands.
#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"

namespace gh {

struct Calendar;

// The dismissal panel shows the unassigned staff in the same order as the appointment dialog.
void rebuildUnassignedCopy(Game& game);
// The player's car lists (the car frame's and the advertising panel's): model table 1's names in
// table order, models under development included. Whatever changes the table refills them both, so
// no list names a car by a place that another car now holds.
void refillOwnModelList(Game& game);

// Orders the unassigned staff by ability, most able first. An empty item leaves the list; a name no
// staff row bears counts as ability 0; equal abilities keep their order. The dismissal panel's copy
// is not touched.
void sortCandidates(Game& game);

// A manager whose post or project ends joins the unassigned staff at the end of the list. A full
// list (UnassignedStaffLimit) takes him no more than a file could hold him: he leaves the company,
// as a merger's surplus staff do, and the log says so.
void returnToUnassigned(Game& game, const std::string& name);

// Takes the first unassigned person as a project's manager, only while at least two are unassigned
// (the last one is never taken). Returns his staff-list row (the first row bearing the name), or
// nothing when no row does; only a found manager leaves the unassigned list.
std::optional<int> pickProjectManager(Game& game);

// Whole numbers, counted in doubles as the queue keeps them: a project started near the calendar's
// last year falls due past it, and a damaged ability just above -100 asks for more months than an
// int holds.
struct DevelopmentTiming {
    double months;
    double dueYear;
    double dueMonth;
};
// A more able manager finishes sooner: 40 months at ability 0, 20 at 100, 13 at 200, counted from the
// calendar as the panel shows it.
DevelopmentTiming developmentTiming(double ability, const Calendar& calendar);

// True when a project in the development queue already works on the model of this name.
bool inDevelopment(const Game& game, std::string_view modelName);

// True when the player's table already holds a model of this name. A second one could never go on
// sale: the development completion launches the first row of a name.
bool hasModelNamed(const Game& game, std::string_view modelName);

// Appends a project to the development queue.
void startProject(Game& game, const std::string& modelName, double targetPopularity, const DevelopmentTiming& timing,
                  const std::string& manager);

struct CategoryChoice {
    std::string category;
    double basePrice;  // 万円 a car
};
// A weighted category for a draw r in [0, 1): the last row of the draw table is never reached.
CategoryChoice categoryFor(Game& game, float r);

}  // namespace gh
