// The scanner of plain XML (xmlplain.h) against expat: on every document it
// reads it reports the same elements, attributes and text as expat, and it
// declines every document expat refuses, so that expat reports the error.
// Documents written by NetworkX, igraph and yEd, and a table of small ones
// at the edges of the XML it reads.
#include "filebytes.h"
#include "xml_events.h"
#include "xmlplain.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace xml_events;

std::string Data(const char* name)
{
    return ReadFileBytes(std::string(LINTARA_TEST_DATA) + "/" + name);  // gzip's decompressed
}

}  // namespace

TEST(PlainXml, ReadsFilesOfOtherProgramsAsExpatDoes)
{
    // UTF-8 files are read; NetworkX's Latin-1 and UTF-16 ones are declined.
    const struct {
        const char* File;
        bool Read;
    } files[] = {
        {"igraph_names.graphml", true},  {"nx_cells.graphml", true},      {"nx_directed.graphml", true},
        {"nx_names.graphml", true},      {"nx_plain.graphml", true},      {"nx_positions.graphml", true},
        {"nx_search_grid.graphml", true}, {"yed_groups.graphml", true},   {"petersen.graphml.gz", true},
        {"nx_latin1.graphml", false},    {"nx_utf16.graphml", false},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.File);
        const std::string bytes = Data(f.File);
        const Outcome plain = Plain(bytes);
        EXPECT_EQ(plain.Read, f.Read);
        if (plain.Read) {
            EXPECT_EQ(plain.Log, Expat(bytes));
            // Blocks that end inside every kind of token.
            for (const std::size_t block : {1, 7, 4096})
                EXPECT_EQ(Plain(bytes, block).Log, plain.Log) << block;
        }
    }
}

TEST(PlainXml, ReadsWhatExpatReadsAndDeclinesTheRest)
{
    const struct {
        const char* Name;
        std::string Xml;
        bool Read;  // by the scanner; else declined, for expat to read or refuse
    } cases[] = {
        // Read, with the same events as expat.
        {"declaration_single_quotes", "<?xml version='1.0' encoding='utf-8'?>\n<a/>", true},
        {"declaration_standalone", "<?xml version=\"1.0\" standalone=\"yes\" ?><a/>", true},
        {"byte_order_mark", "\xEF\xBB\xBF<a>x</a>", true},
        {"no_declaration", "\n<a b=\"1\" c='2'>t</a>\n", true},
        {"references", "<a v=\"&lt;&amp;&gt;&quot;&apos;&#65;&#x42;&#233;&#x1F600;\">&lt;x&gt; &amp;&#10;&#xE9;</a>", true},
        {"blanks_in_values_become_spaces", "<a v=\"x\ty\nz\"/>", true},
        {"reference_to_a_line_feed_stays", "<a v=\"x&#10;y&#9;z\"/>", true},
        {"utf8_text_and_values", "<a v=\"caf\xC3\xA9 \xE6\x97\xA5\">\xF0\x9F\x98\x80 \xC3\xA9</a>", true},
        {"comments_anywhere", "<!-- a < b ]]> -->\n<a><!--x--><b/><!---->y</a><!-- end -->\n", true},
        {"cdata", "<a><![CDATA[<b> & ]] ]]>x<![CDATA[]]>]]&gt;</a>", true},
        {"greater_than_in_text_and_values", "<a v=\"a>b\">x > y ]> ]]</a>", true},
        {"default_namespace", "<g xmlns=\"urn:g\"><n xmlns=\"\"/><m/></g>", true},
        {"prefixed_namespaces",
         "<g xmlns=\"urn:g\" xmlns:y=\"urn:y\" xmlns:xsi=\"urn:xsi\" xsi:loc=\"1\"><y:n y:a=\"2\" b=\"3\"/>"
         "<y:m xmlns:y=\"urn:other\"/><y:k/></g>",
         true},
        {"xml_prefix", "<a xml:lang=\"en\" xml:space=\"preserve\"/>", true},
        {"text_of_some_elements", "<a>x<s>skipped<b>y</b>skipped</s>z<sb/>w</a>", true},
        {"blanks_in_tags", "<a\n  b = \"1\"\tc\n=\n'2' ></a\n>", true},
        // Declined: expat reads them, or refuses them.
        {"carriage_return", "<a>x\r\ny</a>", false},
        {"processing_instruction", "<a><?p x?></a>", false},
        {"document_type", "<!DOCTYPE a><a/>", false},
        {"other_encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", false},
        {"unknown_encoding", "<?xml version=\"1.0\" encoding=\"nonsense\"?><a/>", false},
        {"version_1_1", "<?xml version=\"1.1\"?><a/>", false},
        {"declaration_not_first", " <?xml version=\"1.0\"?><a/>", false},
        {"entity_not_predefined", "<a>&nbsp;</a>", false},
        {"reference_to_no_character", "<a>&#0;</a>", false},
        {"reference_to_a_surrogate", "<a>&#xD800;</a>", false},
        {"reference_unended", "<a>&amp</a>", false},
        {"lt_in_value", "<a v=\"<\"/>", false},
        {"cdata_end_in_text", "<a>x]]>y</a>", false},
        {"control_character", std::string("<a>x\x01y</a>"), false},
        {"not_utf8", "<a>caf\xE9</a>", false},
        {"utf8_surrogate", "<a>\xED\xA0\x80</a>", false},
        {"utf8_noncharacter", "<a>\xEF\xBF\xBE</a>", false},
        {"utf8_overlong", "<a>\xC0\xAF</a>", false},
        {"non_ascii_name", "<caf\xC3\xA9/>", false},
        {"mismatched_end", "<a><b></a></b>", false},
        {"unclosed", "<a><b/>", false},
        {"two_roots", "<a/><b/>", false},
        {"text_after_root", "<a/>x", false},
        {"text_before_root", "x<a/>", false},
        {"no_root", "<!-- nothing -->", false},
        {"empty", "", false},
        {"attribute_twice", "<a b=\"1\" b=\"2\"/>", false},
        {"attribute_twice_by_namespace", "<a xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:b=\"1\" q:b=\"2\"/>", false},
        {"unbound_prefix", "<p:a/>", false},
        {"unbound_attribute_prefix", "<a p:b=\"1\"/>", false},
        {"empty_prefixed_namespace", "<a xmlns:p=\"\"/>", false},
        {"xmlns_prefix_on_element", "<xmlns:a/>", false},
        {"no_blank_between_attributes", "<a b=\"1\"c=\"2\"/>", false},
        {"unquoted_value", "<a b=1/>", false},
        {"double_dash_in_comment", "<a><!-- x -- y --></a>", false},
        {"cdata_outside_root", "<![CDATA[x]]><a/>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome plain = Plain(c.Xml);
        EXPECT_EQ(plain.Read, c.Read);
        const std::string expat = Expat(c.Xml);
        if (plain.Read) {
            EXPECT_NE(expat, "error");
            EXPECT_EQ(plain.Log, expat);
            for (const std::size_t block : {1, 3})
                EXPECT_EQ(Plain(c.Xml, block).Log, expat) << block;
        }
    }
}

TEST(PlainXml, DeclinesElementsNestedTooDeepAndTokensTooLong)
{
    // Deeper than the parser's limit: expat's error, with its place.
    std::string deep, shallow;
    for (int i = 0; i < 65; ++i)
        deep = "<a>" + deep + "</a>";
    for (int i = 0; i < 64; ++i)
        shallow = "<a>" + shallow + "</a>";
    EXPECT_FALSE(Plain(deep).Read);
    EXPECT_EQ(Expat(deep), "error");
    EXPECT_TRUE(Plain(shallow).Read);
    // A value longer than the scanner holds at once is left to expat.
    const std::string huge = "<a v=\"" + std::string(PlainXmlReader::MaxTokenBytes + 1, 'x') + "\"/>";
    EXPECT_FALSE(Plain(huge).Read);
    EXPECT_NE(Expat(huge), "error");
}
