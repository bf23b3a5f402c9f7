// The automatic departments act last in the player's month, in their own order (not the order of
// their switches). Hiring, dismissal and the manager posts live here.
#include "player/automation.h"

#include <algorithm>
#include <cmath>

#include "actions/staffing.h"
#include "core/numtext.h"
#include "player/player_month.h"
#include "player/projects.h"
#include "talent/person.h"
#include "world/sheet.h"

namespace gh {

void chargeCash(Game& game, double amount) {
    const int column = valueColumn(PlayerCompany);
    game.sheet.setNumber(sheet::Cash, column, game.sheet.number(sheet::Cash, column) - amount);
    game.panel.cash = cellText(captionNumber(game.panel.cash) - amount);
}

// The shown applicant is hired when able enough: anyone above 0 at level 10, only those above 50 at
// level 0. He is hired as by the hire button, and also shows on the dismissal panel at once; one
// whom a rival has taken from the pool since he was shown is not hired, and leaves the panel.
void autoHire(Game& game) {
    const Dashboard& panel = game.panel;
    if (panel.applicantName.empty()) return;
    const double threshold = std::abs(game.autoLevelOf(Department::Hire) - 10) * 5;
    if (!(captionNumber(panel.applicantAbility) > threshold)) return;
    const std::string name = panel.applicantName;
    if (!hireApplicant(game).empty()) return;
    game.unassignedStaffCopy.push_back(name);
}

// Unassigned staff below the level's ability are let go. The last two staff rows and the last two
// unassigned names are never examined, so at least two candidates always stay. After a dismissal the
// scan looks again at the row and the item that moved into the freed places.
void autoDismiss(Game& game) {
    std::vector<std::string>& unassigned = game.unassignedStaff;
    if (unassigned.size() == 1) return;
    const double threshold = game.autoLevelOf(Department::Dismiss) * 5;
    Grid& staff = game.staffList(PlayerCompany);
    const int scannedRows = staff.rows();
    for (int i = 1; i < scannedRows; ++i) {
        const int items = static_cast<int>(unassigned.size());
        for (int j = 0; j < items; ++j) {
            // Right after a dismissal of row 1 the scan stands on the fixed row, which is nobody.
            if (i < 1 || i >= staff.rows() - 2 || j >= static_cast<int>(unassigned.size()) - 2) continue;
            if (staff.text(i, person::PersonName) != unassigned[j] || !(staff.number(i, person::Ability) < threshold))
                continue;
            staff.removeRow(i);
            unassigned.erase(unassigned.begin() + j);
            if (j < static_cast<int>(game.unassignedStaffCopy.size()))
                game.unassignedStaffCopy.erase(game.unassignedStaffCopy.begin() + j);
            --i;
            --j;
        }
    }
}

void upgradeManager(Game& game, PostLabels post) {
    std::vector<std::string>& unassigned = game.unassignedStaff;
    if (unassigned.size() < 2) return;
    const Grid& staff = game.staffList(PlayerCompany);
    const int candidates = static_cast<int>(unassigned.size());
    for (int j = 0; j < candidates; ++j) {
        const int rows = staff.rows();
        for (int k = 1; k < rows; ++k) {
            // The list shrinks and grows during the pass: a place past its end holds nobody.
            if (j >= static_cast<int>(unassigned.size())) continue;
            const std::string& candidate = unassigned[j];
            if (candidate.empty() || staff.text(k, person::PersonName) != candidate ||
                !(staff.number(k, person::Ability) > captionNumber(post.ability)))
                continue;
            if (!post.name.empty()) unassigned.push_back(post.name);
            post.name = staff.text(k, person::PersonName);
            post.ability = staff.text(k, person::Ability);
            unassigned.erase(std::find(unassigned.begin(), unassigned.end(), post.name));
            rebuildUnassignedCopy(game);
        }
    }
}

void autoFinance(Game& game) {
    upgradeManager(game, {game.panel.financeManagerName, game.panel.financeManagerAbility});
}

void runAutomaticManagement(Game& game, TurnHost&, const PlayerMonth&) {
    if (game.isAutomatic(Department::Hire)) autoHire(game);
    rebuildUnassignedCopy(game);
    if (game.isAutomatic(Department::Dismiss)) autoDismiss(game);
    if (game.isAutomatic(Department::Stores)) autoStoreNetwork(game);
    if (game.isAutomatic(Department::Brand)) autoBrandExpense(game);
    if (game.isAutomatic(Department::Production)) autoCapacity(game);
    if (game.isAutomatic(Department::Technology)) autoResearch(game);
    if (game.isAutomatic(Department::Finance)) autoFinance(game);
    if (game.isAutomatic(Department::League)) autoLeague(game);
    if (game.isAutomatic(Department::Advertising)) autoAdBudget(game);
    if (game.isAutomatic(Department::ModelChange)) autoModelChange(game);
    if (game.isAutomatic(Department::NewCar)) autoNewCar(game);
}

}  // namespace gh
