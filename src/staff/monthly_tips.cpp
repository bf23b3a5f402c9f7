#include "staff/staff_blocks.h"

#include <array>
#include <string_view>

#include "core/game.h"

namespace gh {
namespace {

struct Tip {
    std::string_view month;
    std::array<std::string_view, 3> lines;  // a line ending mid-sentence runs on into the next; "" ends
};

// One piece of advice for each coming month, keyed by the calendar caption as text.
constexpr std::array<Tip, 12> Tips{{
    {"1",
     {"新車開発・モデルチェンジの期間は１年半～３年半（人材の能力によって変わる）かかるので、",
      "計画的に行いましょう。"}},
    {"2",
     {"ブランド力は年に少ししか上がりません。",
      "しかし、すごく優秀な人材を責任者にすると上昇度が高くなります。"}},
    {"3",
     {"車の販売台数は、①店舗数・販売数員②販売員能力③ブランド力④車の人気度⑤生産品質⑥技術力",
      "⑦広告費⑧販売価格⑨製造原価⑩カテゴリー⑪新しさ、の１１の要因によって決まります。",
      "これらを改善すれば、販売台数を増やすことができるでしょう。"}},
    {"4",
     {"販売価格と製造原価の差が小さければ小さいほど良く売れますが、１台当りの利益が小さくなります。",
      "基本的にその差が４０万円以下になると、赤字になる可能性があります。"}},
    {"5",
     {"会社の規模に比べ、多額の借金をすると利子率が高くなります。その結果、多額の利子を",
      "払わなければならなくなり、業績を圧迫します。借金はほどほどにしましょう。"}},
    {"6",
     {"生産費用と店舗費用のコストは他のより多額になります。よって、それらの責任者には有能な人材を",
      "当てたほうが良いでしょう。有能な人材のほうが、コスト削減額が大きくなります。"}},
    {"7",
     {"店舗数・販売員数やブランド経費は他社の数字を参考にすると良いでしょう。"}},
    {"8",
     {"基本的に能力が２０以下の人材は解雇したほうがいいかもしれません。"}},
    {"9",
     {"技術は企業の最重要な要素の一つです。技術力で、絶対他社に負けないようにしましょう。"}},
    {"10",
     {"＊の付いた人材は実際にいた／いる人物です。彼らは能力が非常に高いので絶対雇いましょう。",
      "また、人材は年々、能力と給与が１または２上がっていきます。"}},
    {"11",
     {"Ｆ１でいい成績を収めると１～３ポイント、ブランド力が上がります。ブランド力は",
      "上昇しにくいので、Ｆ１での活躍によるブランド力の上昇はかなり意味のあるものとなります。"}},
    {"12",
     {"自動機能でﾓﾃﾞﾙﾁｪﾝｼﾞ・広告費などをコンピュータに行わせることができるようになりました。",
      "あまった資金を株で運用することができるようになりました。",
      "自分で人材を作成できるようになりました。"}},
}};

}  // namespace

void appendMonthlyTip(Game& game) {
    // Compared as text: a caption that is not one of the twelve month texts gets no tip.
    const std::string& month = game.panel.currentMonth;
    for (const Tip& tip : Tips) {
        if (tip.month != month) continue;
        for (std::string_view line : tip.lines)
            if (!line.empty()) game.logColored(std::string(line));
        return;
    }
}

}  // namespace gh
