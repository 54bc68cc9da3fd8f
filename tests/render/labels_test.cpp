#include "labels.h"

#include "graph.h"
#include "lookandfeel.h"

#include <gtest/gtest.h>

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
        for (int j = 0; j < length; ++j)
            name += static_cast<char>(std::uniform_int_distribution<int>(i % 5 ? 0x20 : 1, i % 5 ? 0x7e : 0xff)(rng));
        v->SetName(name.c_str());
        v->Tag = std::uniform_int_distribution<int>(-100000, 100000)(rng);
        g.EndNode = i % 2 ? v : nullptr;
        const QString text = LabelText(g, *v);
        EXPECT_GE(metrics.WidthBound(g, *v), metrics.Width(text)) << text.toStdString();
    }
}
