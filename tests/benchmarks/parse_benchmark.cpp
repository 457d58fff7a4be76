// Reading a 1,000-row reply into records, beside one plain jsoncpp parse of the same text.
// Target: the record parse stays under 3 times the plain parse.
#include "service/json_read.h"
#include "service/jz_info.h"

#include <benchmark/benchmark.h>
#include <json/json.h>

#include <memory>
#include <string>

namespace {

std::string replyText(int rows)
{
    // The rows are written to text first and then stored as a string in Message, so a reader of
    // the records has two JSON documents to parse.
    Json::Value inner(Json::objectValue);
    inner["total"] = rows;
    Json::Value &list = inner["rows"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < rows; ++i) {
        Json::Value row(Json::objectValue);
        // Every field of the table gets a distinct value; for key K in row 7 it is K-7-值.
        for (const auto &field : JZ_Info::fields())
            row[field.key] = std::string(field.key) + "-" + std::to_string(i) + "-值";
        list.append(row);
    }
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    b["emitUTF8"] = true;
    Json::Value envelope(Json::objectValue);
    envelope["Code"] = "0";
    envelope["Message"] = Json::writeString(b, inner);
    return Json::writeString(b, envelope);
}

const std::string &thousandRows()
{
    // Built once at first use, before the timed loop begins; both benchmarks read the same bytes.
    static const std::string text = replyText(1000);
    return text;
}

void BM_PlainJsonParse(benchmark::State &state)
{
    const std::string &text = thousandRows();
    Json::CharReaderBuilder b;
    std::unique_ptr<Json::CharReader> reader(b.newCharReader());
    // This parses the envelope only: Message stays a string, its rows unread.
    for (auto _ : state) {
        Json::Value root;
        std::string errors;
        benchmark::DoNotOptimize(reader->parse(text.data(), text.data() + text.size(), &root, &errors));
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainJsonParse);

void BM_ListRuleIntoRecords(benchmark::State &state)
{
    const std::string &text = thousandRows();
    for (auto _ : state) {
        std::vector<JZ_Info> list;
        // The count guards against a time taken from a partly read list.
        if (!service::jsonread::readList(text, JZ_Info::fields(), list) || list.size() != 1000)
            state.SkipWithError("the reply was not read");
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ListRuleIntoRecords);

} // namespace

BENCHMARK_MAIN();
