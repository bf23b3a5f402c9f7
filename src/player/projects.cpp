/*
 * Gives development projects their manager, duration, due date, queue row and category, and keeps
 * the player's unassigned staff and car lists in step. sortCandidates puts the most able person
 * first, so pickProjectManager, which takes the front of the list, gets the best candidate when
 * the sort has run first. Whenever a manager is taken, the dismissal panel's copy is rebuilt so it
 * never shows that person. startProject takes its timing from developmentTiming and its manager's
 * name from the caller.
 */
#include "player/projects.h"

#include "core/mathutil.h"
#include "player/player_month.h"
#include "talent/person.h"
#include "talent/talent.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {

// Replaces the dismissal panel's list as a whole, so it matches the unassigned list exactly after
// each change.
void rebuildUnassignedCopy(Game& game) { game.unassignedStaffCopy = game.unassignedStaff; }

void refillOwnModelList(Game& game) {
    const Grid& models = game.modelTable(PlayerCompany);
    game.ownModelList.clear();
    // Begins at model::FirstRow, so the header row never becomes a list entry.
    for (int row = model::FirstRow; row < models.rows(); ++row) game.ownModelList.push_back(models.text(row, model::ModelName));
    game.adModelList = game.ownModelList;
}

// The sort goes through a two-column scratch table, as the appointment dialog's does, so both order
// equal and unknown abilities the same way: a stable numeric sort where a blank ability counts as 0.
void sortCandidates(Game& game) {
    constexpr int Name = 0, Ability = 1;
    Grid scratch(0, 2, 0, 0);
    for (const std::string& name : game.unassignedStaff)
        if (!name.empty()) scratch.addRow({name, ""});
    const Grid& staff = game.staffList(PlayerCompany);
    // Every staff row with a matching name overwrites the ability. With repeated names the last
    // row wins, which is the row a post reads.
    for (int row = 0; row < scratch.rows(); ++row)
        for (int s = 1; s < staff.rows(); ++s)
            if (staff.text(s, person::PersonName) == scratch.text(row, Name))
                scratch.setText(row, Ability, staff.text(s, person::Ability));
    scratch.sortByColumn(Ability, SortOrder::NumericDescending);
    game.unassignedStaff.clear();
    // The list is rebuilt from the sorted table, so empty names skipped when it was filled are
    // gone for good.
    for (int row = 0; row < scratch.rows(); ++row) game.unassignedStaff.push_back(scratch.text(row, Name));
}

void returnToUnassigned(Game& game, const std::string& name) {
    if (game.unassignedStaff.size() < UnassignedStaffLimit) {
        game.unassignedStaff.push_back(name);
        return;
    }
    // Names can repeat; the last row of the name is the one a post reads its ability from.
    Grid& staff = game.staffList(PlayerCompany);
    // Scans from the bottom and stops at the first match, so only the last row bearing the name is
    // removed. Row 0 is never touched. If no row matches, the log line is still written.
    for (int row = staff.rows() - 1; row >= 1; --row) {
        if (staff.text(row, person::PersonName) != name) continue;
        staff.removeRow(row);
        break;
    }
    game.log(name + "は未配属の社員が多すぎるため退社しました。");
}

std::optional<int> pickProjectManager(Game& game) {
    if (game.unassignedStaff.size() < 2) return std::nullopt;
    const Grid& staff = game.staffList(PlayerCompany);
    for (int s = 1; s < staff.rows(); ++s) {
        // Only the front name is sought, and it maps to the first staff row bearing it.
        if (staff.text(s, person::PersonName) != game.unassignedStaff.front()) continue;
        game.unassignedStaff.erase(game.unassignedStaff.begin());
        // The copy is refreshed after the erase so the dismissal panel drops the taken person.
        rebuildUnassignedCopy(game);
        return s;
    }
    return std::nullopt;
}

DevelopmentTiming developmentTiming(double ability, const Calendar& calendar) {
    // Example: ability 50 gives 40 / 1.5 = 26.67, truncated to 26 months.
    const double months = Floor(40 / (ability / 100 + 1));
    // Example: month 11 plus 26 months gives 11/12 + 26/12 = 3.08, so 3 years; the due month is 11
    // + 26 − 36 + 1 = 2.
    const double years = Floor(calendar.currentMonth / 12.0 + months / 12);
    return {months, calendar.year + years, calendar.currentMonth + months - 12 * years + 1};
}

bool inDevelopment(const Game& game, std::string_view modelName) {
    const Grid& queue = game.developmentQueue;
    for (int row = project::BlankRow; row < queue.rows(); ++row)
        if (queue.text(row, project::ModelName) == modelName) return true;
    return false;
}

bool hasModelNamed(const Game& game, std::string_view modelName) {
    const Grid& models = game.modelTable(PlayerCompany);
    for (int row = model::FirstRow; row < models.rows(); ++row)
        if (models.text(row, model::ModelName) == modelName) return true;
    return false;
}

void startProject(Game& game, const std::string& modelName, double targetPopularity, const DevelopmentTiming& timing,
                  const std::string& manager) {
    Grid& queue = game.developmentQueue;
    // The new row is always the last one, so its index is rows() − 1.
    queue.addRow();
    const int row = queue.rows() - 1;
    queue.setText(row, project::ModelName, modelName);
    queue.setNumber(row, project::TargetPopularity, targetPopularity);
    queue.setNumber(row, project::DevelopmentMonths, timing.months);
    queue.setNumber(row, project::DueYear, timing.dueYear);
    queue.setNumber(row, project::DueMonth, timing.dueMonth);
    queue.setText(row, project::ProjectManager, manager);
}

CategoryChoice categoryFor(Game& game, float r) {
    // The draw table must exist before it is read.
    ensureNameTables(game);
    // r < 1, and the product is exact in double, so row 23 is never drawn.
    const int row = static_cast<int>(Floor(static_cast<double>(r) * (categoryDraw::Rows - 1)));
    return {game.categoryDraw.text(row, categoryDraw::Category), game.categoryDraw.number(row, categoryDraw::BasePrice)};
}

}  // namespace gh
