#include <string>

#include "core/game.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "staff/staff_blocks.h"
#include "talent/person.h"

namespace gh {
namespace {

// Ability first, then salary: two draws a person, 0, 1 or 2 each. Returns the ability's rise.
double growPerson(Grid& staff, int row, Random& random) {
    const double abilityRise = Floor(static_cast<double>(random.next()) * 3);
    staff.setNumber(row, person::Ability, staff.number(row, person::Ability) + abilityRise);
    const double salaryRise = Floor(static_cast<double>(random.next()) * 3);
    staff.setNumber(row, person::Salary, staff.number(row, person::Salary) + salaryRise);
    return abilityRise;
}

// The player hears of every rise, and the panel (his master copy) shows a manager's new ability.
void growPlayerStaff(Game& game) {
    Grid& staff = game.staffList(PlayerCompany);
    const int last = staff.rows() - 1;
    for (int row = 1; row <= last; ++row) {
        const double rise = growPerson(staff, row, game.random);
        if (rise == 0) continue;
        const std::string& name = staff.text(row, person::PersonName);
        game.log(name + "の能力が" + cellText(rise) + "上がりました。");
        for (const PanelPost& post : PanelPosts) {
            if (game.panel.*post.nameLabel != name) continue;
            game.panel.*post.abilityLabel = staff.text(row, person::Ability);
            break;
        }
    }
}

// A rival's managers are read from the sheet, so the first post a person holds takes his ability
// whether it rose or not.
void growRivalStaff(Game& game, int company) {
    Grid& staff = game.staffList(company);
    const int last = staff.rows() - 1;
    for (int row = 1; row <= last; ++row) {
        growPerson(staff, row, game.random);
        const std::string& name = staff.text(row, person::PersonName);
        for (const SheetPost& post : CompanyPosts) {
            if (game.sheet.text(post.nameRow, textColumn(company)) != name) continue;
            game.sheet.setText(post.abilityRow(), valueColumn(company), staff.text(row, person::Ability));
            break;
        }
    }
}

}  // namespace

void growStaff(Game& game) {
    growPlayerStaff(game);
    for (int company = PlayerCompany + 1; company <= CompanyCount; ++company) growRivalStaff(game, company);
}

}  // namespace gh
