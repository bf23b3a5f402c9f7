#pragma once
// Columns of a staff list (row 0 fixed, persons from row 1) and of the talent pool (no fixed row,
// persons from row 0). A person's name is his only identity.
namespace gh {

namespace person {
constexpr int Cols = 5;
constexpr int PersonName = 0;
constexpr int Ability = 1;
constexpr int Salary = 2;
constexpr int PersonSpare = 3;
constexpr int Age = 4;
}  // namespace person

constexpr char NotableMark[] = "*";
constexpr char CreatedTalentMark[] = "@";
constexpr char FailureMark[] = "破綻";

namespace talent {
constexpr int PoolRows = 10001;          // the pool as built, before the staff deal
constexpr int StaffRows = 11;            // a staff list as built: the fixed row and ten empty persons
constexpr int StaffPerCompany = 10;      // persons dealt to each company at start-up
constexpr int NameBytes = 23;            // a name's limit in code page 932 (a text record of the game file)
}  // namespace talent

// The surname and given-name tables: one column, 100 entries each, row 0 included.
namespace nameTable {
constexpr int Rows = 100;
constexpr int Surname = 0;
constexpr int GivenName = 0;
constexpr int FirstMansName = 41;  // rows 0 to 40 hold women's names, the rest men's
}  // namespace nameTable

// The category draw table: 24 weighted rows, row 0 included.
namespace categoryDraw {
constexpr int Rows = 24;
constexpr int Cols = 2;
constexpr int Category = 0;
constexpr int BasePrice = 1;  // 万円 a car
}  // namespace categoryDraw

}  // namespace gh
