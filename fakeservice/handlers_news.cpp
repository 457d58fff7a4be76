// Handler of the traffic news: every item published for the city of the call's header.

#include "fakeservice/handler_table.h"
#include "fakeservice/reply.h"
#include "fakeservice/world.h"

#include <string>
#include <vector>

namespace fake {

namespace {

// Largest page the service hands out when a page size is given.
constexpr int kMaxPageSize = 100;

// A decimal number of at most six digits, else -1.
int numberOf(const std::string &text)
{
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(text);
}

// The news of the header's city in category XXLB ("99" every category), items on top first,
// then newest first; page size "0" answers every item at once.
std::string cityNews(HandlerContext &c)
{
    const Request &r = c.request;
    const std::string fzjg = r.hdr("Fzjg");
    if (fzjg.empty())
        return refused("发证机关不能为空");
    const int page = numberOf(r.doc("pagenum"));
    const int size = numberOf(r.doc("pagesize"));
    if (page < 1 || size < 0 || size > kMaxPageSize)
        return refused("分页参数错误");
    const std::string category = r.doc("XXLB");
    if (category.empty())
        return refused("查询条件错误");

    const std::string condition = " FROM news WHERE FZJG = ?1 AND (?2 = '99' OR XXLB = ?2)";
    const std::vector<std::string> params {fzjg, category};
    const int total = std::stoi(c.world.value("SELECT count(*)" + condition, params));
    std::string select = "SELECT FBBM, FBR, FBSJ, RN, SHBJ, SHR, SHRQ, XXBT, XXID, XXLB, XXNR, ZDBJ" + condition
        + " ORDER BY ZDBJ DESC, FBSJ DESC, XXID";
    if (size > 0)
        select
            += " LIMIT " + std::to_string(size) + " OFFSET " + std::to_string(static_cast<long long>(page - 1) * size);
    std::vector<Row> rows = c.world.query(select, params);
    // RN is the item's place in the whole list, counted from 1.
    const long long first = size > 0 ? static_cast<long long>(page - 1) * size : 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]["RN"] = std::to_string(first + static_cast<long long>(i) + 1);
    return acceptedPage(rows, total);
}

} // namespace

const std::vector<HandlerEntry> &newsHandlers()
{
    static const auto *table = new std::vector<HandlerEntry> {
        {"T084", Operation::QueryData, cityNews},
    };
    return *table;
}

} // namespace fake
