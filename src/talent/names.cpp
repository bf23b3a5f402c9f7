// The surname, given-name and category tables. They are constant and draw nothing, so building
// them in the middle of the pool's generation leaves the random stream where it was.
#include <array>
#include <string_view>

#include "core/game.h"
#include "talent/person.h"
#include "talent/talent.h"

namespace gh {
namespace {

constexpr std::array<std::string_view, nameTable::Rows> Surnames = {
    "田代", "佐藤", "伊藤", "斎藤", "井口", "井上", "井伊", "井原", "飯田", "安藤",
    "安西", "綾瀬", "井川", "井内", "加藤", "磯部", "清水", "山本", "山田", "川崎",
    "広田", "白石", "浅野", "田中", "三浦", "佐々木", "森田", "佐久間", "中田", "中村",
    "中島", "野村", "曽根", "大石", "樋口", "北村", "北山", "北島", "北野", "鈴木",
    "長谷川", "石塚", "横山", "横内", "宇井", "林", "上林", "森", "益田", "竹中",
    "大川", "小川", "中谷", "石川", "中原", "江崎", "石原", "石田", "江藤", "土井",
    "野口", "渡辺", "黒木", "成瀬", "山下", "千葉", "向井", "岡本", "岡田", "松井",
    "松田", "山岡", "児玉", "若井", "高橋", "篠崎", "上田", "青木", "近藤", "今井",
    "飯島", "原", "原田", "野崎", "五十嵐", "片桐", "天野", "小池", "吉田", "牧野",
    "土屋", "大沢", "小野", "大久保", "中井", "織田", "徳川", "森本", "塩田", "武田",
};

constexpr std::array<std::string_view, nameTable::Rows> GivenNames = {
    "あやか", "あい", "ゆり", "理恵", "奈々", "直子", "奈緒子", "絵里", "裕子", "優子",
    "博美", "裕美", "涼子", "香織", "優香", "あゆみ", "さやか", "あおい", "紀香", "朋子",
    "ちえ", "綾", "典子", "由紀恵", "玲子", "沙理奈", "亜希子", "真帆", "美穂", "奈津子",
    "花子", "瞳", "恵", "真弓", "真理子", "愛", "真紀", "美和子", "久美子", "ゆい",
    "温子", "誠", "智裕", "毅", "剛", "健", "洋介", "泰明", "博人", "裕人",
    "光一", "孝一", "直人", "淳", "潤", "拓哉", "琢磨", "智也", "雅彦", "誠一",
    "孝則", "正隆", "雅則", "智紀", "純也", "博", "宏", "和夫", "太郎", "正義",
    "昌司", "隆弘", "貴宏", "正樹", "隆史", "敦史", "健二", "克巳", "勝也", "晴彦",
    "亮", "一", "修", "晋也", "勝", "哲", "太一", "哲夫", "進", "忠雄",
    "秀雄", "英夫", "雄大", "勇樹", "孝雄", "宗一郎", "浩二", "昌平", "豊", "正",
};

struct CategoryRow {
    std::string_view category;
    int basePrice;
};

// The common categories repeat so that a uniform pick over the rows favours them: ten ordinary
// cars, six light cars, three luxury cars, two sports cars, two small trucks, one large truck.
// Rows 0 to 5 hold each category once.
constexpr std::array<CategoryRow, categoryDraw::Rows> CategoryRows = {{
    {"普通車", 300}, {"高級車", 1000}, {"軽自動車", 200}, {"スポーツカー", 1000}, {"大型トラック", 2000}, {"小型トラック", 500},
    {"普通車", 300}, {"高級車", 1000}, {"軽自動車", 200}, {"スポーツカー", 1000}, {"普通車", 300}, {"小型トラック", 500},
    {"普通車", 300}, {"普通車", 300}, {"軽自動車", 200}, {"普通車", 300}, {"普通車", 300}, {"軽自動車", 200},
    {"高級車", 1000}, {"普通車", 300}, {"軽自動車", 200}, {"普通車", 300}, {"普通車", 300}, {"軽自動車", 200},
}};

Grid nameGrid(const std::array<std::string_view, nameTable::Rows>& names) {
    Grid grid(nameTable::Rows, 1);
    for (int row = 0; row < nameTable::Rows; ++row) grid.setText(row, 0, std::string(names[row]));
    return grid;
}

}  // namespace

void ensureNameTables(Game& game) {
    if (game.nameTablesBuilt) return;
    game.categoryDraw = Grid(categoryDraw::Rows, categoryDraw::Cols);
    for (int row = 0; row < categoryDraw::Rows; ++row) {
        game.categoryDraw.setText(row, categoryDraw::Category, std::string(CategoryRows[row].category));
        game.categoryDraw.setNumber(row, categoryDraw::BasePrice, CategoryRows[row].basePrice);
    }
    game.surnames = nameGrid(Surnames);
    game.givenNames = nameGrid(GivenNames);
    game.nameTablesBuilt = true;
}

}  // namespace gh
