#include "service/net_sys_user_veh.h"

#include "service/clcx_api.h"
#include "service/jzcx_api.h"
#include "service/login_user.h"

#include <utility>

namespace {

// Replaces the contents of list by the bound list of account yhdh that a fresh Api object reads;
// the list object itself stays. After a failure the list is kept when it was loaded for the same
// account, and emptied when it belongs to another one.
template <class Api, class Record>
std::vector<Record> &reload(
    std::vector<Record> &list, std::string &account, NetSysUserVeh::ReloadOutcome &outcome, const std::string &yhdh)
{
    Api api;
    std::vector<Record> fresh = api.query(yhdh.c_str());
    outcome.success = api._success;
    outcome.error = api._success ? std::string() : api.error;
    if (api._success || account != yhdh) {
        list = std::move(fresh);
        account = yhdh;
    }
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

NetSysUserVeh::NetSysUserVeh() : m_user(std::make_shared<const UserInfo>()) { }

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
    return reload<JZCX_API>(m_licences, m_licencesAccount, m_licencesReload, currentUser()->YHDH);
}

std::vector<JZ_Info> &NetSysUserVeh::driverLicences()
{
    return m_licences;
}

const NetSysUserVeh::ReloadOutcome &NetSysUserVeh::driverLicencesReload() const
{
    return m_licencesReload;
}

std::vector<CL_Info> &NetSysUserVeh::refreshVehicles()
{
    return reload<CLCX_API>(m_vehicles, m_vehiclesAccount, m_vehiclesReload, currentUser()->YHDH);
}

std::vector<CL_Info> &NetSysUserVeh::vehicles()
{
    return m_vehicles;
}

const NetSysUserVeh::ReloadOutcome &NetSysUserVeh::vehiclesReload() const
{
    return m_vehiclesReload;
}
