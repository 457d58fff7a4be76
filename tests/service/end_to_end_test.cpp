// One call through the whole road against the in-process fake service: document and header
// encrypted, sent, decrypted and logged by the service, the reply checked and read into records.
#include "service/json_read.h"
#include "service/net_data_recv.h"
#include "service/query_info.h"

#include "fakeservice/testing/documents_folder.h"
#include "fakeservice/testing/file_text.h"
#include "fakeservice/testing/running_fake.h"

#include <gtest/gtest.h>

namespace {

struct BoundRow
{
    std::string SXH;
    std::string XM;
    std::string FZJG;
};

class BoundRowParser : public QueryInfo
{
public:
    bool parse(const std::string &reply) override
    {
        // Static, so the table is built on the first parse and shared by all parsers of this
        // class.
        static const service::jsonread::FieldTable<BoundRow> fields {
            SERVICE_FIELD(BoundRow, SXH), SERVICE_FIELD(BoundRow, XM), SERVICE_FIELD(BoundRow, FZJG)};
        return parseList(reply, fields, vc_info);
    }
    std::vector<BoundRow> vc_info;
};

} // namespace

TEST(EndToEndTest, SendCheckAndParseAgainstTheFakeService)
{
    fake::testing::RunningFake fake;
    ASSERT_TRUE(fake.ok()) << fake.error();
    // Must live to the end of the test, because its identifier file is read again for the expected
    // header.
    fake::testing::TempDocuments docs;

    NetDataRecv api;
    const std::string reply = api.send(1, "RES_T020", "{\"YHDH\":\"demo03\"}\n", "岵A");
    // A refused or failed reply stops the test here with its error text, before anything is parsed
    // from it.
    ASSERT_EQ(api.checkResult(reply), 1) << api.error;
    BoundRowParser parser;
    ASSERT_TRUE(parser.parse(reply)) << reply;
    ASSERT_EQ(parser.vc_info.size(), 1u);
    EXPECT_EQ(parser.vc_info[0].XM, "王五");
    EXPECT_EQ(parser.vc_info[0].FZJG, "岵A");

    const auto calls = fake.service().calls();
    ASSERT_EQ(calls.size(), 1u);
    const fake::CallRecord &call = calls[0];
    EXPECT_EQ(call.operation, "QueryData_Res");
    EXPECT_EQ(call.target, "/qvrOutService/qvrOutService.svc?wsdl");
    EXPECT_EQ(call.host, "127.0.0.1:" + std::to_string(fake.service().port()));
    EXPECT_EQ(call.soapAction, "\"" + fake.settings().serviceNamespace() + "IqvrOutService/QueryData_Res\"");
    EXPECT_EQ(call.xtlb, "04");
    EXPECT_EQ(call.jkxlh, "STANDIN0000001");
    EXPECT_EQ(call.document, "{\"YHDH\":\"demo03\"}\n");
    // The first 36 characters are the identifier, 32 hex digits and 4 hyphens, without the line
    // feed that ends the file. The keys stand in sorted order, as JsonCpp writes an object.
    EXPECT_EQ(call.header,
        "{\"BZ\":\"" + fake::testing::readFile(docs.uuidFile()).substr(0, 36)
            + "\",\"Fzjg\":\"岵A\",\"LoginUser\":\"\",\"Name\":\"standin\","
              "\"PassWord\":\"standin-password\",\"RequestIP\":\"\"}\n");
}

TEST(EndToEndTest, FailuresThroughTheFakeService)
{
    fake::testing::RunningFake fake;
    ASSERT_TRUE(fake.ok()) << fake.error();
    fake::testing::TempDocuments docs;

    // One object takes all three failures in turn, so each step also shows that the error of the
    // one before is replaced.
    NetDataRecv api;
    fake.service().injectFault("X011", fake::Fault::dropConnection());
    const std::string dropped = api.send(0, "X011", "{}\n", "岵A");
    EXPECT_EQ(dropped, "网络或者服务器错误");
    EXPECT_EQ(api.checkResult(dropped), 0);
    EXPECT_EQ(api.error, "网络或者服务器错误");

    fake.service().injectFault("RES_T020", fake::Fault::missingResult());
    EXPECT_EQ(api.send(1, "RES_T020", "{\"YHDH\":\"demo03\"}\n", "岵A"), "error");
    // Here send itself has set the error, without a call of checkResult.
    EXPECT_EQ(api.error, "网络异常错误");

    // The reply is well-formed, so send hands it back; it is checkResult that turns Code 7 into a
    // refusal with the Message as its error.
    fake.service().scriptReply("RES_T020", "{\"Code\":\"7\",\"Message\":\"用户不存在\"}");
    const std::string refused = api.send(1, "RES_T020", "{\"YHDH\":\"nobody\"}\n", "岵A");
    EXPECT_EQ(api.checkResult(refused), 0);
    EXPECT_EQ(api.error, "用户不存在");
}
