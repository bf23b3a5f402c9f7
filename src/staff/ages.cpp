#include "core/game.h"
#include "core/mathutil.h"
#include "staff/staff_blocks.h"
#include "talent/person.h"

namespace gh {
namespace {

// Each empty age takes one draw, from the top of the table down; a known age takes none.
void fillAges(Grid& people, int firstRow, Random& random) {
    const int last = people.rows() - 1;
    for (int row = firstRow; row <= last; ++row) {
        if (!people.isEmpty(row, person::Age)) continue;
        const double x = random.next();
        people.setNumber(row, person::Age, Floor(64 - x * 47));  // 17 to 64
    }
}

}  // namespace

// Only the staff grow older; the pool keeps the ages it was given.
void ageStaff(Game& game) {
    for (Grid& staff : game.staffLists) {
        const int last = staff.rows() - 1;
        for (int row = 1; row <= last; ++row)
            if (!staff.isEmpty(row, person::Age))
                staff.setNumber(row, person::Age, staff.number(row, person::Age) + 1);
    }
}

// A person hired without an age gets a fresh one, so the pool's age does not follow him.
void fillMissingAges(Game& game) {
    for (Grid& staff : game.staffLists) fillAges(staff, 1, game.random);
    fillAges(game.talentPool, 0, game.random);
}

}  // namespace gh
