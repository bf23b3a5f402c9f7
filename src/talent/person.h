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

}  // namespace gh
