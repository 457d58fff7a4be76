// The reading of a reply's id attributes as it arrives, whole or a byte at a time.
#include "service/reply_id_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReplyIdCheckTest, EmptyAndRepeatedIdsFailWhereverTheReplyIsCut)
{
    struct Case
    {
        const char *what;
        std::string reply;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"no ids", "<a x=\"\"><b>t</b></a>", true},
        {"distinct ids", "<a id=\"1\"><b id='2'/></a>", true},
        {"an empty id", "<a id=\"\">t</a>", false},
        {"an empty id in single quotes with blanks", "<a\n id =\t''>t</a>", false},
        {"one id twice", "<a id=\"x\"><b id=\"x\"/></a>", false},
        {"an empty attribute of another name", "<a xid=\"\" idx=\"\" ns:id=\"\"/>", true},
        {"id as text, not as an attribute", "<a>id=\"\" id=\"\"</a>", true},
        {"quotes and > inside a value", "<a title='x\" id=\"\" >' id=\"y\">t</a>", true},
        {"an end tag, an instruction and a comment", "<?xml version=\"1.0\"?><!-- id=\"\" --></a>", true},
        {"an HTTP head before the envelope", "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n<a id=\"\"/>", false},
    };
    for (const Case &c : cases) {
        service::ReplyIdCheck whole;
        EXPECT_EQ(whole.feed(c.reply.data(), c.reply.size()), c.passes) << c.what;
        service::ReplyIdCheck bytes;
        bool passes = true;
        for (char ch : c.reply)
            passes = bytes.feed(&ch, 1) && passes;
        EXPECT_EQ(passes, c.passes) << c.what << ", a byte at a time";
        EXPECT_EQ(bytes.failed(), !c.passes) << c.what;
    }
}

TEST(ReplyIdCheckTest, ResetStartsANewReply)
{
    service::ReplyIdCheck check;
    const std::string first = "<a id=\"x\"/>";
    EXPECT_TRUE(check.feed(first.data(), first.size()));
    check.reset();
    EXPECT_TRUE(check.feed(first.data(), first.size())) << "the id of the last reply is forgotten";
    EXPECT_FALSE(check.feed(first.data(), first.size()));
    EXPECT_FALSE(check.feed("<b/>", 4)) << "a failed reply stays failed";
}

} // namespace
