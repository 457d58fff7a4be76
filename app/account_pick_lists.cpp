/*
 * Reads city and district names from the shared code-table database and turns them from UTF-8
 * std::string into the QStringList the pick lists take, keeping order and duplicates.
 */
#include "app/account_pick_lists.h"

#include <vector>

#include "service/code_table_db.h"

namespace app {

namespace {

QStringList toQStringList(const std::vector<std::string> &texts)
{
    QStringList list;
    // Reserving up front lets the appends run without regrowing the list.
    list.reserve(static_cast<int>(texts.size()));
    for (const std::string &text : texts)
        list.append(QString::fromStdString(text));
    return list;
}

} // namespace

QStringList cityNameList()
{
    return toQStringList(CodeTableDB::instance()->cityNames());
}

QStringList districtNameList(const std::string &cityName)
{
    return toQStringList(CodeTableDB::instance()->districtNames(cityName));
}

} // namespace app
