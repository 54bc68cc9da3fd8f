// The XML under GraphML: the encodings that NetworkX writes and Qt's
// decoders read, text that comes in pieces, the places of errors (lines
// ended by LF, CR LF or a lone CR, columns in UTF-16 units, far into a file
// read in blocks), the texts of XML errors, and hostile documents.
#include "formats_fixture.h"
#include "graphml.h"

#include <string>
#include <vector>

namespace {

// n vertices "<node id="nK"/>", one a line.
std::string Nodes(const char* prefix, int n)
{
    std::string xml;
    for (int i = 0; i < n; ++i)
        xml += "<node id=\"" + std::string(prefix) + std::to_string(i) + "\"/>\n";
    return xml;
}

}  // namespace

TEST_F(FormatsTest, GraphmlInOtherEncodingsGivesTheSameNames)
{
    // NetworkX's write_graphml with encoding="iso-8859-1" and "utf-16".
    for (const char* file : {"nx_latin1.graphml", "nx_utf16.graphml"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(NamesOf(ReadGraphML(TestData(file))),
                  (std::vector<std::string>{"Pasar Señen", "Café Batavia", "Kota"}));
    }
    // Encodings beyond expat's own, and a byte order mark before UTF-8.
    const struct {
        const char* Head;
        std::string Id;
        const char* Name;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "\x80 \xE9", "€ é"},
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", "\x93\xFA\x96\x7B", "日本"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "\xC3\xA9", "é"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Head);
        const std::string path = Put("encoded.graphml", std::string(c.Head) + "<graphml><graph><node id=\"" + c.Id +
                                                            "\"/></graph></graphml>");
        EXPECT_EQ(NamesOf(ReadGraphML(path)), std::vector<std::string>{c.Name});
    }
}

TEST_F(FormatsTest, GraphmlTextInPiecesIsOneValue)
{
    // Lines, references, CDATA, a comment and a processing instruction make
    // one label; the text of an element inside it does not count. CR LF
    // and CR become LF; blanks in an attribute become spaces. Far into the
    // file, where it comes in blocks.
    const std::string far(200000, ' ');
    const std::string path =
        Put("pieces.graphml", "<graphml><key id=\"l\" for=\"node\" attr.name=\"label\"/><graph>" + far +
                                  "<node id=\"a\"><data key=\"l\">line1\nline2&amp;<!--c-->after<?p?>pi<x>inner</x>"
                                  "tail&#10;<![CDATA[<c>]]>\r\nend\rr</data></node>" + far +
                                  "<node id=\"b&#x42;\tc\nd\"/></graph></graphml>");
    EXPECT_EQ(NamesOf(ReadGraphML(path)),
              (std::vector<std::string>{"line1\nline2&afterpitail\n<c>\nend\nr", "bB c d"}));

    // An unfinished character after the root element was never decoded, and
    // is let pass as before.
    const std::string cut = Put("cut_char.graphml", "<graphml><graph><node id=\"a\"/></graph></graphml>\n\xE2\x82");
    EXPECT_EQ(NamesOf(ReadGraphML(cut)), std::vector<std::string>{"a"});
}

TEST_F(FormatsTest, GraphmlErrorsKeepTheirTextsAndPlaces)
{
    const std::string longText(1 << 20, 'x');
    const std::string data(2000, 'p');
    const struct {
        const char* Name;
        std::string Xml;
        std::string Message;  // after the file name
    } cases[] = {
        {"crlf", "<graphml><graph>\r\n<node id=\"a\"/>\r\n  <edge source=\"a\"\r\n target=\"b\"/>\r\n</graph></graphml>",
         ", line 4, column 13: the edge names an unknown vertex \"b\""},
        {"cr", "<graphml><graph>\r<node id=\"a\"/>\r  <edge source=\"a\" target=\"b\"/>\r</graph></graphml>",
         ", line 3, column 31: the edge names an unknown vertex \"b\""},
        {"wide", "<graphml><graph>\n<node id=\"ä€𝄞\"/>  <edge source=\"ä€𝄞\" target=\"𝄞b\"/>\n</graph></graphml>",
         ", line 2, column 53: the edge names an unknown vertex \"𝄞b\""},
        {"bom", "\xEF\xBB\xBF<graphml><graph><node id=\"a\"/><node id=\"a\"/></graph></graphml>",
         ", line 1, column 44: the vertex id \"a\" is used twice"},
        {"far", "<graphml><graph>\n" + Nodes("n", 20000) + "<edge source=\"n1\" target=\"zz\"/>\n" + Nodes("m", 20000) +
                    "</graph></graphml>",
         ", line 20002, column 31: the edge names an unknown vertex \"zz\""},
        {"node_over_blocks", "<graphml><graph>\n<node id=\"a\"/>\n<node id=\"a\">\n<data key=\"d\">" + data + "</data>\n" +
                                 std::string(100000, '\n') + "</node></graph></graphml>",
         ", line 3, column 13: the vertex id \"a\" is used twice"},
        {"long_text", "<graphml><key id=\"l\" for=\"node\" attr.name=\"label\"/><graph><node id=\"a\"><data key=\"l\">" +
                          longText + "\ny</data></node></graph></graphml>",
         ", line 2, column 2: a value is longer than 1048576 characters"},
        {"premature", "<?xml version=\"1.0\"?>\n<graphml><graph><node id=\"a\"/>", ", line 2, column 30: Premature end of document"},
        {"empty", "", ", line 1: Premature end of document"},
        {"mismatch", "<graphml><graph>\n<node id='a'>\n</graph>", ", line 3, column 8: Opening and ending tag mismatch"},
        {"extra", "<graphml><graph/></graphml>\n<x/>", ", line 2, column 4: Extra content at end of document"},
        {"entity", "<graphml><graph><node id=\"a&ext;\"/></graph></graphml>", ", line 1, column 32: Entity 'ext' not declared"},
        {"redefined", "<graphml><graph><node id=\"a\" id=\"b\"/></graph></graphml>",
         ", line 1, column 37: Attribute 'id' redefined"},
        {"prefix", "<graphml><graph><y:node id=\"a\"/></graph></graphml>",
         ", line 1, column 32: Namespace prefix 'y' not declared"},
        {"char_reference", "<graphml><graph><node id=\"a&#1;\"/></graph></graphml>",
         ", line 1, column 31: Invalid character reference"},
        {"late_declaration", "\n<?xml version=\"1.0\"?><graphml><graph/></graphml>",
         ", line 2, column 21: XML declaration not at start of document"},
        {"version", "<?xml version=\"1.1\"?><graphml><graph/></graphml>", ", line 1, column 21: Unsupported XML version"},
        {"encoding_name", "<?xml version=\"1.0\" encoding=\"1abc\"?><graphml><graph/></graphml>",
         ", line 1, column 37: 1abc is an invalid encoding name"},
        {"encoding_unknown", "<?xml version=\"1.0\" encoding=\"no-such-encoding\"?><graphml><graph/></graphml>",
         ", line 1, column 49: Encoding no-such-encoding is unsupported"},
        {"not_xml", "source,target\n", ", line 1, column 1: Start tag expected"},
        {"ampersand", "<graphml><graph><node id=\"a\">a & b</node></graph></graphml>",
         ", line 1, column 33: Expected '#' or '[a-zA-Z]', but got ' '"},
        {"no_quote", "<graphml><graph><node id=a/></graph></graphml>",
         ", line 1, column 26: Expected ''' or '\"', but got '[a-zA-Z]'"},
        {"no_equals", "<graphml><graph><node id/></graph></graphml>", ", line 1, column 25: Expected '=', but got '/'"},
        {"cdata_end", "<graphml><graph>a]]>b</graph></graphml>",
         ", line 1, column 20: Sequence ']]>' not allowed in content"},
        {"comment", "<graphml><!-- a -- b --><graph/></graphml>", ", line 1, column 19: Expected '>', but got ' '"},
        {"control", "<graphml><graph><node id=\"a\x01\"/></graph></graphml>", ", line 1, column 28: Unexpected ''"},
        {"doctype", "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [\n <!ENTITY e0 \"h>a\">\n]>\n<graphml><graph/></graphml>\n",
         ", line 4, column 2: a document type declaration is not accepted"},
        {"less_than", "<graphml><graph><node id=\"a<b\"/></graph></graphml>", ", line 1, column 28: Unexpected '<'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Put(std::string(c.Name) + ".graphml", c.Xml);
        EXPECT_EQ(ReadError(path, GraphFormat::GraphML), path + c.Message);
    }
}

TEST_F(FormatsTest, HostileGraphmlFailsCleanly)
{
    // Entities from outside, laughs made of parameter entities, a document
    // type from a file: none is read, let alone expanded.
    const char* const documents[] = {
        "<!DOCTYPE graphml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><graphml><graph><node id=\"&x;\"/></graph></graphml>",
        "<!DOCTYPE g [<!ENTITY % a \"aaaaaaaaaa\"><!ENTITY % b \"%a;%a;%a;%a;%a;%a;%a;%a;%a;%a;\">"
        "<!ENTITY % c \"%b;%b;%b;%b;%b;%b;%b;%b;%b;%b;\">%c;]><graphml><graph/></graphml>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml SYSTEM \"http://graphml.graphdrawing.org/dtds/graphml.dtd\">"
        "<graphml><graph/></graphml>",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        const std::string message = ReadError(Put("hostile.graphml", document), GraphFormat::GraphML);
        EXPECT_NE(message.find(": a document type declaration is not accepted"), std::string::npos) << message;
    }
    // A comment of 8 MB spans many blocks; the graph after it is read.
    const std::string path = Put("long_comment.graphml", "<graphml><!--" + std::string(8 << 20, 'c') +
                                                             "--><graph><node id=\"a\"/></graph></graphml>");
    EXPECT_EQ(NamesOf(ReadGraphML(path)), std::vector<std::string>{"a"});
}
