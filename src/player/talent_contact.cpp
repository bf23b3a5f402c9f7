// Now and then a person of the pool is shown on the hire panel.
#include "core/mathutil.h"
#include "player/player_month.h"
#include "talent/person.h"

namespace gh {

namespace {
constexpr float NoContactChance = 0.7f;
constexpr int SmallestPoolToContact = 3;
}  // namespace

// The contact hires nobody and leaves the pool as it is; a month without a contact keeps showing the
// previous applicant. A pool too small to pick from contacts nobody and draws nothing.
void contactTalent(Game& game) {
    const Grid& pool = game.talentPool;
    if (pool.rows() < SmallestPoolToContact) return;
    if (!(game.random.next() > NoContactChance)) return;
    float r = game.random.next();
    // r < 1 and the product is exact in double, so the row stays inside the pool.
    int row = static_cast<int>(Floor(static_cast<double>(r) * pool.rows()));

    Dashboard& panel = game.panel;
    panel.applicantName = pool.text(row, person::PersonName);
    panel.applicantAbility = pool.text(row, person::Ability);
    panel.applicantSalary = pool.text(row, person::Salary);
    panel.applicantAge = pool.text(row, person::Age);
    game.log(panel.applicantName + "という人物に接触しました。" + "能力：" + panel.applicantAbility + "給与：" +
             panel.applicantSalary + "年齢：" + panel.applicantAge);
}

}  // namespace gh
