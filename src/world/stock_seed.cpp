// The share market's opening prices: twenty listed stocks outside the car market, no holdings yet.
#include "core/game.h"
#include "core/mathutil.h"
#include "world/sheet.h"
#include "world/world.h"

namespace gh {
namespace {

// A factor of 1 to 10 from one draw.
double priceFactor(float draw) { return Floor(static_cast<double>(draw) * 10 + 1); }

}  // namespace

void stockSeed(Game& game) {
    Grid& sheet = game.sheet;
    for (int stock = 1; stock <= sheet::ListedStocks; ++stock) {
        float r1 = game.random.next();
        float r2 = game.random.next();
        float r3 = game.random.next();
        float r4 = game.random.next();
        // The last draw gives the first factor; the product of four whole factors is exact.
        sheet.setNumber(sheet::SharePrice, stock, priceFactor(r4) * priceFactor(r1) * priceFactor(r2) * priceFactor(r3));
        // A price below 100 is lifted tenfold, once: a seeded price is 100 to 10000, or 10 to 990.
        double price = sheet.number(sheet::SharePrice, stock);
        if (price < 100) sheet.setNumber(sheet::SharePrice, stock, price * 10);
        sheet.setText(sheet::SharesHeld, stock, "0");
        sheet.setText(sheet::AveragePurchasePrice, stock, "0");
    }
}

}  // namespace gh
