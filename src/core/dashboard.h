#pragma once
// The player's panel: the captions of the main window that are the master copy of company 1's
// department values, managers, debt, rates and cash. They hold text, exactly as shown, and the turn
// copies them into the company sheet (company 1's cells are only the copy). The comment after each
// field names the main-window label it stands for; the defaults are the labels' captions when a new
// game starts.
#include <string>

namespace gh {

struct Dashboard {
    // Stores and sales
    std::string storeCount = "100";           // Label11 -> sheet row 1
    std::string salespersonCount = "1000";     // Label12 -> row 2
    std::string storeExpense = "200";         // Label18 -> row 3
    std::string salespersonAbility = "30";   // Label19 -> row 4
    std::string salesManagerName;           // Label15 -> row 5 (text)
    std::string salesManagerAbility = "0";  // Label66 -> row 6
    // Brand
    std::string brandExpense = "200";         // Label25 -> row 7
    std::string brandPower = "40";           // Label20(0) -> row 8
    std::string brandManagerName;           // Label22 -> row 9 (text)
    std::string brandManagerAbility = "0";  // Label75 -> row 10
    // New car and model change
    std::string newCarManagerName;                // Label27 -> row 11 (text)
    std::string newCarManagerAbility = "0";       // Label73 -> row 11
    std::string modelChangeManagerName;           // Label34 -> row 12 (text)
    std::string modelChangeManagerAbility = "0";  // Label76 -> row 12
    // Production
    std::string productionCapacity = "10";        // Label41 -> row 13
    std::string productionCost = "100";            // Label43 -> row 14
    std::string productionQuality = "30";         // Label44 -> row 15
    std::string workerAbility = "20";             // Label45 -> row 16
    std::string productionManagerName;           // Label48 -> row 17 (text)
    std::string productionManagerAbility = "0";  // Label79 -> row 18
    // Technology
    std::string researchExpense = "50";     // Label52 -> row 19
    std::string engineerAbility = "30";     // Label80 -> row 19 (text)
    std::string engineerCount = "200";       // Label53 -> row 20
    std::string techLevel = "10";           // Label54 -> row 21
    std::string techManagerName;           // Label50 -> row 22 (text)
    std::string techManagerAbility = "0";  // Label78 -> row 23
    // Finance
    std::string totalDebt = "0";              // Label1(2) -> row 24
    std::string borrowingLimit = "2000";         // Label1(4): display copy of row 25, never copied into it
    std::string interestRate = "4";           // Label1(3) -> row 26
    std::string officialDiscountRate = "3";   // Label1(5) -> row 27
    std::string financeManagerName;           // Label62 -> row 28 (text)
    std::string financeManagerAbility = "0";  // Label77 -> row 29
    std::string repaymentAmount = "0";        // Label1(1)
    std::string loanAmount = "0";             // Label1(6)
    // Racing league
    std::string f1Funds = "0";           // Label64 -> row 30
    std::string f1EngineerCount = "0";   // Label65 -> row 31
    std::string f1Strength = "20";        // Label67 -> row 32
    std::string f1ManagerName;           // Label71 -> row 33 (text)
    std::string f1ManagerAbility = "0";  // Label74 -> row 34
    // Money and calendar
    std::string cash = "2000";          // Label82, in 億円
    std::string currentMonth = "12";  // Label83: the month to be played next
    std::string yearNumber = "0";     // Label84
    std::string playedMonth = "12";   // Label86: the month a turn computes
    // The market frame's display copies, refreshed at the start of every turn
    std::string marketSizeDisplay;  // Label102
    std::string gameYearsDisplay;   // Label105
    std::string yearsLeftDisplay;   // Label106
    // Market frame displays written by the player's month
    std::string materialPriceDisplay;  // Label122: material price index in percent, "100％"
    std::string scaleMeritDisplay;     // Label123: the player's volume factor in percent
    // The month's applicant (talent contact)
    std::string applicantName;      // Label1(0)
    std::string applicantAbility = "100";   // Label3
    std::string applicantSalary = "100";    // Label6
    std::string applicantAge = "100";       // Label124
    // The dismissal panel's figures of the person picked in its list
    std::string selectedStaffAbility = "68";  // Label7
    std::string selectedStaffSalary = "12";   // Label8
    // The advertising panel's budget of the picked car
    std::string selectedModelAdSpend = "10";  // Label40

    bool operator==(const Dashboard&) const = default;
};

}  // namespace gh
