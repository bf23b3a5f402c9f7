#include "actions/talent_creation.h"

#include <algorithm>

#include "actions/development.h"
#include "core/cp932.h"
#include "core/game.h"
#include "core/mathutil.h"
#include "core/numtext.h"
#include "talent/person.h"
#include "world/sheet.h"

namespace gh {
namespace {

std::string storedName(const TalentReels& reels) { return CreatedTalentMark + reels.name; }

constexpr const char* UnstorableNameMessage =
    "名前が長すぎるか、使えない文字が含まれています。全角１１文字（半角２２文字）以内で決めてください。";

void createPerson(Game& game, TalentReels& reels, TalentOutcome& outcome) {
    const std::string name = storedName(reels);
    outcome.messages.push_back("人材が作成されました。\n名前:" + reels.name + "\n能力:" + reels.ability);
    game.staffList(PlayerCompany).addRow({name, reels.ability, "0", "", ""});
    game.unassignedStaffCopy.push_back(name);
    game.unassignedStaff.push_back(name);
    reels.stopEnabled.fill(false);
    reels.timerRunning = false;
    reels.closeEnabled = true;
    game.panel.cash = cellText(captionNumber(game.panel.cash) - TalentCreationCost);
    outcome.created = true;
}

}  // namespace

TalentOutcome startTalentCreation(Game& game, TalentReels& reels,
                                  const std::function<bool(const std::string& question)>& confirm) {
    TalentOutcome outcome;
    if (!confirm("１００億円かかりますが、人材を作成しますか？")) return outcome;
    reels.frozen.fill("0");
    reels.ability = "50";
    if (reels.name.empty()) {
        outcome.messages.push_back("名前を決めてください");
        return outcome;
    }
    // The box shows the name as every file will keep it, and that is the name a person can clash with.
    reels.name = cp932::storedForm(reels.name).value_or(reels.name);
    const std::string name = storedName(reels);
    if (!isStorableName(name)) {
        outcome.messages.push_back(UnstorableNameMessage);
        return outcome;
    }
    // Only the player's created persons can bear the mark, so only they can clash.
    const Grid& staff = game.staffList(PlayerCompany);
    for (int row = 1; row < staff.rows(); ++row)
        if (staff.text(row, person::PersonName) == name) outcome.messages.push_back("同じ名前がすでに存在します。");
    // The new person joins the unassigned staff, and that list takes nobody beyond its limit.
    if (outcome.messages.empty() && game.unassignedStaff.size() >= UnassignedStaffLimit)
        outcome.messages.push_back("未配属の社員がいっぱいのため、これ以上人材を作成できません。");
    if (!outcome.messages.empty()) return outcome;
    reels.stopEnabled.fill(true);
    reels.closeEnabled = false;
    reels.timerRunning = true;
    return outcome;
}

void spinReels(Game& game, TalentReels& reels) {
    for (std::string& value : reels.spinning) value = cellText(Floor(game.random.next() * 21.0) - 10);
}

TalentOutcome stopReel(Game& game, TalentReels& reels, int reel) {
    TalentOutcome outcome;
    if (reel < 0 || reel >= ReelCount || !reels.stopEnabled[static_cast<std::size_t>(reel)]) return outcome;
    const auto stillToStop = std::count(reels.stopEnabled.begin(), reels.stopEnabled.end(), true);
    // The name is read when the last reel stops; one the game file cannot hold keeps that reel
    // spinning until the name is mended, so no unsavable person is made.
    if (stillToStop == 1 && !isStorableName(storedName(reels))) {
        outcome.messages.push_back(UnstorableNameMessage);
        return outcome;
    }
    // A name edited while the reels spun is kept as the files will keep it, like the one they started with.
    if (stillToStop == 1) reels.name = cp932::storedForm(reels.name).value();
    const auto i = static_cast<std::size_t>(reel);
    reels.frozen[i] = reels.spinning[i];
    reels.frozenShown[i] = true;
    reels.stopEnabled[i] = false;
    reels.ability = cellText(captionNumber(reels.ability) + captionNumber(reels.frozen[i]));
    if (stillToStop == 1) createPerson(game, reels, outcome);
    return outcome;
}

void clearTalentReels(TalentReels& reels) {
    for (int i = 0; i < ReelCount; ++i) {
        reels.frozenShown[static_cast<std::size_t>(i)] = false;
        reels.spinning[static_cast<std::size_t>(i)] = "0";
        reels.frozen[static_cast<std::size_t>(i)] = "0";
    }
    reels.name.clear();
    reels.ability = "50";
}

void closeTalentCreation(TalentReels& reels) {
    reels.timerRunning = false;
    reels.stopEnabled.fill(false);
    reels.frozenShown.fill(false);
}

}  // namespace gh
