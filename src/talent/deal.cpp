// Start-up gives every company ten persons from the pool. Each pick is made on the pool the
// previous removal left, so the 120 persons are distinct.
#include "core/game.h"
#include "core/mathutil.h"
#include "talent/person.h"
#include "talent/talent.h"
#include "world/sheet.h"

namespace gh {

void dealStaff(Game& game) {
    buildTalentTables(game);  // the deal is the pool's first use
    Grid& pool = game.talentPool;
    for (int company = 1; company <= CompanyCount; ++company) {
        Grid& staff = game.staffList(company);
        for (int row = 1; row <= talent::StaffPerCompany; ++row) {
            int poolRows = pool.rows();
            int picked = static_cast<int>(Floor(static_cast<double>(game.random.next()) * poolRows));
            // Age stays: the dealt person takes the age the staff row was given.
            for (int col : {person::PersonName, person::Ability, person::Salary})
                staff.setText(row, col, pool.text(picked, col));
            if (company == PlayerCompany) game.unassignedStaff.push_back(pool.text(picked, person::PersonName));
            pool.removeRow(picked);
        }
    }
}

}  // namespace gh
