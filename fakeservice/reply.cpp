/*
 * Builds the JSON envelope of an answer and reads it back. Rows pass from acceptedRows through
 * acceptedPage, which turns them into JSON text, and then through accepted to refused, where the
 * envelope is written. answerInTransaction parses the finished text again with isAccepted, so the
 * reply itself decides between commit and rollback.
 */
#include "fakeservice/reply.h"

#include "fakeservice/request.h"
#include "service/call_constants.h"

#include <json/value.h>
#include <json/writer.h>

namespace fake {

std::string compactJson(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

std::string accepted(const std::string &message)
{
    return refused(message, "0");
}

std::string refused(const std::string &message, const std::string &code)
{
    Json::Value envelope(Json::objectValue);
    envelope["Code"] = code;
    envelope[service::kMessageMember] = message;
    return compactJson(envelope);
}

std::string acceptedRows(const std::vector<Row> &rows)
{
    return acceptedPage(rows, static_cast<int>(rows.size()));
}

std::string acceptedPage(const std::vector<Row> &rows, int total)
{
    Json::Value inner(Json::objectValue);
    inner["total"] = static_cast<Json::Int>(total);
    // Set to an array up front, so that no rows still give [] and not null.
    Json::Value &list = inner["rows"] = Json::Value(Json::arrayValue);
    for (const Row &row : rows) {
        Json::Value object(Json::objectValue);
        for (const auto &[column, text] : row)
            object[column] = text;
        list.append(std::move(object));
    }
    return accepted(compactJson(inner));
}

} // namespace fake

namespace fake {

bool isAccepted(const std::string &reply)
{
    Json::Value envelope;
    // The type is tested before the text is read: a missing "Code" or a numeric 0 counts as not
    // accepted.
    return parseJsonObject(reply, envelope) && envelope["Code"].isString() && envelope["Code"].asString() == "0";
}

std::string answerInTransaction(World &world, const std::function<std::string()> &work)
{
    std::string reply;
    world.transaction([&] {
        reply = work();
        return isAccepted(reply);
    });
    return reply;
}

} // namespace fake
