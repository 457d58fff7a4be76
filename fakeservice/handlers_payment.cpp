// Handlers of the payment orders (U002, U003) and the small bank page the ordered address opens.
//
// The bank page is served by a tiny HTTP listener of its own on loopback, started with the first
// order and kept for the life of the process. Each order gets a session number; the page of a
// session says the amount and the order number in plain HTML.

#include "fakeservice/handler_table.h"
#include "fakeservice/reply.h"
#include "fakeservice/world.h"

#include <json/value.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fake {

namespace {

struct Order
{
    std::string number;
    std::string amount;
};

// The bank's pages: one listener, the orders by session number.
class BankPages
{
public:
    static BankPages &instance()
    {
        // Intentionally never destroyed: its thread serves until the process ends.
        static auto *pages = new BankPages;
        return *pages;
    }

    // "http://127.0.0.1:<port>", or "" when the listener could not start.
    std::string base()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_port == 0)
            start();
        return m_port == 0 ? std::string() : "http://127.0.0.1:" + std::to_string(m_port);
    }

    // Registers an order and returns its session number.
    std::string add(const Order &order)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::string session = "S" + std::to_string(100000 + ++m_counter);
        m_orders[session] = order;
        return session;
    }

private:
    void start()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
        {
            ::close(fd);
            return;
        }
        m_port = ntohs(addr.sin_port);
        std::thread([this, fd] { serve(fd); }).detach();
    }

    void serve(int fd)
    {
        for (;;)
        {
            const int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            answer(client);
            ::close(client);
        }
    }

    // Reads the request head (at most 8 KiB) and answers a GET of a known session's page.
    void answer(int client)
    {
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 8192)
        {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        std::string status = "404 Not Found";
        std::string body = "<html><body><p>订单不存在</p></body></html>";
        const std::string line = head.substr(0, head.find("\r\n"));
        if (line.compare(0, 4, "GET ") == 0)
        {
            const std::string target = line.substr(4, line.find(' ', 4) - 4);
            const std::size_t key = target.find("SESSIONID=");
            std::string session = key == std::string::npos ? "" : target.substr(key + 10);
            session = session.substr(0, session.find('&'));
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_orders.find(session);
            if (it != m_orders.end())
            {
                status = "200 OK";
                body = "<html><head><meta charset=\"utf-8\"><title>网上支付</title></head><body>"
                       "<p>订单号：" + it->second.number + "</p><p>支付金额：" +
                       (it->second.amount.empty() ? std::string("按业务收费标准") : it->second.amount + "元") +
                       "</p></body></html>";
            }
        }
        const std::string reply = "HTTP/1.1 " + status +
                                  "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                                  "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    std::mutex m_mutex;
    int m_port = 0;
    long m_counter = 0;
    std::map<std::string, Order> m_orders;
};

// The amount of what is paid: the fine of an unpaid violation by its decision number; business
// fees are not held in the world, so their page names no figure.
bool payableAmount(HandlerContext &c, const std::string &jylx, const std::string &id, std::string &amount,
                   std::string &refusal)
{
    if (jylx != "3")
    {
        amount.clear();
        return true;
    }
    const std::vector<Row> rows = c.world.query("SELECT FKJE, JKBJ FROM violations WHERE JDSBH = ?1", {id});
    if (rows.empty())
    {
        refusal = "未找到该决定书";
        return false;
    }
    if (rows.front().at("JKBJ") == "1")
    {
        refusal = "该决定书已缴款";
        return false;
    }
    amount = rows.front().at("FKJE");
    return true;
}

// Checks the order document; on success registers the order and gives its session and page base.
bool placeOrder(HandlerContext &c, std::string &base, std::string &session, std::string &refusal)
{
    const Request &r = c.request;
    const std::string jylx = r.doc("JYLX");
    if (r.doc("FZJG").empty() || r.doc("ID").empty() || r.doc("MOBILEID").empty())
        refusal = "支付参数不完整";
    else if (r.doc("ZFZD") != "WAP")
        refusal = "支付终端错误";
    else if (jylx != "1" && jylx != "2" && jylx != "3")
        refusal = "交易类型错误";
    if (!refusal.empty())
        return false;
    std::string amount;
    if (!payableAmount(c, jylx, r.doc("ID"), amount, refusal))
        return false;
    base = BankPages::instance().base();
    if (base.empty())
    {
        refusal = "支付网关不可用";
        return false;
    }
    session = BankPages::instance().add({r.doc("ID"), amount});
    c.note(r.jkid + ": order " + r.doc("ID") + " session " + session);
    return true;
}

// U002: the gateway's token names the page address and the session, each 12 characters after
// its keyword.
std::string wapOrder(HandlerContext &c)
{
    std::string base, session, refusal;
    if (!placeOrder(c, base, session, refusal))
        return refused(refusal);
    const std::string token = "URL" + std::string(11, '_') + "=" + base + "/bank/wap&TXCODE=520100&SESSIONID" +
                              std::string(11, '_') + "=" + session;
    Json::Value message(Json::objectValue);
    message["TOKEN"] = token;
    return accepted(compactJson(message));
}

// U003: the answer is the page address itself; offered for fines only.
std::string directOrder(HandlerContext &c)
{
    if (c.request.doc("JYLX") != "3")
        return refused("该业务暂时不能使用建行支付");
    std::string base, session, refusal;
    if (!placeOrder(c, base, session, refusal))
        return refused(refusal);
    return accepted(base + "/bank/direct?SESSIONID=" + session);
}

} // namespace

const std::vector<HandlerEntry> &paymentHandlers()
{
    static const auto *table = new std::vector<HandlerEntry>{
        {"U002", Operation::WriteData, wapOrder},
        {"U003", Operation::WriteData, directOrder},
    };
    return *table;
}

} // namespace fake
