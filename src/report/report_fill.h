#pragma once
// The monthly report's own fills. The turn writes the race results, the units by company and the
// year-end table; these run when the window is shown, once per showing, and read the tables as the
// turn left them. Every fill re-runs in full, so a second showing draws new awards and new company
// values.
namespace gh {
struct Game;

// The whole fill of a showing: the season standings, the month's best sellers, the units table's
// headers, the yearly awards of the month (the department awards and the best person in the report
// after November, the car of the year after January) and the company data. Draws: the awards' draws,
// then one per company for the company values.
void fillReport(Game& game);

// The companies by their points of the current season; the report after September names the
// champion.
void seasonStandingsFill(Game& game);
// The ten models of all companies that sold most in the month just played.
void topModelsFill(Game& game);
// Headers and company names of the units by company; its figures are the turn's.
void companyUnitsHeader(Game& game);

// Each department's best manager of the year, one draw per company per department.
void departmentAwards(Game& game);
// One person out of the first five of every company's staff list, one draw per candidate.
void bestPersonAward(Game& game);
// The car of the year and three special awards among the fresh models, one draw per candidate;
// only in the report after January (the month to play is February), otherwise nothing at all.
void carOfTheYearAward(Game& game);

// A row per company: its estimated value (one draw per company), costs per car and cost ratios,
// technology and brand.
void companyDataFill(Game& game);
}  // namespace gh
