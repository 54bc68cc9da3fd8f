/*
 * Checks the text of vertex labels, the bound on their width, and the drawing of a label too wide
 * to lay out in one go. The early tests build a small ZGraph and compare LabelText with expected
 * strings; the width test measures that same text with Width and requires WidthBound to be no
 * smaller. The last test paints through GraphPainter into a View, then counts pixels or compares
 * whole images. It keeps one painter while the origin and the name change, so the order of its
 * steps matters: later paints run with whatever earlier ones left in the painter.
 */
#include "labels.h"

#include "graph.h"
#include "lookandfeel.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

TEST(Labels, RoleNameAndLevelJoinedByBlanks)
{
    ZGraph g;
    ZNode* start = g.AddNode(0, 0);
    ZNode* end = g.AddNode(1, 0);
    ZNode* plain = g.AddNode(2, 0);
    ZNode* levelled = g.AddNode(3, 0);
    ZNode* negative = g.AddNode(4, 0);
    ZNode* badBytes = g.AddNode(5, 0);
    g.StartNode = start;
    g.EndNode = end;
    start->SetName("A");
    start->Tag = 1;
    end->Tag = 4;
    levelled->Tag = 3;
    negative->SetName("n");
    negative->Tag = -12;
    badBytes->SetName("a\xff\xc3\xa9");
    // Role, name and level are joined by one blank each, and an absent part still leaves its
    // blank: FINISH without a name and with level 4 has two blanks, and a plain vertex with Tag 0
    // is just two blanks. The byte ff is not valid UTF-8 and turns into U+FFFD, while c3 a9
    // decodes to one character.
    const struct {
        const ZNode* node;
        QString text;
        bool blank;
    } cases[] = {
        {start, "START A 1", false},
        {end, "FINISH  4", false},
        {plain, "  ", true},
        {levelled, "  3", false},
        {negative, " n -12", false},
        {badBytes, QStringLiteral(" a\uFFFD\u00e9 "), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LabelText(g, *c.node), c.text);
        EXPECT_EQ(IsBlankLabel(g, *c.node), c.blank) << c.text.toStdString();
    }
}

TEST(Labels, LongNamesAreNotCut)
{
    ZGraph g;
    ZNode* v = g.AddNode(0, 0);
    g.StartNode = v;
    v->Tag = 7;
    const std::string name(120, 'x');
    v->SetName(name.c_str());
    EXPECT_EQ(LabelText(g, *v), QString::fromStdString("START " + name + " 7"));
}

TEST(Labels, WidthBoundIsNeverBelowTheLaidOutWidth)
{
    const LabelMetrics metrics(LintaraWindowFont());
    ZGraph g;
    ZNode* v = g.AddNode(0, 0);
    g.EndNode = v;
    std::mt19937 rng(3);
    for (int i = 0; i < 500; ++i) {
        std::string name;
        const int length = std::uniform_int_distribution<int>(0, 40)(rng);
        // Every fifth round draws bytes 1 to 255, which brings in control characters and invalid
        // UTF-8; the other rounds stay in printable ASCII. Zero is left out because it would end
        // the C string early.
        for (int j = 0; j < length; ++j)
            name += static_cast<char>(std::uniform_int_distribution<int>(i % 5 ? 0x20 : 1, i % 5 ? 0x7e : 0xff)(rng));
        v->SetName(name.c_str());
        v->Tag = std::uniform_int_distribution<int>(-100000, 100000)(rng);
        // Odd rounds measure the label with the FINISH role, even rounds without a role.
        g.EndNode = i % 2 ? v : nullptr;
        const QString text = LabelText(g, *v);
        EXPECT_GE(metrics.WidthBound(g, *v), metrics.Width(text)) << text.toStdString();
    }
    // Long names are bounded without laying them out.
    for (const std::string& piece : {std::string("\xc3\xa9"), std::string("\xe6\xbc\xa2"), std::string("\xf0\x9f\x98\x80W")}) {
        std::string name;
        while (name.size() < 20000)
            name += piece;
        v->SetName(name.c_str());
        EXPECT_GE(metrics.WidthBound(g, *v), metrics.Width(LabelText(g, *v))) << piece;
    }
}

namespace {

int CountIn(const QImage& image, QRgb colour, int top, int bottom, int left = 0, int right = -1)
{
    // A negative right stands for the last column; all four bounds are inclusive.
    if (right < 0)
        right = image.width() - 1;
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

}  // namespace

// A label of 4,194,304 characters or more is wider than Qt lays out at once
// (2^25 pixels): it is drawn in pieces, and every view shows its part.
TEST(Labels, AHugeLabelShowsThePartInView)
{
    std::string name;
    // Digits and W alternate as 0W1W2W and so on, repeating every 20 characters, 4,194,311
    // characters in all.
    for (int i = 0; i < (1 << 22) + 7; ++i)
        name += i % 2 ? 'W' : static_cast<char>('0' + i / 2 % 10);
    ZGraph g;
    ZNode* v = g.AddNode(1, 1);
    v->SetName(name.c_str());
    GraphPainter painter(g);
    View view(300, 60);
    const LabelMetrics metrics(view.Font);
    const int top = 18, bottom = 18 + metrics.Height() - 1;  // the label's box, below the cell's corner
    const std::int64_t width = metrics.Width(LabelText(g, *v));
    ASSERT_GT(width, std::int64_t{1} << 25);

    // At the start, the picture of the label's first thousand characters.
    view.Paint(painter);
    ZGraph shortGraph;
    shortGraph.AddNode(1, 1)->SetName(name.substr(0, 1000).c_str());
    GraphPainter shortPainter(shortGraph);
    View shortView(300, 60);
    shortView.Paint(shortPainter);
    EXPECT_EQ(view.Image, shortView.Image);
    EXPECT_GT(CountIn(view.Image, Black, top, bottom), 200);

    // A million pixels into the label, the box fills the view and has text.
    view.Grid.OriginX = -1000000;
    view.Paint(painter);
    EXPECT_EQ(CountIn(view.Image, White, top, bottom) + CountIn(view.Image, Black, top, bottom),
              300 * metrics.Height());
    EXPECT_GT(CountIn(view.Image, Black, top, bottom), 200);

    // At its end the box stops where the label does.
    const int end = 150;
    // The box starts at OriginX + 18, so its right end lands at (150 - 18 - width) + 18 + width =
    // 150.
    view.Grid.OriginX = static_cast<std::int32_t>(end - 18 - width);
    view.Paint(painter);
    EXPECT_GT(CountIn(view.Image, Black, top, bottom, 0, end - 1), 100);
    // Glyphs may reach past the label's advance width, so the columns up to Overhang() after the
    // end are not checked.
    EXPECT_EQ(CountIn(view.Image, White, top, bottom, end + metrics.Overhang(), 299), 0);
    EXPECT_EQ(CountIn(view.Image, Black, top, bottom, end + metrics.Overhang(), 299), 0);

    // Renamed to a name of the same length, the kept layout is not reused.
    std::replace(name.begin(), name.end(), 'W', 'M');
    v->SetName(name.c_str());
    shortGraph.Nodes.front()->SetName(name.substr(0, 1000).c_str());
    view.Grid.OriginX = 0;
    view.Paint(painter);
    shortView.Paint(shortPainter);
    EXPECT_EQ(view.Image, shortView.Image);
}
