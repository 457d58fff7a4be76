#pragma once
// The service side of registration: the SMS-code request and the registration itself, both sent
// with a header of their own (not the base header of the other calls).

#include <string>

#include "service/base_soap_action_api.h"

// Registration API object. The registration screen holds one for its whole life; it serves one
// call at a time on the main thread. The call layer is private: the screen sees only the two
// requests and their result texts.
class UserRegisterAPI : private BaseSoapActionAPI
{
public:
    // Proxy on `endpoint`.
    explicit UserRegisterAPI(const std::string &endpoint);

    // Attaches the registration header for the next call: "BZ" (the fixed registration device
    // identifier and handset model of the settings, joined by "|"), "Fzjg" (the default authority
    // of the settings, "岵A" unless set), "Gnid" "USER_REG", "LoginUser" "IIS", "Name" and
    // "PassWord" (the service account, deciphered only in memory) and "RequestIP" "".
    void setRegisterHeader();
    // The same header with "Sjhm" = phone and "VerificationCode" = code added.
    void setRegisterHeaderWithCode(const std::string &phone, const std::string &code);

    // Asks the service ("S001") to send an SMS code to `phone`. Answers "手机号为空" without any
    // call when the number has fewer than 11 bytes; otherwise "Success" when the service accepted,
    // "error" when the call did not reach it, else the reply's "Message" ("" when it has none).
    std::string getSMSCode(const std::string &phone);

    // Registers the account ("RES_T011") with the twelve document fields and the SMS code in the
    // header. Result texts as getSMSCode (without the local phone check).
    std::string registerUser(const std::string &DZYX, const std::string &FZJG, const std::string &LXZSXXDZ,
        const std::string &LXZSXZQH, const std::string &MM, const std::string &SFZMHM, const std::string &SJHM,
        const std::string &XM, const std::string &YHDH, const std::string &smsCode, const std::string &SFZMMC,
        const std::string &YHLX, const std::string &ZT);

private:
    // Builds, encrypts and attaches the header; withCode adds "Sjhm" and "VerificationCode".
    void attachRegisterHeader(bool withCode, const std::string &phone, const std::string &code);
    // "Success", "error" or the reply's "Message".
    static std::string resultText(const std::string &reply);
};
