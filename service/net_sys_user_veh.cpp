#include "service/net_sys_user_veh.h"

#include "service/clcx_api.h"
#include "service/jzcx_api.h"
#include "service/login_user.h"

namespace {

// Replaces the contents of list by the bound list of account yhdh that a fresh Api object reads
// (empty when the call fails); the list object itself stays.
template <class Api, class Record>
std::vector<Record> &reload(std::vector<Record> &list, const std::string &yhdh)
{
    Api api;
    list = api.query(yhdh.c_str());
    return list;
}

} // namespace

NetSysUserVeh *NetSysUserVeh::instance()
{
    // Never destroyed: background work may still read the user while the process ends.
    static NetSysUserVeh *const holder = [] {
        auto *made = new NetSysUserVeh();
        service::setLoginUserProvider([made] { return made->currentUser()->YHDH; });
        return made;
    }();
    return holder;
}

NetSysUserVeh::NetSysUserVeh() : m_user(std::make_shared<const UserInfo>()) {}

NetSysUserVeh::~NetSysUserVeh() = default;

std::shared_ptr<const NetSysUserVeh::UserInfo> NetSysUserVeh::currentUser() const
{
    std::lock_guard<std::mutex> lock(m_userMutex);
    return m_user;
}

void NetSysUserVeh::setUserInfo(const UserInfo &user)
{
    auto replacement = std::make_shared<const UserInfo>(user);
    std::lock_guard<std::mutex> lock(m_userMutex);
    m_user = std::move(replacement);
}

NetSysUserVeh::UserInfo NetSysUserVeh::userInfo() const
{
    return *currentUser();
}

std::vector<JZ_Info> &NetSysUserVeh::refreshDriverLicences()
{
    return reload<JZCX_API>(m_licences, currentUser()->YHDH);
}

std::vector<JZ_Info> &NetSysUserVeh::driverLicences()
{
    return m_licences;
}

std::vector<CL_Info> &NetSysUserVeh::refreshVehicles()
{
    return reload<CLCX_API>(m_vehicles, currentUser()->YHDH);
}

std::vector<CL_Info> &NetSysUserVeh::vehicles()
{
    return m_vehicles;
}
