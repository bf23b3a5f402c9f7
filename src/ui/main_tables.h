#pragma once
// The thirteen tables of the main window: their designed shapes, places and first visibility, and
// the look the start of a game gives them (column widths, header heights, section colours).
#include <string_view>
#include <vector>

namespace gh::ui {

class GridView;

enum class MainGrid {
    FilteredModels,
    AllModels,
    CompanyComparison,
    MarketFigures,
    F1Standings,
    ModelChangeInfo,  // on the model-change panel
    AdInfo,           // on the advertising panel
    DepartmentSummary,
    OwnStaff,
    AllStaff,
    CarInfo,  // on the car-information frame
    PlayerStatement,
    MessageLog,
};

struct GridDesign {
    MainGrid id;
    std::string_view objectName;
    int rows, cols, fixedRows, fixedCols;
    int left, top, width, height;  // twips, relative to the window or to the frame that holds it
    bool visibleAtStart;
};

const std::vector<GridDesign>& mainGridDesigns();
const GridDesign& designOf(MainGrid id);

// Widths, header heights and colours of one table.
void layOutGrid(MainGrid id, GridView& view);

}  // namespace gh::ui
