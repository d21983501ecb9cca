// The XML reader: scanning rules, entities, escapes, comment and CDATA children, errors, text.
#include "core/xml/xmlnode.h"

#include <gtest/gtest.h>

#include <string>

namespace sylva {
namespace {

// A failed load still leaves a usable node: name and child count are those of an empty one.
TEST(XmlNodeTest, InputWithoutAnyTagGivesNothingAndAnEmptyNode) {
    XmlNode node;
    EXPECT_EQ(node.load("just text, no element").problem, XmlProblem::NoElement);
    EXPECT_EQ(node.name, "");
    EXPECT_EQ(node.childCount(), 0);
}

TEST(XmlNodeTest, DeclarationAndLeadingCommentAreSkipped) {
    const std::string text = "<?xml version=\"1.0\" ?>\n<!-- before -->\n<SYLVA><A/></SYLVA>tail";
    XmlNode node;
    // The result carries an offset into the text, just past </SYLVA>, so a caller can read on from
    // there.
    const XmlLoad end = node.load(text);
    ASSERT_TRUE(end.ok());
    EXPECT_EQ(text.substr(end.value), "tail");
    EXPECT_EQ(node.name, "SYLVA");
    ASSERT_EQ(node.childCount(), 1);
    EXPECT_EQ(node.childAt(0)->name, "A");
    // The child points at the caller's own object, so the root has to be filled in place rather
    // than built elsewhere and copied in.
    EXPECT_EQ(node.childAt(0)->parent, &node);
}

TEST(XmlNodeTest, EmptyElementHasNoChildrenAndNoValue) {
    XmlNode node;
    const XmlLoad end = node.load("<a/>");
    ASSERT_TRUE(end.ok());
    // "<a/>" is four characters long, so offset 4 lies just past the '>'.
    ASSERT_EQ(end.value, 4u);
    EXPECT_EQ(node.name, "a");
    EXPECT_EQ(node.childCount(), 0);
    EXPECT_EQ(node.value, "");
    EXPECT_EQ(node.text(), "");
}

// The optional tells two results apart: nullopt for an attribute that is absent, "" for one that
// is present without a value.
struct AttributeCase {
    const char* input;
    const char* name;
    std::optional<std::string> value;
};

class XmlAttributeTest : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(XmlAttributeTest, ReadsTheValue) {
    XmlNode node;
    ASSERT_TRUE(node.load(GetParam().input).ok());
    EXPECT_EQ(node.attributeValue(GetParam().name), GetParam().value) << GetParam().input;
}

// A bare name reads as "", an unquoted value ends at a blank or at '>', and a backslash lets a
// quote stand inside quotes. Entities are decoded, blanks around '=' are skipped, the first of two
// equal names wins, and case counts. Inputs such as "<a b c='1'>" are never closed and still load
// without a problem.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlAttributeTest,
    ::testing::Values(AttributeCase{"<a b c='1'>", "b", ""}, AttributeCase{"<a b c='1'>", "c", "1"},
                      AttributeCase{"<a b=12 c=3>", "b", "12"}, AttributeCase{"<a b=12>x</a>", "b", "12"},
                      AttributeCase{"<a b='two words'/>", "b", "two words"},
                      AttributeCase{"<a b=\"say \\\"hi\\\"\"/>", "b", "say \"hi\""},
                      AttributeCase{"<a b='x &amp; y'/>", "b", "x & y"},
                      AttributeCase{"<a b = 'spaced' />", "b", "spaced"},
                      AttributeCase{"<a b='1' b='2'/>", "b", "1"},
                      AttributeCase{"<a b='1'/>", "B", std::nullopt}, AttributeCase{"<a b=''/>", "b", ""}));

// A missing child and a missing attribute both give nullopt, so a caller can't tell which of the
// two was absent.
TEST(XmlNodeTest, ChildAttributeValueNeedsBothChildAndAttribute) {
    XmlNode node;
    ASSERT_TRUE(node.load("<r><c x='1'/></r>").ok());
    EXPECT_EQ(node.childAttributeValue("c", "x"), "1");
    EXPECT_EQ(node.childAttributeValue("c", "y"), std::nullopt);
    EXPECT_EQ(node.childAttributeValue("d", "x"), std::nullopt);
}

// The code is cast to XmlProblem, so the table depends on the enum's numeric values: 1 is
// ElementNotClosed, 3 NotWellFormed and 4 AttributeError.
struct ErrorCase {
    const char* input;
    bool forceParse;
    int code;
    const char* message;
};

class XmlErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// A load reports its problem twice, in the result and in settings.firstError. Fresh settings in
// each case make the two agree.
TEST_P(XmlErrorTest, RecordsTheFirstError) {
    XmlParseSettings settings;
    settings.forceParse = GetParam().forceParse;
    XmlNode node;
    EXPECT_EQ(node.load(GetParam().input, settings).problem, static_cast<XmlProblem>(GetParam().code))
        << GetParam().input;
    EXPECT_FALSE(settings.firstError.ok());
    EXPECT_EQ(settings.firstError.problem, static_cast<XmlProblem>(GetParam().code));
    EXPECT_EQ(settings.firstError.reason, GetParam().message);
}

// Messages are compared character for character, with the tag names taken from the input. "</A>"
// does not close "<a>", because case counts, and a quote left open swallows the '>' and the rest,
// which makes it an attribute error.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlErrorTest,
    ::testing::Values(ErrorCase{"<a / >", false, 1, "Element must be closed."},
                      ErrorCase{"<r><a></a", false, 2, "it must be closed with </a>"},
                      ErrorCase{"<a><b></c></a>", false, 3, "'<b> ... </c>' is not wel-formed."},
                      ErrorCase{"<a></A>", false, 3, "'<a> ... </A>' is not wel-formed."},
                      ErrorCase{"<a b", false, 4, "<a> attribute has error "},
                      ErrorCase{"<a b='never closed>text</a>", false, 4, "<a> attribute has error "}));

// One settings object serves both loads, and firstError stays as the first load set it. To collect
// errors afresh, a caller needs new settings.
TEST(XmlNodeTest, LaterErrorsNeverOverwriteTheFirst) {
    XmlParseSettings settings;
    XmlNode node;
    EXPECT_EQ(node.load("<a / >", settings).problem, XmlProblem::ElementNotClosed);
    // Each load still tells its own problem.
    EXPECT_EQ(node.load("<a b", settings).problem, XmlProblem::AttributeError);
    EXPECT_EQ(settings.firstError.problem, XmlProblem::ElementNotClosed);
    EXPECT_EQ(settings.firstError.reason, "Element must be closed.");
}

TEST(XmlNodeTest, ErrorOneIsRecordedAtTheCharacterAfterTheSlash) {
    XmlParseSettings settings;
    XmlNode node;
    EXPECT_FALSE(node.load("<a /x>", settings).ok());
    // In "<a /x>" the slash is at offset 3 and the x at 4.
    EXPECT_EQ(settings.firstError.value, 4u);
}

// Parsing stops at </d> while <b> is open. By then <a> and <b> already hang under <r>, and <c/>
// under <b>, and none of them is taken back.
TEST(XmlNodeTest, FailureKeepsTheTreeBuiltSoFar) {
    XmlParseSettings settings;
    XmlNode node;
    EXPECT_EQ(node.load("<r><a>1</a><b><c/></d></r>", settings).problem, XmlProblem::NotWellFormed);
    ASSERT_EQ(node.childCount(), 2);
    EXPECT_EQ(node.childAt(0)->text(), "1");
    EXPECT_EQ(node.childAt(1)->name, "b");
    EXPECT_EQ(node.childAt(1)->childCount(), 1);
}

// <b/> has closed itself, so </c> meets the open <a> and matches nothing. It is passed over
// without an error, and <d/> still becomes a child of <a>.
TEST(XmlNodeTest, ForceParseSkipsAStrayClosingTag) {
    XmlParseSettings settings;
    settings.forceParse = true;
    XmlNode node;
    const std::string text = "<a><b/></c><d/></a>";
    EXPECT_EQ(node.load(text, settings).value, text.size());
    ASSERT_EQ(node.childCount(), 2);
    EXPECT_EQ(node.childAt(1)->name, "d");
    EXPECT_TRUE(settings.firstError.ok());
}

// Running out of input inside an open element counts as success. The text up to the end, line
// break included, becomes the value.
TEST(XmlNodeTest, UnclosedElementKeepsTextToTheEnd) {
    XmlParseSettings settings;
    XmlNode node;
    const std::string text = "<a>all of this\nto the end";
    EXPECT_EQ(node.load(text, settings).value, text.size());
    EXPECT_EQ(node.value, "all of this\nto the end");
    EXPECT_TRUE(settings.firstError.ok());
}

// Comments and CDATA count as children in document order, so code that walks children by index has
// to expect them between the elements. Inside CDATA the '<', '&' and backslash stay as written.
TEST(XmlNodeTest, CommentAndCdataBecomeChildren) {
    XmlNode node;
    ASSERT_TRUE(node.load("<a><!-- c --><b/><![CDATA[<raw> & \\ x]]></a>").ok());
    ASSERT_EQ(node.childCount(), 3);
    EXPECT_EQ(node.childAt(0)->name, "#COMMENT");
    EXPECT_EQ(node.childAt(0)->kind, XmlNodeKind::Comment);
    EXPECT_EQ(node.childAt(0)->value, " c ");
    EXPECT_EQ(node.childAt(1)->name, "b");
    EXPECT_EQ(node.childAt(2)->name, "#CDATA");
    EXPECT_EQ(node.childAt(2)->value, "<raw> & \\ x");
    // CDATA contributes its raw value, comments nothing.
    EXPECT_EQ(node.text(), "<raw> & \\ x");
}

// Without its end mark the comment takes in "<b/>" as plain text, so there is one child and not
// two.
TEST(XmlNodeTest, UnterminatedCommentRunsToTheEnd) {
    XmlNode node;
    const std::string text = "<a><!-- never ends <b/>";
    EXPECT_EQ(node.load(text).value, text.size());
    ASSERT_EQ(node.childCount(), 1);
    EXPECT_EQ(node.childAt(0)->value, " never ends <b/>");
}

// Loading decodes entities and text() encodes them again, so the stored value and the queried text
// need separate columns.
struct TextCase {
    const char* input;
    const char* value; // as stored
    const char* text;  // as the default text query gives it
};

class XmlTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(XmlTextTest, StoresAndQueriesTheText) {
    XmlNode node;
    ASSERT_TRUE(node.load(GetParam().input).ok());
    EXPECT_EQ(node.value, GetParam().value) << GetParam().input;
    EXPECT_EQ(node.text(), GetParam().text) << GetParam().input;
}

// Entities are decoded only in lower case and with their semicolon: "&AMP;" stays, and text() then
// writes its '&' as "&amp;". A backslash is dropped and the next character kept, so C:\Games gives
// C:Games, and "\<" is text instead of a tag. Text of children comes before the element's own,
// hence "twoone".
INSTANTIATE_TEST_SUITE_P(Cases, XmlTextTest,
                         ::testing::Values(TextCase{"<a>&lt;&amp;&gt;</a>", "<&>", "&lt;&amp;&gt;"},
                                           TextCase{"<a>&quot;&apos;</a>", "\"'", "&quot;&apos;"},
                                           TextCase{"<a>&amp &lt;x &#65; &AMP;</a>", "&amp <x &#65; &AMP;",
                                                    "&amp;amp &lt;x &amp;#65; &amp;AMP;"},
                                           TextCase{"<a>C:\\Games\\FS</a>", "C:GamesFS", "C:GamesFS"},
                                           TextCase{"<a>C:\\\\Games</a>", "C:\\Games", "C:\\Games"},
                                           TextCase{"<a>x \\< y</a>", "x < y", "x &lt; y"},
                                           TextCase{"<a>  padded  </a>", "  padded  ", "  padded  "},
                                           // Only the first non-blank run of text is the element's value.
                                           TextCase{"<a>one<b>two</b>three</a>", "one", "twoone"},
                                           TextCase{"<a>\n <b>in</b>\n</a>", "\n", "in\n"}));

// The child's text is still queried with the default options and comes back as "&amp;", while the
// node's own '<' stays raw.
TEST(XmlNodeTest, TextOptionsApplyToTheNodeItselfOnly) {
    XmlNode node;
    ASSERT_TRUE(node.load("<a><b>&amp;</b>&lt;</a>").ok());
    XmlTextOptions raw;
    raw.reencodeEntities = false;
    EXPECT_EQ(node.text(raw), "&amp;<");
}

TEST(XmlNodeTest, TrimAndNoDecodeSettings) {
    XmlParseSettings settings;
    settings.trimValues = true;
    settings.decodeEntities = false;
    // A zero escape character turns escaping off, so the backslashes in both the attribute and the
    // text survive.
    settings.escapeCharacter = '\0';
    XmlNode node;
    ASSERT_TRUE(node.load("<a b='  v\\w  '>  &amp;\\x  </a>", settings).ok());
    EXPECT_EQ(node.value, "&amp;\\x");
    EXPECT_EQ(node.attributeValue("b"), "v\\w");
}

// The name lookup in findChild is case-sensitive too: "obj" does not find "Obj".
TEST(XmlNodeTest, ClosingTagsAreMatchedExactly) {
    XmlNode node;
    EXPECT_TRUE(node.load("<Tile><Obj></Obj></Tile>").ok());
    EXPECT_EQ(node.findChild("Obj")->name, "Obj");
    EXPECT_EQ(node.findChild("obj"), nullptr);
}

// Valid indexes run from 0 to childCount() - 1; anything outside gives a null pointer, so a caller
// can test the result instead of the index.
TEST(XmlNodeTest, ChildAtOutsideTheRangeGivesNothing) {
    XmlNode node;
    ASSERT_TRUE(node.load("<a><b/><c/></a>").ok());
    EXPECT_EQ(node.childAt(-1), nullptr);
    EXPECT_EQ(node.childAt(node.childCount()), nullptr);
    EXPECT_EQ(node.childAt(1)->name, "c");
}

TEST(XmlNodeTest, TextEndsAtTheFirstZeroByte) {
    // The explicit length is needed, as the constructor would otherwise stop at the zero byte: 8
    // characters, the zero and 4 more make 13.
    const std::string text("<a>x</a>\0<b/>", 13);
    XmlNode node;
    EXPECT_EQ(node.load(text).value, 8u);
    EXPECT_EQ(node.name, "a");
}

// The second element has no attributes, text or children of its own, so anything found afterwards
// would be left over from the first load.
TEST(XmlNodeTest, ReloadingReplacesTheWholeTree) {
    XmlNode node;
    ASSERT_TRUE(node.load("<a v='1'>old<b/></a>").ok());
    ASSERT_TRUE(node.load("<c/>").ok());
    EXPECT_EQ(node.name, "c");
    EXPECT_EQ(node.value, "");
    EXPECT_EQ(node.childCount(), 0);
    EXPECT_TRUE(node.attributes().empty());
}

// A call per level, in loading, in text() or in destroying the node at the end of the test, would
// exhaust the stack at this depth. All three therefore have to work without recursion.
TEST(XmlNodeTest, DeepNestingNeitherOverflowsNorLosesTheTree) {
    constexpr int depth = 1'000'000;
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<a>";
    }
    text += "leaf";
    XmlNode node;
    EXPECT_EQ(node.load(text).value, text.size());
    const XmlNode* deepest = &node;
    // The root counts as the first level, so the loop adds one for each child below it and ends at
    // the element holding only text.
    int levels = 1;
    while (deepest->childCount() == 1) {
        deepest = deepest->childAt(0);
        ++levels;
    }
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(deepest->value, "leaf");
    EXPECT_EQ(node.text(), "leaf");
}

} // namespace
} // namespace sylva
