/*
 * Builds the two registration requests and turns their replies into one text for the screen. Each
 * request first attaches its own encrypted header, with or without the SMS code, then sends a JSON
 * document. Both replies go through the same translation, so the screen can treat the two results
 * alike.
 */
#include "app/user_register_api.h"

#include <json/value.h>

#include <utility>

#include "service/call_constants.h"
#include "service/json_read.h"
#include "service/record_api_support.h"
#include "service/secret_text.h"
#include "service/settings.h"

namespace {

const char *const kSmsCodeInterface = "S001";
const char *const kRegisterInterface = "RES_T011";
const char *const kRegisterFunction = "USER_REG";
const char *const kRegisterLoginUser = "IIS";
const char *const kAccepted = "Success";
const char *const kPhoneMissing = "手机号为空";
const std::size_t kPhoneBytes = 11;

} // namespace

UserRegisterAPI::UserRegisterAPI(const std::string &endpoint) : BaseSoapActionAPI(endpoint) { }

void UserRegisterAPI::setRegisterHeader()
{
    attachRegisterHeader(false, "", "");
}

void UserRegisterAPI::setRegisterHeaderWithCode(const std::string &phone, const std::string &code)
{
    attachRegisterHeader(true, phone, code);
}

void UserRegisterAPI::attachRegisterHeader(bool withCode, const std::string &phone, const std::string &code)
{
    const Settings &settings = Settings::current();
    // The account is deciphered anew for each header; the settings hold it only in encrypted form.
    std::string name = _myAes.decrypt(settings.accountNameEnc());
    std::string password = _myAes.decrypt(settings.accountPasswordEnc());

    Json::Value doc(Json::objectValue);
    doc["BZ"] = settings.registrationDeviceId() + "|" + settings.registrationHandsetModel();
    doc["Fzjg"] = settings.defaultAuthority();
    doc["Gnid"] = kRegisterFunction;
    doc["LoginUser"] = kRegisterLoginUser;
    doc["Name"] = name;
    doc["PassWord"] = password;
    doc["RequestIP"] = "";
    // Without a code the two members are left out altogether, not sent as empty texts.
    if (withCode) {
        doc["Sjhm"] = phone;
        doc["VerificationCode"] = code;
    }
    // This text contains the account name and password too, so it is wiped along with them, after
    // the encryption has read it.
    std::string plain = service::jsonread::writeCompact(doc);
    setHeaderText(_myAes.encrypt(plain));

    // The account's plain texts live only while the header is built.
    service::wipeSecret(plain);
    service::wipeSecret(name);
    service::wipeSecret(password);
}

std::string UserRegisterAPI::getSMSCode(const std::string &phone)
{
    // Counts bytes and looks at nothing else: 10 digits are turned away here, while 11 or more
    // bytes go on to the service.
    if (phone.size() < kPhoneBytes)
        return kPhoneMissing;
    // The header must be attached before the call, since it is the call that sends it.
    setRegisterHeader();
    Json::Value doc(Json::objectValue);
    doc["SJHM"] = phone;
    // This request goes out by writeData, the registration below by writeDataRes; the two are
    // different service operations.
    const std::string reply = writeData(service::kSystemCategory, Settings::current().interfaceSerial(),
        kSmsCodeInterface, service::jsonread::writeCompact(doc));
    return resultText(reply);
}

std::string UserRegisterAPI::registerUser(const std::string &DZYX, const std::string &FZJG, const std::string &LXZSXXDZ,
    const std::string &LXZSXZQH, const std::string &MM, const std::string &SFZMHM, const std::string &SJHM,
    const std::string &XM, const std::string &YHDH, const std::string &smsCode, const std::string &SFZMMC,
    const std::string &YHLX, const std::string &ZT)
{
    // The phone number travels twice, in the header beside the code and in the document as "SJHM".
    // The code itself is only in the header.
    setRegisterHeaderWithCode(SJHM, smsCode);
    Json::Value doc(Json::objectValue);
    // Pairs each document key with its argument by address, so no text is copied for the table.
    // The parameters are all strings and smsCode stands among them, so a swapped argument at a
    // call still compiles; check the order there.
    const std::pair<const char *, const std::string *> fields[] = {{"DZYX", &DZYX}, {"FZJG", &FZJG},
        {"LXZSXXDZ", &LXZSXXDZ}, {"LXZSXZQH", &LXZSXZQH}, {"MM", &MM}, {"SFZMHM", &SFZMHM}, {"SFZMMC", &SFZMMC},
        {"SJHM", &SJHM}, {"XM", &XM}, {"YHDH", &YHDH}, {"YHLX", &YHLX}, {"ZT", &ZT}};
    for (const auto &[key, value] : fields)
        doc[key] = *value;
    const std::string reply = writeDataRes(service::kSystemCategory, Settings::current().interfaceSerial(),
        kRegisterInterface, service::jsonread::writeCompact(doc));
    return resultText(reply);
}

std::string UserRegisterAPI::resultText(const std::string &reply)
{
    // The failure text is not a JSON object, so without this test it would come out below as "".
    if (reply == service::kTransportFailure)
        return service::kTransportFailure;
    using namespace service::jsonread;
    Json::Value root;
    std::string code;
    // A reply that is not a JSON object, or whose members are not texts, reads as empty texts.
    if (!parseJson(reply, root) || !root.isObject())
        return "";
    // A "Code" of "0" gives "Success" whatever the message says; with "-1" the caller gets the
    // reply's message.
    if (textOf(root, "Code", code) && code == "0")
        return kAccepted;
    return service::replyMessage(reply);
}
