#include "actions/staffing.h"

#include <algorithm>

#include "core/game.h"
#include "talent/person.h"
#include "world/sheet.h"

namespace gh {

namespace {

constexpr int FirstPoolRow = 0;
constexpr int FirstStaffRow = 1;

constexpr const char* UnassignedListFull = "未配属の社員がいっぱいのため、これ以上登用できません。";

int firstPoolRowNamed(const Grid& pool, const std::string& name) {
    for (int row = FirstPoolRow; row < pool.rows(); ++row)
        if (pool.text(row, person::PersonName) == name) return row;
    return -1;
}

// The age stays on the panel; a second press finds no name and does nothing.
void forgetApplicant(Dashboard& panel) {
    panel.applicantName.clear();
    panel.applicantAbility.clear();
    panel.applicantSalary.clear();
}

const std::string* pickedName(const Game& game, int selected) {
    if (selected < 0 || static_cast<std::size_t>(selected) >= game.unassignedStaffCopy.size()) return nullptr;
    return &game.unassignedStaffCopy[static_cast<std::size_t>(selected)];
}

}  // namespace

Prompt hirePrompt(const Game& game) {
    const std::string& name = game.panel.applicantName;
    if (name.empty()) return Prompt::nothing();
    return Prompt::ask(name + "を登用しますか？");
}

std::string hireApplicant(Game& game) {
    Dashboard& panel = game.panel;
    if (panel.applicantName.empty()) return {};
    // He would join the unassigned staff, and that list takes nobody beyond its limit; he stays
    // on the panel for when there is room.
    if (game.unassignedStaff.size() >= UnassignedStaffLimit) return UnassignedListFull;
    const int poolRow = firstPoolRowNamed(game.talentPool, panel.applicantName);
    if (poolRow < 0) {
        // He cannot be hired any more; left on the panel, he would be asked for and refused again
        // at every press and every month's automatic hiring.
        forgetApplicant(panel);
        return gone::Applicant;
    }
    std::vector<std::string> cells(person::Cols);
    cells[person::PersonName] = panel.applicantName;
    cells[person::Ability] = panel.applicantAbility;
    cells[person::Salary] = panel.applicantSalary;
    cells[person::Age] = panel.applicantAge;
    game.staffList(PlayerCompany).addRow(std::move(cells));
    game.unassignedStaff.push_back(panel.applicantName);
    game.talentPool.removeRow(poolRow);
    forgetApplicant(panel);
    return {};
}

Prompt dismissalPrompt(const Game& game, int selected) {
    // The last unassigned person stays, so that a post can always be filled.
    if (game.unassignedStaffCopy.size() == 1) return Prompt::nothing();
    const std::string* name = pickedName(game, selected);
    if (!name) return Prompt::nothing();
    return Prompt::ask(*name + "を解雇しますか？");
}

std::string dismissStaff(Game& game, int selected) {
    if (game.unassignedStaffCopy.size() == 1) return {};
    const std::string* picked = pickedName(game, selected);
    if (!picked) return {};
    const std::string name = *picked;
    // The panel's list is a copy made when it was shown; the appointment dialog may have given the
    // person a post since. Whoever is no longer unassigned is not dismissed.
    auto unassigned = std::find(game.unassignedStaff.begin(), game.unassignedStaff.end(), name);
    if (unassigned == game.unassignedStaff.end()) return gone::Staff;
    Grid& staff = game.staffList(PlayerCompany);
    for (int row = FirstStaffRow; row < staff.rows(); ++row) {
        if (staff.text(row, person::PersonName) == name) {
            staff.removeRow(row);
            break;
        }
    }
    game.unassignedStaff.erase(unassigned);
    game.unassignedStaffCopy.erase(game.unassignedStaffCopy.begin() + selected);
    return {};
}

void showStaffMember(Game& game, int selected) {
    const std::string* name = pickedName(game, selected);
    if (!name) return;
    const Grid& staff = game.staffList(PlayerCompany);
    // Every row of that name is read, so with two of one name the later one shows.
    for (int row = FirstStaffRow; row < staff.rows(); ++row) {
        if (staff.text(row, person::PersonName) != *name) continue;
        game.panel.selectedStaffAbility = staff.text(row, person::Ability);
        game.panel.selectedStaffSalary = staff.text(row, person::Salary);
    }
}

void followPickedStaff(Game& game, int selected) {
    game.panel.selectedStaffAbility.clear();
    game.panel.selectedStaffSalary.clear();
    showStaffMember(game, selected);
}

}  // namespace gh
