// Writing the game file: the sixteen sections in their order, one record per value.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_replace.h"
#include "core/game.h"
#include "savefile/game_file.h"
#include "savefile/layout.h"
#include "savefile/savefile.h"
#include "savefile/text_figures.h"
#include "talent/person.h"
#include "world/league.h"
#include "world/model_table.h"
#include "world/sheet.h"

namespace gh {
namespace {

using savefile::RecordWriter;
using namespace savefile;

// The records the game needs, to size the buffer once.
std::size_t recordCount(const Game& game) {
    long long persons = game.talentPool.rows(), models = 0;
    for (const auto& list : game.staffLists) persons += list.rows() - 1;
    for (const auto& table : game.modelTables) models += table.rows() - 1;
    long long records = 2894 + 5 * persons + 30 * models + 6 * (game.developmentQueue.rows() - 2) +
                        static_cast<long long>(game.unassignedStaff.size());
    return static_cast<std::size_t>(std::max(records, 0LL));
}

void writeSheet(RecordWriter& out, const Grid& sheet) {
    for (int row = SheetFirstRow; row <= SheetLastRow; ++row)
        for (int col = 1; col <= SheetLastColumn; col += 2) out.numberText(sheet.text(row, col), "会社データの数値");
    for (int row = SheetFirstRow; row <= SheetLastRow; ++row)
        for (int col = 2; col < SheetLastColumn; col += 2) out.text(sheet.text(row, col), "会社データの文字");
}

// Names first, then abilities and salaries: persons from `first` on.
void writePersons(RecordWriter& out, const Grid& list, int first) {
    for (int row = first; row < list.rows(); ++row) out.text(list.text(row, person::PersonName), "人名");
    for (int row = first; row < list.rows(); ++row) {
        out.numberText(list.text(row, person::Ability), "能力");
        out.numberText(list.text(row, person::Salary), "給料");
    }
}

void writeModels(RecordWriter& out, const Grid& table) {
    for (int row = 1; row < table.rows(); ++row) {
        out.text(table.text(row, model::ModelName), "車名");
        out.text(table.text(row, model::Category), "車種区分");
    }
    for (int row = 1; row < table.rows(); ++row)
        for (int col = model::AnnualUnits; col < model::LaunchDate; ++col)
            if (col != model::Category) out.numberText(table.text(row, col), "車種の数値");
}

void writeQueue(RecordWriter& out, const Grid& queue) {
    for (int row = project::FirstRow; row < queue.rows(); ++row) {
        out.text(queue.text(row, project::ModelName), "開発中の車名");
        out.text(queue.text(row, project::ProjectManager), "開発責任者");
    }
    for (int row = project::FirstRow; row < queue.rows(); ++row)
        for (int col = project::TargetPopularity; col <= project::DueMonth; ++col)
            out.numberText(queue.text(row, col), "開発中の車の数値");
}

void writePanel(RecordWriter& out, const Dashboard& panel) {
    for (std::size_t i = 0; i < PanelRecords.size(); ++i) {
        const std::string& caption = panel.*PanelRecords[i].caption;
        if (i == CurrentMonthRecord)
            out.countText(caption, limit::Month);
        else if (i == YearNumberRecord)
            out.countText(caption, limit::Year);
        else if (PanelRecords[i].isNumber)
            out.numberText(caption, "会社の状況");
        else
            out.text(caption, "責任者名");
    }
}

// Before the league's first use its points are the ones its initialiser writes.
const std::string& seasonCell(const Game& game, int row, int col) {
    static const std::string zero = "0", empty;
    if (game.leagueBuilt) return game.f1Season.text(row, col);
    bool racePoints = row >= 1 && row <= season::Races && col >= 1 && col <= CompanyCount;
    return racePoints ? zero : empty;
}

// The season points as the file holds them: before the league's first use, its starting points.
Grid seasonAsSaved(const Game& game) {
    if (game.leagueBuilt) return game.f1Season;
    Grid points(season::Rows, season::Cols);
    for (int row = 0; row < season::Rows; ++row)
        for (int col = 0; col < season::Cols; ++col) points.setText(row, col, seasonCell(game, row, col));
    return points;
}

[[noreturn]] void unsavable(std::string_view section, const std::string& problem) {
    throw GameFileError(std::string(section) + "：" + problem);
}

}  // namespace

std::string encodeGame(const Game& game) {
    const Grid season = seasonAsSaved(game);
    checkTextFigures({game.sheet, game.staffLists, game.talentPool, game.modelTables, season, game.playerStatement,
                      game.marketFigures},
                     unsavable);
    RecordWriter out(recordCount(game));
    writeSheet(out, game.sheet);

    for (const auto& list : game.staffLists) out.count(list.rows(), limit::StaffRows);
    out.count(game.talentPool.rows(), limit::PoolRows);
    for (const auto& list : game.staffLists) writePersons(out, list, 1);
    writePersons(out, game.talentPool, 0);

    for (const auto& table : game.modelTables) out.count(table.rows(), limit::ModelRows);
    out.count(game.developmentQueue.rows(), limit::QueueRows);
    for (const auto& table : game.modelTables) writeModels(out, table);
    writeQueue(out, game.developmentQueue);

    out.count(static_cast<double>(game.unassignedStaff.size()), limit::Unassigned);
    for (const auto& name : game.unassignedStaff) out.text(name, "未配属の社員名");

    writePanel(out, game.panel);

    for (int row = 1; row <= StatementRows; ++row)
        for (int col = 1; col <= StatementColumns; ++col) out.text(cellOrEmpty(game.playerStatement, row, col), "決算");
    for (int row = 0; row < SettingsRows; ++row)
        for (int col = 0; col < SettingsColumns; ++col) out.text(cellOrEmpty(game.marketFigures, row, col), "市場");
    for (bool on : game.autoSwitch) out.count(on ? 1 : 0, limit::Switch);
    for (int level : game.autoLevel) out.count(level, limit::Level);

    for (const auto& table : game.modelTables)
        for (int row = 1; row < table.rows(); ++row)
            for (int col = ModelTextColumnFirst; col < model::Cols; ++col) out.text(table.text(row, col), "車種の文字");
    auto writePersonTexts = [&](const Grid& list, int first) {
        for (int row = first; row < list.rows(); ++row)
            for (int col = PersonTextColumnFirst; col < person::Cols; ++col) out.text(list.text(row, col), "年齢");
    };
    for (const auto& list : game.staffLists) writePersonTexts(list, 1);
    writePersonTexts(game.talentPool, 0);

    for (int row = 0; row < season::Rows; ++row)
        for (int col = 0; col < season::Cols; ++col) out.text(seasonCell(game, row, col), "裏F1のポイント");
    if (out.records() * RecordLength > limit::FileBytes)
        throw GameFileError("ゲームが大きすぎて、読み込めるファイルになりません（" +
                            std::to_string(limit::FileBytes >> 20) + "MBまで）。");
    return out.take();
}

namespace {

std::string failure(const std::string& path, const std::string& reason) {
    return "「" + path + "」に保存できませんでした。\n" + reason;
}

// Only a regular file is ever written: the name itself, or the file a symbolic link finally names
// (the link stays a link). Anything else under the name is left as it is. The earlier file stays
// whole whatever fails (see replaceFile); its permission bits carry over, and a new file gets the
// bits any new file of the player gets.
FileOutcome writeOver(const std::string& path, const std::string& bytes) {
    const WriteTarget target = resolveWriteTarget(path);
    switch (target.kind) {
        case TargetKind::Missing:
        case TargetKind::Regular: break;
        case TargetKind::Folder: return {false, failure(path, "同じ名前のフォルダーがあります。")};
        case TargetKind::Other: return {false, failure(path, "通常のファイルではありません。")};
        case TargetKind::BrokenLink: return {false, failure(path, brokenLinkText(target))};
        case TargetKind::Unknown: return {false, failure(path, fileErrorText(target.error))};
    }
    // The rename would replace a file the player has protected (and, as another user, take it
    // over): a target that exists and that the player may not write stays as it is. Write
    // permission alone does not tell for a user who may write anything, so a file that grants
    // nobody writing counts as protected too. A file on a read-only file system is not protected,
    // and the player is told which of the two stops the save.
    const bool exists = target.kind == TargetKind::Regular;
    if (exists) {
        const bool writable = ::access(target.path.c_str(), W_OK) == 0;
        if (!writable && errno == EROFS) return {false, failure(path, fileErrorText(EROFS))};
        if (!writable || (target.info.st_mode & 0222) == 0)
            return {false, failure(path, "書き込みが禁止されたファイルです。")};
    }
    const std::optional<mode_t> mode = exists ? std::optional<mode_t>(target.info.st_mode & 07777) : std::nullopt;
    const int error =
        replaceFile(target.path, mode, [&](int fd) { return writeAll(fd, bytes.data(), bytes.size()); });
    if (error != 0) return {false, failure(path, fileErrorText(error))};
    return {};
}

}  // namespace

FileOutcome saveGame(const Game& game, const std::string& path) {
    std::string bytes;
    try {
        bytes = encodeGame(game);
    } catch (const std::exception& error) {
        return {false, failure(path, error.what())};
    }
    return writeOver(path, bytes);
}

}  // namespace gh
