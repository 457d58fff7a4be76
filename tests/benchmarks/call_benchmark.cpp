// One full call (NetDataRecv::send, checkResult, list parse of a 10-row reply) against the
// in-process fake service on loopback, beside a bare proxy call that carries the same bytes with
// no cipher and no JSON work on the client. Target: full / bare stays under 1.5 (CPU column: the
// client thread only).
//
// Then the reading of that reply alone: the check and the list parse as a call does them (the
// parse takes the check's reading of the envelope), beside the same work with the envelope read
// twice, as it was before the parse was shared.
#include "service/base_soap_header.h"
#include "service/json_read.h"
#include "service/jz_info.h"
#include "service/net_data_recv.h"
#include "service/paths.h"
#include "service/soap_context.h"

#include "fakeservice/testing/running_fake.h"
#include "fakeservice/world.h"

#include "soapH.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const char kDocument[] = "{\"YHDH\":\"demo03\"}\n";

// The fake service with ten licences bound to demo03, and a documents folder for uuid.txt.
struct Stage
{
    Stage()
    {
        if (!fake.ok())
            return;
        for (int i = 1; i < 10; ++i)
            fake.service().world().execute("INSERT INTO drv_bindings (YHDH, SXH, SFZMHM, DABH, XM, FZJG) VALUES "
                                           "('demo03', ?1, ?2, ?3, '王五', '岵A')",
                {std::to_string(900 + i), "99010319700101" + std::to_string(1000 + i),
                    "99010076" + std::to_string(1000 + i)});
        const std::string docs = fake.directory() + "/Documents";
        service::setDocumentsDirectoryProvider([docs] { return docs; });
    }
    fake::testing::RunningFake fake;
};

Stage &stage()
{
    static Stage *s = new Stage;
    return *s;
}

// True when the fake service runs; otherwise the benchmark is skipped with the reason.
bool staged(benchmark::State &state)
{
    if (stage().fake.ok())
        return true;
    state.SkipWithError(stage().fake.error().c_str());
    return false;
}

void BM_FullSendCheckParse(benchmark::State &state)
{
    if (!staged(state))
        return;
    for (auto _ : state) {
        NetDataRecv api;
        const std::string reply = api.send(1, "RES_T020", kDocument, "岵A");
        std::vector<JZ_Info> list;
        if (!api.checkResult(reply) || !service::jsonread::readList(reply, JZ_Info::fields(), list)
            || list.size() != 10)
            state.SkipWithError("the call did not return ten records");
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_FullSendCheckParse)->Unit(benchmark::kMicrosecond);

void BM_BareProxyCall(benchmark::State &state)
{
    if (!staged(state))
        return;
    const Settings &settings = Settings::current();
    // The same bytes as the full call, prepared once.
    std::string headerText;
    {
        BaseSoapHeader header;
        header.setFzjg("岵A");
        headerText = header.buildHeaderText();
    }
    AES aes;
    std::string doc = aes.encrypt(kDocument);
    std::string xtlb = "04", jkxlh = settings.interfaceSerial(), jkid = "RES_T020";
    const std::string endpoint = settings.serviceEndpoint();
    for (auto _ : state) {
        BasicHttpBinding_USCOREIqvrOutServiceProxy proxy(endpoint.c_str());
        service::prepareSoapContext(proxy, settings);
        SOAP_ENV__Header header;
        header.ns1__header = &headerText[0];
        proxy.header = &header;
        _ns1__QueryData_USCORERes req;
        _ns1__QueryData_USCOREResResponse resp;
        req.xtlb = &xtlb[0];
        req.jkxlh = &jkxlh[0];
        req.jkid = &jkid[0];
        req.QueryDoc = &doc[0];
        if (proxy.QueryData_USCORERes(nullptr, nullptr, &req, &resp) != SOAP_OK || !resp.QueryData_ResResult)
            state.SkipWithError("the bare call failed");
        std::string result = resp.QueryData_ResResult ? resp.QueryData_ResResult : "";
        benchmark::DoNotOptimize(result);
        proxy.header = nullptr;
        proxy.destroy();
    }
}
BENCHMARK(BM_BareProxyCall)->Unit(benchmark::kMicrosecond);

// The reply of the full call, read once.
const std::string &listReply()
{
    static const std::string reply = [] {
        NetDataRecv api;
        return api.send(1, "RES_T020", kDocument, "岵A");
    }();
    return reply;
}

void BM_CheckThenParse(benchmark::State &state)
{
    if (!staged(state))
        return;
    const std::string &reply = listReply();
    NetDataRecv api;
    for (auto _ : state) {
        std::vector<JZ_Info> list;
        if (!api.checkResult(reply) || !service::jsonread::readList(reply, JZ_Info::fields(), list))
            state.SkipWithError("the reply did not parse");
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_CheckThenParse)->Unit(benchmark::kMicrosecond);

void BM_CheckThenParseReadingTwice(benchmark::State &state)
{
    if (!staged(state))
        return;
    const std::string &reply = listReply();
    for (auto _ : state) {
        // The check's own reading of the envelope, then the parser's.
        Json::Value envelope;
        std::vector<JZ_Info> list;
        if (!service::jsonread::parseJson(reply, envelope)
            || !service::jsonread::readList(reply, JZ_Info::fields(), list))
            state.SkipWithError("the reply did not parse");
        benchmark::DoNotOptimize(envelope);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_CheckThenParseReadingTwice)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
