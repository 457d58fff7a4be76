#pragma once
// The current-user holder: the logged-in user's record and the licences and vehicles bound to
// the account, kept for the whole run.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/cl_info.h"
#include "service/jz_info.h"

// One holder exists in the process: made on first use, never destroyed (background work may
// still read it while the process ends). The user record may be read on any thread while the
// main thread replaces it; every reader gets a consistent copy. The lists are reloaded and read
// on the main thread only; their objects stay the same for the whole run, so a reference to one
// shows the contents of the latest reload.
class NetSysUserVeh
{
public:
    class UserInfo; // service/user_info.h

    // The outcome of the latest reload of a list: success, or the failure with the error text of
    // the query ("网络异常错误" when the service could not be reached, the service's message after a
    // refusal, "" when the answer was malformed or the service gave no text).
    struct ReloadOutcome
    {
        bool success = true;
        std::string error;
    };

    // The holder, made on the first call (safely, even when two threads ask at once). Making it
    // also makes it the source of the "LoginUser" of every new SOAP header.
    static NetSysUserVeh *instance();

    NetSysUserVeh(const NetSysUserVeh &) = delete;
    NetSysUserVeh &operator=(const NetSysUserVeh &) = delete;

    // Copies user (every field, the parser part included) into the holder; the lists stay.
    void setUserInfo(const UserInfo &user);
    // A copy of the user record: all fields empty before the first setUserInfo.
    UserInfo userInfo() const;

    // Reloads the bound licences of the current user ("RES_T020") and returns the list. Blocks
    // for the length of the service call. A failed reload (the call, the check or the answer
    // failed) keeps the list as it was, so a failure never shows as "no licences"; only a list
    // loaded for another account is emptied then. driverLicencesReload() tells the outcome.
    std::vector<JZ_Info> &refreshDriverLicences();
    // The bound licences as last reloaded.
    std::vector<JZ_Info> &driverLicences();
    // The outcome of the latest refreshDriverLicences (success before the first).
    const ReloadOutcome &driverLicencesReload() const;
    // Reloads the bound vehicles of the current user ("RES_T030"); as refreshDriverLicences.
    std::vector<CL_Info> &refreshVehicles();
    // The bound vehicles as last reloaded.
    std::vector<CL_Info> &vehicles();
    // The outcome of the latest refreshVehicles (success before the first).
    const ReloadOutcome &vehiclesReload() const;

private:
    NetSysUserVeh();
    ~NetSysUserVeh();

    // The current record, replaced whole by setUserInfo; readers copy it outside the lock.
    std::shared_ptr<const UserInfo> currentUser() const;

    mutable std::mutex m_userMutex;
    std::shared_ptr<const UserInfo> m_user;
    std::vector<JZ_Info> m_licences;
    std::vector<CL_Info> m_vehicles;
    // The account each list was last loaded for, and the outcome of its latest reload.
    std::string m_licencesAccount;
    std::string m_vehiclesAccount;
    ReloadOutcome m_licencesReload;
    ReloadOutcome m_vehiclesReload;
};

// Callers of userInfo and setUserInfo need the complete record type.
#include "service/user_info.h"
