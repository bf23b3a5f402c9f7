#include "core/game.h"
#include "core/mathutil.h"
#include "staff/staff_blocks.h"
#include "talent/person.h"

namespace gh {
namespace {

// The list's row count (fixed row included) after a hire: three more persons each year.
double rivalStaffCap(const Game& game) {
    return 3 * captionNumber(game.panel.yearNumber) + 10;
}

void hireOne(Game& game, int company) {
    Grid& staff = game.staffList(company);
    Grid& pool = game.talentPool;
    staff.addRow();
    const int hired = staff.rows() - 1;
    // The pool shrinks with every hire, so its size is read anew for each one.
    const int k = static_cast<int>(Floor(static_cast<double>(game.random.next()) * pool.rows()));
    // He brings his name, ability and salary; the next turn's age fill gives him a new age.
    for (int col : {person::PersonName, person::Ability, person::Salary}) staff.setText(hired, col, pool.text(k, col));
    pool.removeRow(k);
    staff.sortByColumn(person::Ability, SortOrder::NumericDescending);
    // Over the cap the weakest goes, perhaps the newcomer; he is lost to the world, not pooled.
    if (staff.rows() > rivalStaffCap(game)) staff.removeRow(staff.rows() - 1);
}

}  // namespace

void hireFromPool(Game& game) {
    // Tested once: with more than the minimum left, eleven hires can never empty the pool.
    if (game.talentPool.rows() <= HiringPoolMinimum) return;
    for (int company = PlayerCompany + 1; company <= CompanyCount; ++company) {
        const float chance = game.random.next();
        if (!(chance < HiringChance)) continue;
        if (game.staffList(company).rows() <= 1) continue;  // the draw is spent all the same
        hireOne(game, company);
    }
}

}  // namespace gh
