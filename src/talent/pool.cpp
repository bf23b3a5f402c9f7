// The talent pool and the twelve staff lists as every game starts them: ages first, then the
// roster and the generated persons, then the roster's salaries. The order of the draws is the
// order of these steps, so a seed gives the same pool in every process.
#include <string>

#include "core/game.h"
#include "core/mathutil.h"
#include "talent/person.h"
#include "talent/roster.h"
#include "talent/talent.h"

namespace gh {
namespace {

// Rows 0 to 9 take their roster entries before the generation, rows 10 to 419 after it.
constexpr int FirstGeneratedRow = 10;
// The first generated person after the roster also gets a second salary draw with the roster's.
constexpr int LastSalaryRedrawRow = NotableCount;

void fillEmptyAges(Grid& table, int firstRow, Random& random) {
    for (int row = firstRow; row < table.rows(); ++row)
        if (table.isEmpty(row, person::Age)) table.setNumber(row, person::Age, ageFromDraw(random.next()));
}

void drawSalary(Grid& pool, int row, Random& random) {
    double ability = pool.number(row, person::Ability);
    pool.setNumber(row, person::Salary, Floor(ability * ability * random.next() / 100));
}

void writeNotable(Grid& pool, int row) {
    const NotableEntry& entry = notableRoster()[row];
    pool.setText(row, person::PersonName, std::string(entry.name));
    pool.setNumber(row, person::Ability, entry.ability);
}

void generatePerson(Game& game, int row) {
    Grid& pool = game.talentPool;
    int surname = static_cast<int>(Floor(100.0 * game.random.next()));
    int givenName = static_cast<int>(Floor(100.0 * game.random.next()));
    ensureNameTables(game);
    pool.setText(row, person::PersonName, game.surnames.text(surname, nameTable::Surname) +
                                              game.givenNames.text(givenName, nameTable::GivenName));
    pool.setNumber(row, person::Ability, Floor(50.0 * game.random.next()));
    drawSalary(pool, row, game.random);
}

}  // namespace

int ageFromDraw(float r) { return static_cast<int>(Floor(64 - 47.0 * r)); }

void fillEmptyAges(Game& game) {
    for (Grid& list : game.staffLists) fillEmptyAges(list, 1, game.random);
    fillEmptyAges(game.talentPool, 0, game.random);
}

void buildTalentTables(Game& game) {
    if (game.talentBuilt) return;
    for (Grid& list : game.staffLists) list = Grid(talent::StaffRows, person::Cols);
    game.talentPool = Grid(talent::PoolRows, person::Cols, 0, 0);
    Grid& pool = game.talentPool;

    fillEmptyAges(game);

    for (int row = 0; row < FirstGeneratedRow; ++row)
        pool.setText(row, person::PersonName, std::string(notableRoster()[row].name));
    for (int row = 0; row < FirstGeneratedRow; ++row) pool.setNumber(row, person::Ability, notableRoster()[row].ability);

    for (int row = FirstGeneratedRow; row < pool.rows(); ++row) generatePerson(game, row);

    for (int row = FirstGeneratedRow; row < NotableCount; ++row) writeNotable(pool, row);

    for (int row = 0; row <= LastSalaryRedrawRow; ++row) drawSalary(pool, row, game.random);

    game.talentBuilt = true;
}

}  // namespace gh
