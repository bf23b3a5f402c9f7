#pragma once
// The player's panel: the captions of the main window that are the master copy of company 1's
// department values, managers, debt, rates and cash. They hold text, exactly as shown, and the turn
// copies them into the company sheet (company 1's cells are only the copy). The comment after each
// field names the sheet row the turn copies it into; the defaults are the labels' captions when a new
// game starts.
#include <string>

namespace gh {

struct Dashboard {
    // Stores and sales
    std::string storeCount = "100";           // -> sheet row 1
    std::string salespersonCount = "1000";     // -> row 2
    std::string storeExpense = "200";         // -> row 3
    std::string salespersonAbility = "30";   // -> row 4
    std::string salesManagerName;           // -> row 5 (text)
    std::string salesManagerAbility = "0";  // -> row 6
    // Brand
    std::string brandExpense = "200";         // -> row 7
    std::string brandPower = "40";           // -> row 8
    std::string brandManagerName;           // -> row 9 (text)
    std::string brandManagerAbility = "0";  // -> row 10
    // New car and model change
    std::string newCarManagerName;                // -> row 11 (text)
    std::string newCarManagerAbility = "0";       // -> row 11
    std::string modelChangeManagerName;           // -> row 12 (text)
    std::string modelChangeManagerAbility = "0";  // -> row 12
    // Production
    std::string productionCapacity = "10";        // -> row 13
    std::string productionCost = "100";            // -> row 14
    std::string productionQuality = "30";         // -> row 15
    std::string workerAbility = "20";             // -> row 16
    std::string productionManagerName;           // -> row 17 (text)
    std::string productionManagerAbility = "0";  // -> row 18
    // Technology
    std::string researchExpense = "50";     // -> row 19
    std::string engineerAbility = "30";     // -> row 19 (text)
    std::string engineerCount = "200";       // -> row 20
    std::string techLevel = "10";           // -> row 21
    std::string techManagerName;           // -> row 22 (text)
    std::string techManagerAbility = "0";  // -> row 23
    // Finance
    std::string totalDebt = "0";              // -> row 24
    std::string borrowingLimit = "2000";         // display copy of row 25, never copied into it
    std::string interestRate = "4";           // -> row 26
    std::string officialDiscountRate = "3";   // -> row 27
    std::string financeManagerName;           // -> row 28 (text)
    std::string financeManagerAbility = "0";  // -> row 29
    std::string repaymentAmount = "0";
    std::string loanAmount = "0";
    // Racing league
    std::string f1Funds = "0";           // -> row 30
    std::string f1EngineerCount = "0";   // -> row 31
    std::string f1Strength = "20";        // -> row 32
    std::string f1ManagerName;           // -> row 33 (text)
    std::string f1ManagerAbility = "0";  // -> row 34
    // Money and calendar
    std::string cash = "2000";          // in 億円
    std::string currentMonth = "12";  // the month to be played next
    std::string yearNumber = "0";     // years played, from 0
    std::string playedMonth = "12";   // the month a turn computes
    // The market frame's display copies, refreshed at the start of every turn
    std::string marketSizeDisplay;
    std::string gameYearsDisplay;
    std::string yearsLeftDisplay;
    // Market frame displays written by the player's month
    std::string materialPriceDisplay;  // material price index in percent, "100％"
    std::string scaleMeritDisplay;     // the player's volume factor in percent
    // The month's applicant (talent contact)
    std::string applicantName;
    std::string applicantAbility = "100";
    std::string applicantSalary = "100";
    std::string applicantAge = "100";
    // The dismissal panel's figures of the person picked in its list
    std::string selectedStaffAbility = "68";
    std::string selectedStaffSalary = "12";
    // The advertising panel's budget of the picked car
    std::string selectedModelAdSpend = "10";

    bool operator==(const Dashboard&) const = default;
};

}  // namespace gh
