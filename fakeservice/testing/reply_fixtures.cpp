/*
 * Turns pairs of files under tests/data into test cases and describes how a parse differs from the
 * recorded outcome. replyCases lists a folder, pairs each reply with its outcome and collects the
 * problems as text; recordedCases turns that text into a test failure. The functions in detail
 * build the difference lines that the header's templates join. A reply can also be queued as the
 * fake's next answer.
 */
#include "fakeservice/testing/reply_fixtures.h"

#include "fakeservice/fake_service.h"
#include "fakeservice/testing/file_text.h"
#include "service/call_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>

namespace fake::testing {

namespace {

const std::string kRecordsSuffix = ".records.json";
const std::string kReplySuffix = ".json";

std::string folderOf(const std::string &interface)
{
    return std::string(TRAFFIC_SOURCE_DIR) + "/tests/data/" + interface;
}

bool endsWith(const std::string &text, const std::string &suffix)
{
    // The size check comes first, because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The names of the reply files of a folder (not the outcome files), sorted; false when the
// folder cannot be read.
bool replyNames(const std::string &folder, std::vector<std::string> &names)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return false;
    while (const dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Outcome files end in ".json" too, so they are excluded by name: "ok.json" gives "ok",
        // while "ok.records.json" is passed over.
        if (endsWith(name, kReplySuffix) && !endsWith(name, kRecordsSuffix))
            names.push_back(name.substr(0, name.size() - kReplySuffix.size()));
    }
    closedir(dir);
    // readdir promises no order; sorting makes the cases run in the same order everywhere.
    std::sort(names.begin(), names.end());
    return true;
}

std::string quoted(const Json::Value &value)
{
    if (value.isString())
        return "\"" + value.asString() + "\"";
    // Styled output ends in a newline, which would break up the difference line it is put into.
    std::string text = value.toStyledString();
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace

std::vector<ReplyCase> replyCases(const std::string &interface, std::string &error)
{
    error.clear();
    std::vector<ReplyCase> cases;
    const std::string folder = folderOf(interface);
    std::vector<std::string> names;
    if (!replyNames(folder, names)) {
        error = "no folder tests/data/" + interface;
        return cases;
    }
    for (const std::string &name : names) {
        ReplyCase c;
        c.name = name;
        c.reply = readFile(folder + "/" + name + kReplySuffix);
        const std::string outcome = readFile(folder + "/" + name + kRecordsSuffix);
        // The order matters: a missing outcome reads as "" and is caught first, and "parse" is
        // looked up only once the value is known to be an object.
        if (outcome.empty() || !service::jsonread::parseJson(outcome, c.expected) || !c.expected.isObject()
            || !c.expected["parse"].isBool()) {
            // Problems add up, so one run names every bad case while the good ones are still
            // returned.
            error += interface + "/" + name + ": no readable outcome with \"parse\"\n";
            continue;
        }
        cases.push_back(std::move(c));
    }
    // Reached with no error only when the folder holds no reply files; otherwise the messages
    // about bad cases are kept.
    if (cases.empty() && error.empty())
        error = "no cases in tests/data/" + interface;
    return cases;
}

std::vector<ReplyCase> recordedCases(const std::string &interface)
{
    std::string error;
    std::vector<ReplyCase> cases = replyCases(interface, error);
    // EXPECT does not end the test, so the cases that did load are still returned and checked.
    EXPECT_EQ(error, "") << interface;
    return cases;
}

std::string acceptedReply(const std::string &inner)
{
    Json::Value root(Json::objectValue);
    root["Code"] = "0";
    // Stored as a string, not as a nested object: inner {"a":1} is sent as "{\"a\":1}", which the
    // receiver has to parse a second time.
    root[service::kMessageMember] = inner;
    return service::jsonread::writeCompact(root);
}

std::string replyFixture(const std::string &interface, const std::string &name)
{
    return readFile(folderOf(interface) + "/" + name + kReplySuffix);
}

void scriptRecordedReply(
    FakeService &fake, const std::string &folder, const std::string &name, const std::string &interface)
{
    const std::string reply = replyFixture(folder, name);
    // readFile gives "" for a missing file, so an empty reply file counts as missing too.
    if (reply.empty()) {
        ADD_FAILURE() << "no recorded reply tests/data/" << folder << "/" << name << ".json";
        return;
    }
    fake.scriptReply(interface.empty() ? folder : interface, reply);
}

namespace detail {

std::string fieldDifference(std::size_t index, const char *key, const std::string &text, const Json::Value &record)
{
    // A record that is not an object, and a key it lacks, both give null here, which then stands
    // for an expected "".
    const Json::Value &want = record.isObject() ? record[key] : Json::Value::nullSingleton();
    const std::string expected = want.isString() ? want.asString() : "";
    // A number is reported instead of converted, so an expected 5 does not match the text "5".
    if (!want.isNull() && !want.isString())
        return "record " + std::to_string(index) + " " + key + ": the expectation is not a text\n";
    if (expected == text)
        return "";
    return "record " + std::to_string(index) + " " + key + ": expected \"" + expected + "\", got \"" + text + "\"\n";
}

std::string outcomeDifference(
    const Json::Value &expected, bool parsed, const std::string &code, int total, std::size_t records)
{
    std::string diff;
    // Inside this branch the two values differ, so the expected one is printed as the opposite of
    // parsed.
    if (expected["parse"].asBool() != parsed)
        diff += std::string("parse: expected ") + (parsed ? "false" : "true") + ", got " + (parsed ? "true" : "false")
            + "\n";
    const Json::Value &wantCode = expected["code"];
    // Null means the outcome does not state a code, so nothing is compared. A value of the wrong
    // type counts as a difference, and quoted makes it visible: expected 0, got "0".
    if (!wantCode.isNull() && !(wantCode.isString() && wantCode.asString() == code))
        diff += "code: expected " + quoted(wantCode) + ", got \"" + code + "\"\n";
    const Json::Value &wantTotal = expected["total"];
    if (!wantTotal.isNull() && !(wantTotal.isInt() && wantTotal.asInt() == total))
        diff += "total: expected " + quoted(wantTotal) + ", got " + std::to_string(total) + "\n";
    const Json::Value &wantRecords = expected["records"];
    // Only the number of records is compared here; the template in the header compares their
    // fields, up to the shorter of the two lists.
    if (!wantRecords.isNull() && !(wantRecords.isArray() && wantRecords.size() == records))
        diff += "records: expected " + std::to_string(wantRecords.isArray() ? wantRecords.size() : 0u) + ", got "
            + std::to_string(records) + "\n";
    return diff;
}

} // namespace detail

} // namespace fake::testing
