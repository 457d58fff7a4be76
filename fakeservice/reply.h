#pragma once
// The answers of the fake service: the result envelope {"Code": ..., "Message": ...} as the client
// reads it, written compact with raw UTF-8.

#include "fakeservice/world.h"

#include <functional>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace fake {

// value as compact JSON text, non-ASCII written as UTF-8, no final line feed.
std::string compactJson(const Json::Value &value);

// {"Code":"0","Message":message}: the call was accepted.
std::string accepted(const std::string &message);
// {"Code":code,"Message":message}: the service refuses the call and message says why.
std::string refused(const std::string &message, const std::string &code = "1");
// The accepted answer of a query: "Message" is the JSON text {"total":n,"rows":[...]} of the
// rows, each row an object of its columns.
std::string acceptedRows(const std::vector<Row> &rows);
// The same for one page of a longer list: "total" is the number of all rows that match.
std::string acceptedPage(const std::vector<Row> &rows, int total);

// True when reply is an envelope whose "Code" is "0".
bool isAccepted(const std::string &reply);
// Runs work in one transaction of world and returns its answer: an accepted answer commits what
// work changed, a refusal (or an exception) rolls it back.
std::string answerInTransaction(World &world, const std::function<std::string()> &work);

} // namespace fake
