#include "core/game.h"
#include "staff/staff_blocks.h"
#include "talent/person.h"
#include "talent/talent.h"

namespace gh {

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
// The fill is the talent builder's own: one draw per empty age, staff lists 1 to 12, then the pool.
void fillMissingAges(Game& game) { fillEmptyAges(game); }

}  // namespace gh
