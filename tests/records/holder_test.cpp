// The current-user holder: one object, lists kept by setUserInfo, consistent copies for readers
// on other threads, and the user name of new SOAP headers.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "service/login_user.h"
#include "service/user_info.h"

namespace {

// Builds user records whose four text fields hold one shared value, so that a mixture of two
// records shows up as fields that differ. The tests pass such records through the process-wide
// holder: setUserInfo stores them, and userInfo or currentLoginUser reads them back. The holder
// outlives each test, so the test that fills its lists clears them again, and those of the user
// name and of the reader threads end by storing an empty record.
NetSysUserVeh::UserInfo userNamed(const std::string &name)
{
    NetSysUserVeh::UserInfo user;
    user.YHDH = name;
    user.XM = name;
    user.SFZMHM = name;
    user.FZJG = name;
    return user;
}

TEST(Holder, OneObjectEvenWhenThreadsAskAtOnce)
{
    // The vector has its full size before the threads start, and each thread writes only its own
    // element, so no lock is needed. The elements are read after the joins.
    std::vector<NetSysUserVeh *> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = NetSysUserVeh::instance(); });
    for (std::thread &t : threads)
        t.join();
    for (NetSysUserVeh *holder : seen)
        EXPECT_EQ(holder, NetSysUserVeh::instance());
}

TEST(Holder, SetUserInfoCopiesTheWholeRecordAndKeepsTheLists)
{
    NetSysUserVeh &holder = *NetSysUserVeh::instance();
    holder.driverLicences().assign(1, JZ_Info {});
    holder.driverLicences()[0].SXH = "7";
    holder.vehicles().assign(2, CL_Info {});
    // Taken before setUserInfo, so that the address comparison below shows the vector object
    // itself stayed in place, not just its contents.
    std::vector<CL_Info> &vehicles = holder.vehicles();

    NetSysUserVeh::UserInfo user = userNamed("demo01");
    user.code = "0";
    user.DWDD = "kept";
    holder.setUserInfo(user);
    user.XM = "changed after the copy";

    const NetSysUserVeh::UserInfo held = holder.userInfo();
    EXPECT_EQ(held.YHDH, "demo01");
    EXPECT_EQ(held.XM, "demo01");
    EXPECT_EQ(held.DWDD, "kept");
    EXPECT_EQ(held.code, "0");
    EXPECT_TRUE(held.isSuccess());
    ASSERT_EQ(holder.driverLicences().size(), 1u);
    EXPECT_EQ(holder.driverLicences()[0].SXH, "7");
    EXPECT_EQ(&vehicles, &holder.vehicles());
    EXPECT_EQ(vehicles.size(), 2u);
    holder.driverLicences().clear();
    holder.vehicles().clear();
}

TEST(Holder, NewHeadersTakeTheHeldUserName)
{
    NetSysUserVeh::instance()->setUserInfo(userNamed("demo02"));
    EXPECT_EQ(service::currentLoginUser(), "demo02");
    NetSysUserVeh::instance()->setUserInfo(NetSysUserVeh::UserInfo());
    EXPECT_EQ(service::currentLoginUser(), "");
}

TEST(Holder, ReadersOnOtherThreadsNeverSeeATornRecord)
{
    NetSysUserVeh &holder = *NetSysUserVeh::instance();
    // Texts longer than any short-string buffer, so a torn read would mix heap buffers.
    auto generation = [](int n) { return "user-" + std::to_string(n) + std::string(40, 'x'); };
    // Must come before the readers start, as they count a name without the "user-" prefix as torn.
    holder.setUserInfo(userNamed(generation(0)));

    std::atomic<bool> stop {false};
    std::atomic<int> torn {0};
    std::atomic<long> reads {0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (!stop) {
                const NetSysUserVeh::UserInfo copy = holder.userInfo();
                const std::string name = service::currentLoginUser();
                // The name comes from a separate call and may belong to a later generation than
                // the copy, so only its prefix is checked, not equality.
                if (copy.XM != copy.YHDH || copy.SFZMHM != copy.YHDH || copy.FZJG != copy.YHDH
                    || name.compare(0, 5, "user-") != 0)
                    ++torn;
                ++reads;
            }
        });
    }
    for (int n = 1; n <= 3000; ++n)
        holder.setUserInfo(userNamed(generation(n)));
    // The writer may finish before the readers have run much, so they are kept going until they
    // have made 3000 reads together.
    while (reads < 3000)
        std::this_thread::yield();
    stop = true;
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(holder.userInfo().YHDH, generation(3000));
    holder.setUserInfo(NetSysUserVeh::UserInfo());
}

} // namespace
