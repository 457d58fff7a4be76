#pragma once
// One call as the fake service's handlers see it: the operation, the request members and the
// decrypted header and document.

#include <json/value.h>

#include <string>

namespace fake {

enum class Operation
{
    QueryDataRes,
    WriteDataRes,
    QueryData,
    WriteData,
};

// The operation's name on the wire: "QueryData_Res", "WriteData_Res", "QueryData", "WriteData".
const char *operationName(Operation op);

struct Request
{
    Operation operation = Operation::QueryData;
    std::string xtlb;
    std::string jkxlh;
    std::string jkid;
    // The decrypted texts, exactly as they arrived.
    std::string headerText;
    std::string documentText;
    // The same texts read as JSON objects.
    Json::Value header {Json::objectValue};
    Json::Value document {Json::objectValue};

    // The text of the document member key; "" when it is missing or not a text.
    std::string doc(const std::string &key) const;
    // The text of the header member key; "" when it is missing or not a text.
    std::string hdr(const std::string &key) const;
};

// Reads text as one JSON object; false (out untouched) for anything else or malformed input.
bool parseJsonObject(const std::string &text, Json::Value &out);

} // namespace fake
