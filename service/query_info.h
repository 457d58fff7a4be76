#pragma once
// Base of every response parser.

#include "service/json_read.h"

#include <json/value.h>

#include <string>
#include <vector>

// A parser reads one reply text into records. Parsers are plain values: copying one copies all
// its fields, records included. A parser appends to its list and never clears it; every query
// uses a fresh parser.
class QueryInfo
{
public:
    QueryInfo();
    virtual ~QueryInfo();
    QueryInfo(const QueryInfo &) = default;
    QueryInfo &operator=(const QueryInfo &) = default;

    // Reads reply; true when the service accepted it and its records were read.
    virtual bool parse(const std::string &reply) = 0;

    // True when code is exactly "0".
    bool isSuccess() const;
    // A copy of error (no parser writes it, so it is "").
    std::string getError() const;
    // "total" of the inner document of the last accepted reply.
    int getTotal() const;

    // The inner document of the last accepted reply, where the parser keeps it (null otherwise).
    Json::Value jsonRoot;
    int total;
    // "Message" of the last accepted reply.
    std::string messageString;
    // "Code" of the last reply read.
    std::string code;
    std::string error;

protected:
    // The list rule: sets code, then (when accepted) messageString, total and, with keepRoot,
    // jsonRoot, then appends records 0 .. total-1 to list. False on a refusal, a total below 1 or
    // a malformed reply; the list is then unchanged.
    template <class Record>
    bool parseList(const std::string &reply, const service::jsonread::FieldTable<Record> &fields,
        std::vector<Record> &list, bool keepRoot = true)
    {
        service::jsonread::Reply r;
        if (!readEnvelope(reply, r, innerFor(keepRoot)))
            return false;
        const bool read = service::jsonread::readRows(r, fields, list);
        keepInner(r, keepRoot);
        return read;
    }

    // The single-record rule: as parseList, but total must be exactly 1 and the one record is made
    // from row 0 and appended to list.
    template <class Record>
    bool parseSingle(const std::string &reply, const service::jsonread::FieldTable<Record> &fields,
        std::vector<Record> &list, bool keepRoot = true)
    {
        service::jsonread::Reply r;
        if (!readEnvelope(reply, r, innerFor(keepRoot)))
            return false;
        Record record {};
        const bool read = service::jsonread::readSingleRow(r, fields, record);
        keepInner(r, keepRoot);
        if (read)
            list.push_back(std::move(record));
        return read;
    }

    // Steps of both rules before the rows: reads the envelope and records code, messageString and
    // total as far as the reply allows. True when accepted and well formed. A parser that keeps
    // no inner document reads it with RowsOnly.
    bool readEnvelope(const std::string &reply, service::jsonread::Reply &out,
        service::jsonread::ReadInner inner = service::jsonread::ReadInner::Document);
    static service::jsonread::ReadInner innerFor(bool keepRoot)
    {
        return keepRoot ? service::jsonread::ReadInner::Document : service::jsonread::ReadInner::RowsOnly;
    }

    // After the rows of an accepted reply were read: with keepRoot, its inner document becomes
    // jsonRoot (moved out of r).
    void keepInner(service::jsonread::Reply &r, bool keepRoot);
};
