/*
 * Checks that a web view loads good addresses and refuses bad ones, first with its engine switched
 * off, then with the real engine against a small HTTP server on loopback. The server answers
 * through Qt signals in the test's own thread, so it depends on the event loop that qWaitFor runs.
 * The engine switch is static, so the fixture turns it on again after each test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

#include "platform/media/web_view.h"

namespace {

// Serves one small page on loopback to whoever asks.
class PageServer
{
public:
    PageServer()
    {
        // Port 0 lets the system choose a free port, which address() reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, this] {
                    m_requests.append(socket->readAll());
                    const QByteArray body
                        = QStringLiteral("<html><head><title>支付页面</title></head><body>ok</body></html>").toUtf8();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: "
                                  "close\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    // The socket closes after the bytes still waiting have been written, so the
                    // reply is not cut short.
                    socket->disconnectFromHost();
                });
                // Deletion is put off because the socket is still sending its own signal here.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    std::string address(const char *path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + path;
    }
    const QByteArray &requests() const { return m_requests; }

private:
    QTcpServer m_server;
    QByteArray m_requests;
};

class WebViewTest : public ::testing::Test
{
protected:
    void TearDown() override { ui::WebView::setEngineEnabled(true); }
};

TEST_F(WebViewTest, RecordsAGoodAddressAndRefusesABadOne)
{
    ui::WebView::setEngineEnabled(false);
    ui::WebView view;
    EXPECT_TRUE(view.loadRequest("https://bank.example/pay?order=1"));
    EXPECT_EQ(view.requestedUrl(), "https://bank.example/pay?order=1");
    EXPECT_EQ(view.loadCount(), 1);

    for (const char *bad : {"https://bank.example/pay now", "javascript:alert(1)", "", "file:///etc/passwd"}) {
        EXPECT_FALSE(view.loadRequest(bad)) << bad;
        EXPECT_EQ(view.refusedUrl(), bad);
    }
    EXPECT_EQ(view.requestedUrl(), "https://bank.example/pay?order=1"); // what was shown stays
    EXPECT_EQ(view.loadCount(), 1);
    EXPECT_EQ(view.engineView(), nullptr);
}

TEST_F(WebViewTest, LoadsALoopbackPageInTheRealEngine)
{
    PageServer server;
    ui::WebView view;
    view.resize(320, 480);
    view.show();
    // Empty means no report yet, which a plain bool could not tell from a failed load.
    std::optional<bool> finished;
    view.setLoadFinishedHandler([&](bool ok) { finished = ok; });
    ASSERT_TRUE(view.loadRequest(server.address("/bank/pay?order=A1")));
    ASSERT_NE(view.engineView(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.has_value(); }, 30000));
    EXPECT_TRUE(*finished);
    // The title may arrive after the load has finished, so it gets its own wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.pageTitle() == QStringLiteral("支付页面"); }, 5000));
    EXPECT_TRUE(server.requests().startsWith("GET /bank/pay?order=A1 HTTP/1.1"));
    // A bad address afterwards loads nothing.
    EXPECT_FALSE(view.loadRequest("http://127.0.0.1/\xe9\x93\xb6\xe8\xa1\x8c"));
    EXPECT_EQ(view.loadCount(), 1);
}

} // namespace
