#include <algorithm>
#include <string>

#include "core/game.h"
#include "staff/staff_blocks.h"
#include "talent/person.h"
#include "world/model_table.h"

namespace gh {
namespace {

void vacatePosts(Game& game, int company, const std::string& name) {
    for (const SheetPost& post : CompanyPosts) {
        if (game.sheet.text(post.nameRow, textColumn(company)) != name) continue;
        game.sheet.setText(post.nameRow, textColumn(company), "");
        game.sheet.setText(post.abilityRow(), valueColumn(company), "0");
        if (company == PlayerCompany) {
            game.panel.*post.nameLabel = "";
            game.panel.*post.abilityLabel = "0";
        }
    }
}

// The development posts live on the panel only; the sheet catches up at the next turn's copy.
void vacateDevelopmentPosts(Game& game, const std::string& name) {
    for (const PanelPost& post : {NewCarPost, ModelChangePost}) {
        if (game.panel.*post.nameLabel != name) continue;
        game.panel.*post.nameLabel = "";
        game.panel.*post.abilityLabel = "0";
    }
}

// A project whose manager leaves goes on without one.
void leaveProjects(Game& game, const std::string& name) {
    Grid& queue = game.developmentQueue;
    const int last = queue.rows() - 1;
    for (int row = 1; row <= last; ++row)
        if (queue.text(row, project::ProjectManager) == name) queue.setText(row, project::ProjectManager, "");
}

// Nobody may be appointed or fired after he has gone, so his name leaves the unassigned list and
// the dismissal panel's copy too. Names can repeat: a name stays listed as often as persons of that
// name remain on the staff.
void leaveUnassignedLists(Game& game, const std::string& name) {
    const Grid& staff = game.staffList(PlayerCompany);
    long remaining = 0;
    for (int row = 1; row < staff.rows(); ++row) remaining += staff.text(row, person::PersonName) == name;
    for (auto* list : {&game.unassignedStaff, &game.unassignedStaffCopy})
        while (std::count(list->begin(), list->end(), name) > remaining)
            list->erase(std::find(list->begin(), list->end(), name));
}

// The first person of the list who is over the age leaves; at most one a company a turn.
void retireFirstOverAge(Game& game, int company) {
    Grid& staff = game.staffList(company);
    const int last = staff.rows() - 1;
    for (int row = 1; row <= last; ++row) {
        if (staff.isEmpty(row, person::Age)) continue;  // no age yet: not this turn
        if (!(staff.number(row, person::Age) > RetirementAge)) continue;
        const std::string name = staff.text(row, person::PersonName);
        vacatePosts(game, company, name);
        if (company == PlayerCompany) {
            vacateDevelopmentPosts(game, name);
            leaveProjects(game, name);
            game.log(name + "が定年で退職します。");
        }
        staff.removeRow(row);
        if (company == PlayerCompany) leaveUnassignedLists(game, name);
        return;
    }
}

}  // namespace

void retireStaff(Game& game) {
    for (int company = 1; company <= CompanyCount; ++company) retireFirstOverAge(game, company);
}

}  // namespace gh
