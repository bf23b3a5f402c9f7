// People leave a restructured rival with a large staff; a few of them ask the player for a job.
#include <string>

#include "core/game.h"
#include "core/numtext.h"
#include "market/world_phases.h"
#include "talent/person.h"
#include "turn/turn_host.h"
#include "world/sheet.h"

namespace gh {
namespace {

constexpr int SmallStaff = 10;          // a staff this small keeps everyone
constexpr float DepartureChance = 0.1f;
constexpr float ApplicationChance = 0.15f;

}  // namespace

// Every person on the list is examined once, in list order: a departure moves the next person up
// into the leaver's row, and he is examined next. An applicant asks for twice his halved salary;
// one who is not hired, like every other leaver, leaves the game.
void staffDepartures(Game& game, TurnHost& host, int company) {
    Grid& staff = game.staffList(company);
    if (staff.rows() - 1 <= SmallStaff) return;
    const std::string& companyName = game.sheet.text(sheet::CompanyName, valueColumn(company));
    int row = 1;
    while (row < staff.rows()) {
        if (game.random.next() >= DepartureChance) {
            ++row;
            continue;
        }
        if (game.random.next() < ApplicationChance) {
            const std::string name = staff.text(row, person::PersonName);
            const std::string ability = staff.text(row, person::Ability);
            const std::string offeredSalary = cellText(2 * staff.number(row, person::Salary));
            const std::string question = companyName + "社の" + name + "(能力：" + ability + ",給与：" + offeredSalary +
                                         ")が雇ってほしいとたずねてきています。雇いますか？";
            // The player's list of unassigned staff takes nobody beyond its limit: he is not asked.
            if (game.unassignedStaff.size() < UnassignedStaffLimit && host.askYesNo(question)) {
                game.staffList(PlayerCompany).addRow({name, ability, offeredSalary, "", ""});
                game.unassignedStaffCopy.push_back(name);
                game.unassignedStaff.push_back(name);
            }
        }
        staff.removeRow(row);
    }
}

}  // namespace gh
