/*
 * Exercises vertices and edges made by hand, without a graph around them. An edge knows both its
 * ends from construction, but a vertex lists it in Links only after AddConnector, so the tests
 * register an edge at each end themselves. Names are bytes with a length, and an empty name is
 * stored as no name, which GetName reports as null.
 */
#include "node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(ZNode, NewVertexHasNoTagNameOrEdges)
{
    ZNode v(-3, 7);
    EXPECT_EQ(v.Tag, 0);
    EXPECT_EQ(v.X, -3);
    EXPECT_EQ(v.Y, 7);
    EXPECT_TRUE(v.Links.empty());
    EXPECT_EQ(v.GetName(), nullptr);
}

TEST(ZNode, SetNameCopiesBytesAndStoresEmptyAsNone)
{
    ZNode v(0, 0);
    std::string text = "  Pasar Baru ";
    v.SetName(text.c_str());
    // Changing the source afterwards shows that the vertex holds its own copy.
    text[2] = 'X';
    EXPECT_STREQ(v.GetName(), "  Pasar Baru ");

    const char* own = v.GetName();
    // The argument points into the name being replaced, so the old bytes must not be released
    // before they are compared or copied.
    v.SetName(own);
    EXPECT_EQ(v.GetName(), own);
    EXPECT_STREQ(v.GetName(), "  Pasar Baru ");

    v.SetName("");
    EXPECT_EQ(v.GetName(), nullptr);
    v.SetName("\xC3\xA9");
    v.SetName(nullptr);
    EXPECT_EQ(v.GetName(), nullptr);
}

TEST(ZNodeConnector, EndsOtherEndAndDetach)
{
    ZNode a(0, 0), b(1, 0), c(2, 0);
    ZNodeConnector e(&a, &b);
    EXPECT_EQ(e.OtherEnd(&a), &b);
    EXPECT_EQ(e.OtherEnd(&b), &a);
    EXPECT_EQ(e.OtherEnd(&c), nullptr);
    EXPECT_TRUE(e.IsConnected(&a));
    EXPECT_TRUE(e.IsConnected(&b));
    EXPECT_FALSE(e.IsConnected(&c));

    a.AddConnector(&e);
    b.AddConnector(&e);
    // Only one side is cut: the edge loses its First end and a drops it from Links, while b still
    // lists an edge that now has a null end.
    a.RemoveConnector(&e);
    EXPECT_EQ(e.First, nullptr);
    EXPECT_EQ(e.Second, &b);
    EXPECT_FALSE(e.IsConnected(&a));
    EXPECT_TRUE(a.Links.empty());
    ASSERT_EQ(b.Links.size(), 1u);
    EXPECT_EQ(b.Links[0], &e);
}

TEST(ZNode, ConnectorToFindsTheSharedEdge)
{
    ZNode a(0, 0), b(1, 0), c(2, 0), d(3, 0);
    ZNodeConnector ab(&a, &b), ca(&c, &a);
    EXPECT_EQ(a.ConnectorTo(&a), nullptr);  // no edges yet
    a.AddConnector(&ab);
    b.AddConnector(&ab);
    a.AddConnector(&ca);
    c.AddConnector(&ca);

    EXPECT_EQ(a.ConnectorTo(nullptr), nullptr);
    EXPECT_EQ(a.ConnectorTo(&b), &ab);
    EXPECT_EQ(a.ConnectorTo(&c), &ca);  // made with c first
    EXPECT_EQ(a.ConnectorTo(&d), nullptr);
    // Every edge of a has a as an end, so the first one in Links matches; ab was added before ca.
    EXPECT_EQ(a.ConnectorTo(&a), &ab);  // itself: its first edge
}

using ZNodeDeathTest = ::testing::Test;

TEST(ZNodeDeathTest, PreconditionsNameTheirCondition)
{
    ZNode a(0, 0), b(1, 0), c(2, 0);
    ZNodeConnector e(&a, &b);
    // Each EXPECT_DEATH statement runs in a child process, so the objects here stay intact for the
    // next one. The expected text is a regular expression, hence the escaped parentheses below.
    EXPECT_DEATH(a.AddConnector(nullptr), "Assertion failed: cn, module node");
    EXPECT_DEATH(c.AddConnector(&e), "cn->IsConnected\\(this\\)");
    EXPECT_DEATH(e.Detach(nullptr), "whoToRemove");
    EXPECT_DEATH(e.Detach(&c), "Assertion failed: 0");
}

TEST(ZNode, NamesAreBytesWithTheirLength)
{
    ZNode v(0, 0);
    EXPECT_EQ(v.GetName(), nullptr);
    EXPECT_EQ(v.NameBytes(), "");
    // The explicit length keeps both NULs; built from the literal alone, the view would end after
    // A.
    const std::string_view bytes("A\0B\0", 4);
    v.SetName(bytes);
    EXPECT_EQ(v.NameBytes(), bytes);
    EXPECT_STREQ(v.GetName(), "A");  // the zero-terminated form ends at the first NUL
    // Measured as a C string the argument is just A, yet all four bytes must survive.
    v.SetName(v.GetName());          // its own text: nothing changes
    EXPECT_EQ(v.NameBytes(), bytes);
    // Here the source is the tail of the vertex's own name, so the new bytes overlap the storage
    // they replace.
    v.SetName(v.NameBytes().substr(2));
    EXPECT_EQ(v.NameBytes(), std::string_view("B\0", 2));
    v.SetName(std::string_view());
    EXPECT_EQ(v.GetName(), nullptr);
    v.SetName("x");
    v.SetName(nullptr);
    EXPECT_EQ(v.GetName(), nullptr);
}

// Names are kept beside the vertices: a vertex's name must stay where
// GetName put it while other vertices are named, renamed and destroyed, and
// a vertex made where a named one was destroyed starts without a name.
TEST(ZNode, NamesStayPutWhileOtherVerticesComeAndGo)
{
    auto kept = std::make_unique<ZNode>(0, 0);
    kept->SetName("Manggarai");
    const char* text = kept->GetName();
    {
        std::vector<std::unique_ptr<ZNode>> others;
        for (int i = 0; i < 20000; ++i) {
            others.push_back(std::make_unique<ZNode>(i, 1));
            others.back()->SetName(std::to_string(i));
        }
        // Clears the even ones: 19998 loses its name and 19999 keeps it.
        for (int i = 0; i < 20000; i += 2)
            others[i]->SetName(nullptr);
        EXPECT_STREQ(others[19999]->GetName(), "19999");
        EXPECT_EQ(others[19998]->GetName(), nullptr);
    }
    // Compares addresses, not text; the next line then reads through the pointer taken before the
    // other vertices existed.
    EXPECT_EQ(kept->GetName(), text);
    EXPECT_STREQ(text, "Manggarai");

    // From here text must not be read. The allocator may give the new vertex the same address,
    // where a name left behind by the old one would show up.
    kept.reset();
    auto fresh = std::make_unique<ZNode>(0, 0);
    EXPECT_EQ(fresh->GetName(), nullptr);
    EXPECT_EQ(fresh->NameBytes(), "");
}
