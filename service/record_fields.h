#pragma once
// Records of the service are plain structures of text fields, each named as the service's key.
// A record type lists its fields once, in order, as an X-macro list; the members, the field table
// the reading rules use (service/json_read.h) and the comparison all come from that one list:
//
//   #define MY_RECORD_FIELDS(X) X(XM) X(SFZMHM)
//   struct MyRecord { MY_RECORD_FIELDS(SERVICE_RECORD_MEMBER) SERVICE_RECORD_DECLARATIONS(MyRecord) };
//   SERVICE_RECORD_DEFINITIONS(MyRecord, MY_RECORD_FIELDS)   // in one .cpp that includes json_read.h

#include <string>
#include <vector>

namespace service::jsonread {
template <class Record> struct Field;
}

// The field table of a record: its keys with their members, in field order.
template <class Record> using RecordFieldTable = std::vector<service::jsonread::Field<Record>>;

#define SERVICE_RECORD_MEMBER(name) std::string name;

#define SERVICE_RECORD_DECLARATIONS(Type)                                                                              \
    /* The fields in order, with their keys; the table lives as long as the process. */                                \
    static const RecordFieldTable<Type> &fields();                                                                     \
    bool operator==(const Type &other) const;                                                                          \
    bool operator!=(const Type &other) const                                                                           \
    {                                                                                                                  \
        return !(*this == other);                                                                                      \
    }

#define SERVICE_RECORD_FIELD_ENTRY(name) SERVICE_FIELD(RecordType, name),

// Defines Type::fields() only (for a record that compares further members itself).
#define SERVICE_RECORD_FIELDS_DEFINITION(Type, LIST)                                                                   \
    const RecordFieldTable<Type> &Type::fields()                                                                       \
    {                                                                                                                  \
        using RecordType = Type;                                                                                       \
        /* Never destroyed: parsing on a background thread may outlast static destruction. */                          \
        static const RecordFieldTable<Type> *const table                                                               \
            = new RecordFieldTable<Type> {LIST(SERVICE_RECORD_FIELD_ENTRY)};                                           \
        return *table;                                                                                                 \
    }

// Defines Type::fields() and the field-by-field comparison.
#define SERVICE_RECORD_DEFINITIONS(Type, LIST)                                                                         \
    SERVICE_RECORD_FIELDS_DEFINITION(Type, LIST)                                                                       \
    bool Type::operator==(const Type &other) const                                                                     \
    {                                                                                                                  \
        return recordFieldsEqual(*this, other);                                                                        \
    }

// True when every field of the table of Record is equal in a and b.
template <class Record> bool recordFieldsEqual(const Record &a, const Record &b)
{
    for (const auto &field : Record::fields())
        if (a.*(field.member) != b.*(field.member))
            return false;
    return true;
}
