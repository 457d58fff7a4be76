// Handlers of the payment orders (U002, U003) and the small bank page the ordered address opens.
//
// The bank page is served by a tiny HTTP listener of its own on loopback, started with the first
// order and kept for the life of the process. Each order gets a session number; the page of a
// session says the amount and the order number and offers a pay button, whose form marks the
// fine or fee paid in the world the order came from. Connections are served each on a thread of
// its own, with time-outs, so a client that stalls holds up nobody else.

#include "fakeservice/handler_table.h"
#include "fakeservice/reply.h"
#include "fakeservice/world.h"
#include "service/xml_text.h"

#include <json/value.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fake {

namespace {

// Business types of a payment order ("JYLX").
const char *const kVehicleFee = "1";
const char *const kLicenceFee = "2";
const char *const kFine = "3";

// A client that sends or reads nothing for this long is given up.
constexpr int kConnectionTimeoutSeconds = 30;
// Connections served at the same time; further ones are closed at once.
constexpr int kMaxConnections = 32;
// Longest request head, and longest form body, the page reads.
constexpr std::size_t kMaxHead = 8192;
constexpr std::size_t kMaxBody = 1024;

struct Order
{
    std::string jylx;
    std::string number;
    std::string amount;
    // The world the order was placed in; expired once that service has stopped.
    std::weak_ptr<World> world;
    bool paid = false;
};

std::string page(const std::string &body)
{
    return "<html><head><meta charset=\"utf-8\"><title>网上支付</title></head><body>" + body + "</body></html>";
}

// The value of key in a query or form text ("a=1&b=2"); "" when absent.
std::string formValue(const std::string &text, const std::string &key)
{
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('&', at), text.size());
        const std::string pair = text.substr(at, end - at);
        if (pair.compare(0, key.size() + 1, key + "=") == 0)
            return pair.substr(key.size() + 1);
        at = end + 1;
    }
    return "";
}

// Marks what order pays as paid in world. A fee the world holds no application for marks nothing.
void markPaid(World &world, const Order &order)
{
    const std::string now = nowText();
    if (order.jylx == kFine) {
        world.execute("UPDATE violations SET JKBJ = '1', C_JKBJ = '已交款', JKRQ = ?2, GXSJ = ?2"
                      " WHERE JDSBH = ?1 AND JKBJ <> '1'",
            {order.number, now});
        return;
    }
    const char *table = order.jylx == kLicenceFee ? "drv_flows" : "veh_flows";
    world.execute(
        std::string("UPDATE ") + table + " SET JFBJ = '1', C_JFBJ = '已缴费', GXSJ = ?2 WHERE ID = ?1 AND JFBJ = '0'",
        {order.number, now});
}

// The bank's pages: one listener, the orders by session number.
class BankPages
{
public:
    static BankPages &instance()
    {
        // Intentionally never destroyed: its threads serve until the process ends.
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
    std::string add(Order order)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::string session = "S" + std::to_string(100000 + ++m_counter);
        m_orders[session] = std::move(order);
        return session;
    }

private:
    struct Answer
    {
        std::string status;
        std::string body;
    };

    void start()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return;
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0) {
            ::close(fd);
            return;
        }
        m_port = ntohs(addr.sin_port);
        std::thread([this, fd] { serve(fd); }).detach();
    }

    void serve(int fd)
    {
        // A failing accept (out of descriptors, say) is retried after a pause that grows up to a
        // second, so the listener neither spins nor gives up.
        std::chrono::milliseconds pause(10);
        for (;;) {
            const int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                if (errno != EINTR && errno != ECONNABORTED) {
                    std::this_thread::sleep_for(pause);
                    pause = std::min(pause * 2, std::chrono::milliseconds(1000));
                }
                continue;
            }
            pause = std::chrono::milliseconds(10);
            if (m_active.fetch_add(1) >= kMaxConnections) {
                --m_active;
                ::close(client);
                continue;
            }
            timeval timeout {kConnectionTimeoutSeconds, 0};
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
            std::thread([this, client] {
                answer(client);
                ::close(client);
                --m_active;
            }).detach();
        }
    }

    // Reads one request (a head of at most kMaxHead bytes and a form body of at most kMaxBody)
    // into head and body; false when the client stops sending or sends too much.
    static bool readRequest(int client, std::string &head, std::string &body)
    {
        std::string data;
        char buffer[1024];
        std::size_t headEnd;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (data.size() > kMaxHead)
                return false;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            data.append(buffer, static_cast<std::size_t>(n));
        }
        head = data.substr(0, headEnd);
        body = data.substr(headEnd + 4);
        std::size_t length = 0;
        std::string lower = head;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        const std::size_t field = lower.find("\r\ncontent-length:");
        if (field != std::string::npos)
            length = std::strtoul(head.c_str() + field + 17, nullptr, 10);
        if (length > kMaxBody)
            return false;
        while (body.size() < length) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            body.append(buffer, static_cast<std::size_t>(n));
        }
        body.resize(length);
        return true;
    }

    void answer(int client)
    {
        std::string head, body;
        Answer reply {"404 Not Found", page("<p>订单不存在</p>")};
        if (!readRequest(client, head, body))
            reply = {"400 Bad Request", page("<p>请求无效</p>")};
        else {
            const std::string line = head.substr(0, head.find("\r\n"));
            const std::size_t space = line.find(' ');
            const std::string method = line.substr(0, space);
            const std::string target
                = space == std::string::npos ? "" : line.substr(space + 1, line.find(' ', space + 1) - space - 1);
            const std::size_t query = target.find('?');
            const std::string path = target.substr(0, query);
            if (method == "GET" && query != std::string::npos)
                reply = orderPage(formValue(target.substr(query + 1), "SESSIONID"));
            else if (method == "POST" && path == "/bank/pay")
                reply = pay(formValue(body, "SESSIONID"));
        }
        const std::string text = "HTTP/1.1 " + reply.status
            + "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
              "Content-Length: "
            + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body;
        std::size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<std::size_t>(n);
        }
    }

    Answer orderPage(const std::string &session)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_orders.find(session);
        if (it == m_orders.end())
            return {"404 Not Found", page("<p>订单不存在</p>")};
        const Order &order = it->second;
        std::string body = "<p>订单号：" + service::xmlEscaped(order.number) + "</p><p>支付金额："
            + (order.amount.empty() ? std::string("按业务收费标准") : service::xmlEscaped(order.amount) + "元")
            + "</p>";
        if (order.paid)
            body += "<p>该订单已支付</p>";
        else
            body += "<form method=\"post\" action=\"/bank/pay\"><input type=\"hidden\" name=\"SESSIONID\" value=\""
                + session + "\"><button type=\"submit\">确认支付</button></form>";
        return {"200 OK", page(body)};
    }

    Answer pay(const std::string &session)
    {
        Order order;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_orders.find(session);
            if (it == m_orders.end())
                return {"404 Not Found", page("<p>订单不存在</p>")};
            order = it->second;
        }
        const std::string number = "<p>订单号：" + service::xmlEscaped(order.number) + "</p>";
        if (order.paid)
            return {"200 OK", page("<p>该订单已支付</p>" + number)};
        // The world is marked outside the lock of the orders: a handler may be placing an order
        // while it holds the world.
        const std::shared_ptr<World> world = order.world.lock();
        if (!world)
            return {"410 Gone", page("<p>订单已失效</p>" + number)};
        try {
            markPaid(*world, order);
        } catch (const std::exception &) {
            return {"500 Internal Server Error", page("<p>支付失败</p>" + number)};
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_orders[session].paid = true;
        }
        return {"200 OK", page("<p>支付成功</p>" + number)};
    }

    std::mutex m_mutex;
    int m_port = 0;
    long m_counter = 0;
    std::map<std::string, Order> m_orders;
    std::atomic<int> m_active {0};
};

// The amount of what is paid: the fine of an unpaid violation by its decision number, or the fee
// of an application that needs payment. A fee the world holds no application for is ordered
// without a figure (its page names none, and paying it marks nothing).
bool payableAmount(
    HandlerContext &c, const std::string &jylx, const std::string &id, std::string &amount, std::string &refusal)
{
    amount.clear();
    if (jylx == kFine) {
        const std::vector<Row> rows = c.world.query("SELECT FKJE, JKBJ FROM violations WHERE JDSBH = ?1", {id});
        if (rows.empty())
            refusal = "未找到该决定书";
        else if (rows.front().at("JKBJ") == "1")
            refusal = "该决定书已缴款";
        else
            amount = rows.front().at("FKJE");
        return refusal.empty();
    }
    const std::vector<Row> rows = c.world.query(
        std::string("SELECT * FROM ") + (jylx == kLicenceFee ? "drv_flows" : "veh_flows") + " WHERE ID = ?1", {id});
    if (rows.empty())
        return true;
    const Row &flow = rows.front();
    if (flow.at("JFBJ") == "1")
        refusal = "该业务已缴费";
    else if (flow.at("JFBJ") != "0" || (jylx == kVehicleFee && (flow.at("SHJG") != "0" || flow.at("SLBJ") != "0")))
        refusal = "该业务无需缴费";
    else
        amount = flow.at("C_PAY");
    return refusal.empty();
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
    else if (jylx != kVehicleFee && jylx != kLicenceFee && jylx != kFine)
        refusal = "交易类型错误";
    if (!refusal.empty())
        return false;
    std::string amount;
    if (!payableAmount(c, jylx, r.doc("ID"), amount, refusal))
        return false;
    base = BankPages::instance().base();
    if (base.empty()) {
        refusal = "支付网关不可用";
        return false;
    }
    session = BankPages::instance().add({jylx, r.doc("ID"), amount, c.world.weak_from_this()});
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
    const std::string token = "URL" + std::string(11, '_') + "=" + base + "/bank/wap&TXCODE=520100&SESSIONID"
        + std::string(11, '_') + "=" + session;
    Json::Value message(Json::objectValue);
    message["TOKEN"] = token;
    return accepted(compactJson(message));
}

// U003: the answer is the page address itself; offered for fines only.
std::string directOrder(HandlerContext &c)
{
    if (c.request.doc("JYLX") != kFine)
        return refused("该业务暂时不能使用建行支付");
    std::string base, session, refusal;
    if (!placeOrder(c, base, session, refusal))
        return refused(refusal);
    return accepted(base + "/bank/direct?SESSIONID=" + session);
}

} // namespace

const std::vector<HandlerEntry> &paymentHandlers()
{
    static const auto *table = new std::vector<HandlerEntry> {
        {"U002", Operation::WriteData, wapOrder},
        {"U003", Operation::WriteData, directOrder},
    };
    return *table;
}

} // namespace fake
